// Every text of the face, in both languages: each must come out exactly as the same text drawn
// alone in its rectangle, font size, weight, colour and format, over what lies beneath it. Any
// difference in wording, spacing, position or style changes pixels.
#include "FaceFixture.h"

#include "editor/ControlTable.h"
#include "editor/EditorRenderer.h"
#include "editor/LabelDrawing.h"
#include "editor/Palette.h"
#include "editor/ShapeDrawing.h"
#include "editor/Utf8ToWide.h"
#include "jokes/JokeCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using namespace Jestomat;
using namespace FaceFixture;

constexpr UINT kPlain = DT_NOPREFIX;
constexpr UINT kWrapped = DT_NOPREFIX | DT_WORDBREAK;
constexpr UINT kCentred = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_CENTER;
constexpr UINT kRight = DT_NOPREFIX | DT_RIGHT;

struct TextCase
{
    const char* what;
    RECT rect;
    int size;
    COLORREF colour;
    bool bold;
    UINT format;
    COLORREF underlay;
    std::wstring english;
    std::wstring french;
};

// The footer's right-hand text: the catalogue's size, the words, the build's version.
std::wstring footer(const wchar_t* words)
{
    const std::string version = JESTOMAT_VERSION;
    return std::to_wstring(kJokeCount) + words + std::wstring(version.begin(), version.end());
}

std::vector<TextCase> fixedTexts()
{
    return {
        {"header label",
         {32, 25, 690, 62},
         16,
         kColorHighlight,
         true,
         kPlain,
         kColorBackground,
         L"ZANYFORGE  /  JOKE PROCESSOR",
         L"ZANYFORGE  /  JOKE PROCESSOR"},
        {"title",
         {29, 58, 710, 113},
         43,
         kColorText,
         true,
         kPlain,
         kColorBackground,
         L"SOUNDCHECK COMEDY",
         L"JESTOMAT"},
        {"tagline",
         {33, 119, 720, 148},
         18,
         kColorTextMuted,
         false,
         kPlain,
         kColorBackground,
         L"Good timing. Questionable material.",
         L"Timing impeccable. Humour discutable."},
        {"mic label",
         {53, 232, 830, 253},
         12,
         kColorHighlight,
         true,
         kPlain,
         kColorCard,
         L"ON THE MIC",
         L"AU MICRO"},
        {"waiting text",
         {53, 382, 823, 435},
         21,
         kColorTextMuted,
         false,
         kPlain,
         kColorCard,
         L"The punchline is waiting for its cue\u2026",
         L"La chute attend son top\u2026"},
        {"help line",
         {414, 557, 846, 596},
         14,
         kColorTextMuted,
         false,
         kWrapped,
         kColorBackground,
         L"Rimshot plays only when you click it.\nThe rest of the time: audio passes through.",
         L"Rimshot uniquement sur ton clic.\nLe reste du temps : le son traverse."},
        {"footer left",
         {32, 622, 440, 645},
         12,
         kColorTextMuted,
         true,
         kPlain,
         kColorBackground,
         L"0 SAMPLES LATENCY  /  NO CLOUD REQUIRED",
         L"LATENCE : 0 SAMPLE  /  SANS CONNEXION"},
        {"footer right",
         {550, 622, 848, 645},
         12,
         kColorHighlight,
         true,
         kRight,
         kColorBackground,
         footer(L" JOKES  \u00B7  FR / EN  \u00B7  "),
         footer(L" VANNES  \u00B7  FR / EN  \u00B7  ")},
    };
}

// The text alone over its underlay, as the face must show it.
std::unique_ptr<DibCanvas> referenceText(const TextCase& c, const std::wstring& text)
{
    auto canvas = filledCanvas(c.underlay);
    drawLabel(canvas->dc(), c.rect, text, c.size, c.colour, c.bold, c.format);
    return canvas;
}

TEST(FaceTexts, FixedTextsInBothLanguages)
{
    for (const int32_t language : {kLanguageEnglish, kLanguageFrench})
    {
        FaceState state;
        state.language = language;
        const auto face = renderFace(state);
        for (const TextCase& c : fixedTexts())
        {
            const std::wstring& text = language == kLanguageFrench ? c.french : c.english;
            const auto reference = referenceText(c, text);
            EXPECT_GT(pixelsNotOfColour(*reference, c.rect, c.underlay), 0) << c.what;
            EXPECT_EQ(differingPixels(*face, *reference, c.rect), 0)
                << c.what << ", language " << language;
        }
    }
}

TEST(FaceTexts, AnyLanguageOtherThanFrenchIsEnglish)
{
    const FaceState english;
    const auto expected = renderFace(english);
    JokeState state = makeJokeState(english);
    state.language = 7; // not a value the joke state stores, but readers must cope
    DibCanvas face(880, 650);
    paintEditor(face.dc(), 880, 650, state, kNoControl, 0.0);
    EXPECT_EQ(differingPixels(face, *expected, RECT{0, 0, 880, 650}), 0);
}

