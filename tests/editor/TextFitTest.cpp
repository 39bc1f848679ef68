// Every joke fits its word-wrapped box on the card, and every fixed text its rectangle, measured
// with the font the face really gets ("Segoe UI" resolves to the installed substitute).
#include "editor/DibCanvas.h"
#include "editor/EditorTexts.h"
#include "editor/FaceFont.h"
#include "editor/Utf8ToWide.h"
#include "jokes/JokeCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

using namespace Jestomat;

// The family of the font selected into a context, as the font engine resolved it.
std::wstring resolvedFamily(HDC dc)
{
    const UINT size = GetOutlineTextMetricsW(dc, 0, nullptr);
    if (size == 0)
        return std::wstring();
    std::vector<BYTE> buffer(size);
    auto* metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
    if (!GetOutlineTextMetricsW(dc, size, metrics))
        return std::wstring();
    return reinterpret_cast<const wchar_t*>(buffer.data() +
                                            reinterpret_cast<UINT_PTR>(metrics->otmpFamilyName));
}

std::string toUtf8(const std::wstring& text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

// A context at canvas scale (one unit, one pixel) with one face font selected.
class Measurer
{
public:
    Measurer(int size, bool bold)
        : font_(createFaceFont(size, bold)), selected_(canvas_.dc(), font_.get())
    {
    }

    std::wstring family() const { return resolvedFamily(canvas_.dc()); }

    // The rectangle DrawTextW needs for the text, starting from the box.
    RECT measure(const std::wstring& text, const RECT& box, UINT format) const
    {
        RECT needed = box;
        DrawTextW(canvas_.dc(), text.data(), static_cast<int>(text.size()), &needed,
                  format | DT_CALCRECT);
        return needed;
    }

private:
    DibCanvas canvas_{880, 650};
    Font font_;
    SelectedObject selected_;
};

TEST(TextFit, FaceFontsResolveToTheInstalledSubstitute)
{
    for (const bool bold : {false, true})
        EXPECT_EQ(Measurer(27, bold).family(), L"Noto Sans") << "bold " << bold;
}

struct JokeBox
{
    const char* what;
    RECT box;
    int size;
    bool bold;
    const char* JokeEntry::*french;
    const char* JokeEntry::*english;
};

// How much narrower the box could be before the text needed more lines than fit its height.
int widthToSpare(const Measurer& measurer, const std::wstring& text, const RECT& box, UINT format)
{
    int fits = box.right - box.left;
    int fails = 0;
    while (fits - fails > 1)
    {
        const int width = (fits + fails) / 2;
        const RECT narrower{box.left, box.top, box.left + width, box.bottom};
        const RECT needed = measurer.measure(text, narrower, format);
        (needed.bottom <= box.bottom && needed.right <= narrower.right ? fits : fails) = width;
    }
    return box.right - box.left - fits;
}

TEST(TextFit, EveryJokeFitsItsBoxInBothLanguages)
{
    const JokeBox boxes[] = {
        {"setup", {53, 265, 824, 351}, 27, true, &JokeEntry::setupFr, &JokeEntry::setupEn},
        {"punchline",
         {53, 372, 823, 440},
         23,
         false,
         &JokeEntry::punchlineFr,
         &JokeEntry::punchlineEn},
    };
    const UINT wrapped = DT_NOPREFIX | DT_WORDBREAK;
    for (const JokeBox& b : boxes)
    {
        const Measurer measurer(b.size, b.bold);
        ASSERT_EQ(measurer.family(), L"Noto Sans");
        int leastHeight = INT_MAX;
        int leastWidth = INT_MAX;
        std::string tightest;
        for (int joke = 0; joke < kJokeCount; ++joke)
        {
            for (const bool french : {true, false})
            {
                const char* text = kJokes[joke].*(french ? b.french : b.english);
                const std::wstring wide = utf8ToWide(text);
                const RECT needed = measurer.measure(wide, b.box, wrapped);
                const int heightToSpare = b.box.bottom - needed.bottom;
                EXPECT_GE(heightToSpare, 0) << b.what << " of row " << joke << " needs "
                                            << needed.bottom - needed.top << " units: " << text;
                EXPECT_LE(needed.right, b.box.right)
                    << b.what << " of row " << joke << ": " << text;
                if (heightToSpare < 0)
                    continue;
                leastHeight = std::min(leastHeight, heightToSpare);
                const int width = widthToSpare(measurer, wide, b.box, wrapped);
                if (width < leastWidth)
                {
                    leastWidth = width;
                    tightest =
                        "row " + std::to_string(joke) + (french ? " (French)" : " (English)");
                }
            }
        }
        // For the record: how close the catalogue comes to its limits.
        std::printf("%s: at least %d of %ld units of height to spare; tightest %s, which would "
                    "need another line in a box %d units narrower\n",
                    b.what, leastHeight, b.box.bottom - b.box.top, tightest.c_str(),
                    leastWidth + 1);
    }
}

struct FixedText
{
    std::wstring_view text;
    RECT box;
    int size;
    bool bold;
    UINT format;
};

TEST(TextFit, FixedTextsFitTheirRectangles)
{
    const UINT plain = DT_NOPREFIX;
    const UINT wrapped = DT_NOPREFIX | DT_WORDBREAK;
    const UINT centred = DT_NOPREFIX | DT_SINGLELINE;
    std::vector<FixedText> texts;
    for (const int32_t language : {kLanguageFrench, kLanguageEnglish})
    {
        const EditorTexts& t = editorTexts(language);
        texts.push_back({t.title, {29, 58, 710, 113}, 43, true, plain});
        texts.push_back({t.tagline, {33, 119, 720, 148}, 18, false, plain});
        texts.push_back({t.waiting, {53, 382, 823, 435}, 21, false, plain});
        texts.push_back({t.helpLine, {414, 557, 846, 596}, 14, false, wrapped});
        texts.push_back({t.footerLeft, {32, 622, 440, 645}, 12, true, plain});
        texts.push_back({t.footerRight, {550, 622, 848, 645}, 12, true, plain});
        texts.push_back({t.languageButton, {714, 34, 848, 71}, 17, true, centred});
        for (const std::wstring_view tab : t.categoryTabs)
            texts.push_back({tab, {0, 164, 190, 202}, 15, true, centred}); // narrowest tab
        texts.push_back({t.dropJoke, {32, 478, 456, 536}, 22, true, centred});
        texts.push_back({t.punchline, {470, 478, 670, 536}, 19, true, centred});
        texts.push_back({t.rimshot, {684, 478, 848, 536}, 18, true, centred});
        texts.push_back({t.copy, {32, 555, 166, 592}, 17, true, centred});
    }
    texts.push_back({kHeaderLabel, {32, 25, 690, 62}, 16, true, plain});
    for (const std::wstring_view label : {L"AUTO : OFF", L"AUTO : 60 s"})
        texts.push_back({label, {180, 555, 390, 592}, 17, true, centred});

    for (const FixedText& t : texts)
    {
        const Measurer measurer(t.size, t.bold);
        const std::wstring text(t.text);
        const RECT needed = measurer.measure(text, t.box, t.format);
        // Single lines may only run out of width (their cells are taller than some boxes by
        // design); the wrapped help line must also keep both of its lines.
        EXPECT_LE(needed.right - needed.left, t.box.right - t.box.left) << toUtf8(text);
        if (t.format & DT_WORDBREAK)
        {
            EXPECT_LE(needed.bottom, t.box.bottom) << toUtf8(text);
        }
    }
}

} // namespace