TEST(FaceTexts, JokeTextsComeFromTheCurrentRowAndLanguage)
{
    const TextCase setup{"setup",  {53, 265, 824, 351}, 27, kColorText, true,
                         kWrapped, kColorCard,          {}, {}};
    const TextCase punchline{
        "punchline", {53, 372, 823, 440}, 23, kColorAccent, false, kWrapped, kColorCard, {}, {}};
    // Row 12 has guillemets, typographic quotes and apostrophes in both languages.
    for (const int32_t joke : {12, 26, 50})
    {
        for (const int32_t language : {kLanguageEnglish, kLanguageFrench})
        {
            FaceState state;
            state.joke = joke;
            state.category = kJokes[joke].category;
            state.language = language;
            state.punchlineShown = true;
            const auto face = renderFace(state);
            const JokeEntry& row = kJokes[joke];
            const bool french = language == kLanguageFrench;
            const std::string where =
                "row " + std::to_string(joke) + ", language " + std::to_string(language);

            const auto setupReference =
                referenceText(setup, utf8ToWide(french ? row.setupFr : row.setupEn));
            EXPECT_EQ(differingPixels(*face, *setupReference, setup.rect), 0) << where;
            const auto punchlineReference =
                referenceText(punchline, utf8ToWide(french ? row.punchlineFr : row.punchlineEn));
            EXPECT_EQ(differingPixels(*face, *punchlineReference, punchline.rect), 0) << where;
            // Nothing strays into the card between the texts.
            EXPECT_EQ(pixelsNotOfColour(*face, RECT{33, 351, 847, 357}, kColorCard), 0) << where;
            EXPECT_EQ(pixelsNotOfColour(*face, RECT{33, 440, 847, 447}, kColorCard), 0) << where;
        }
    }
}

struct ButtonCase
{
    ControlId control;
    int size;
    COLORREF fill;
    COLORREF border;
    COLORREF label;
    std::wstring english;
    std::wstring french;
};

// In the look of the default state: first tab selected, punchline hidden, auto-advance off.
std::vector<ButtonCase> buttons()
{
    const COLORREF normal = kColorButton;
    const COLORREF border = kColorButtonBorder;
    const COLORREF text = kColorText;
    return {
        {kControlCategoryAll, 15, kColorButtonActive, kColorHighlight, kColorHighlight,
         L"THE WHOLE CREW", L"TOUT LE PLATEAU"},
        {kControlCategorySoundEngineers, 15, normal, border, text, L"SOUND ENGINEERS", L"SONDIERS"},
        {kControlCategoryMusicians, 15, normal, border, text, L"MUSICIANS", L"MUSICIENS"},
        {kControlCategorySynthsStudio, 15, normal, border, text, L"SYNTHS / STUDIO",
         L"SYNTH\u00C9S / STUDIO"},
        {kControlDropJoke, 22, kColorAccent, border, kColorBackground, L"DROP A JOKE",
         L"BALANCE UNE VANNE"},
        {kControlPunchline, 19, normal, border, text, L"PUNCHLINE!", L"LA CHUTE !"},
        {kControlRimshot, 18, normal, border, text, L"BA-DUM-TSS", L"BA-DUM-TSS"},
        {kControlCopy, 17, normal, border, text, L"COPY", L"COPIER"},
        {kControlAuto, 17, normal, border, text, L"AUTO : OFF", L"AUTO : OFF"},
        {kControlLanguage, 17, normal, border, text, L"FRAN\u00C7AIS", L"ENGLISH"},
    };
}

std::unique_ptr<DibCanvas> referenceButton(const ButtonCase& c, const std::wstring& label)
{
    auto canvas = filledCanvas(kColorBackground);
    const RECT& rect = kControlTable[c.control];
    fillShape(canvas->dc(), rect, c.fill, 10, c.border);
    drawLabel(canvas->dc(), rect, label, c.size, c.label, true, kCentred);
    return canvas;
}

TEST(FaceTexts, ControlLabelsInBothLanguages)
{
    for (const int32_t language : {kLanguageEnglish, kLanguageFrench})
    {
        FaceState state;
        state.language = language;
        const auto face = renderFace(state);
        for (const ButtonCase& c : buttons())
        {
            const auto reference =
                referenceButton(c, language == kLanguageFrench ? c.french : c.english);
            EXPECT_EQ(differingPixels(*face, *reference, kControlTable[c.control]), 0)
                << "control " << c.control << ", language " << language;
        }
    }
}

TEST(FaceTexts, AutoLabelNamesTheInterval)
{
    const std::pair<int32_t, std::wstring> intervals[] = {
        {15, L"AUTO : 15 s"}, {30, L"AUTO : 30 s"}, {60, L"AUTO : 60 s"}};
    for (const auto& [seconds, label] : intervals)
    {
        FaceState state;
        state.autoAdvanceSeconds = seconds;
        const auto face = renderFace(state);
        const ButtonCase autoButton{
            kControlAuto, 17, kColorButtonActive, kColorHighlight, kColorHighlight, {}, {}};
        const auto reference = referenceButton(autoButton, label);
        EXPECT_EQ(differingPixels(*face, *reference, kControlTable[kControlAuto]), 0) << seconds;
    }
}

TEST(FaceTexts, StretchedFacesStillShowEveryText)
{
    for (const SIZE size : {SIZE{440, 325}, SIZE{880, 325}, SIZE{1760, 1300}})
    {
        for (const int32_t language : {kLanguageEnglish, kLanguageFrench})
        {
            FaceState state;
            state.language = language;
            const auto face = renderFace(state, size.cx, size.cy);
            for (const TextCase& c : fixedTexts())
                EXPECT_GT(pixelsNotOfColour(*face, deviceRect(*face, c.rect), c.underlay), 0)
                    << c.what << " at " << size.cx << " x " << size.cy;
        }
    }
}

} // namespace
