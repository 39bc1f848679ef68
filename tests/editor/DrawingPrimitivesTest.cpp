// The GDI wrappers and the drawing primitives the face is made of: every object is released and
// every selection undone, shapes cover exactly their rectangle, and text never processes "&"
// prefixes or leaves its rectangle.
#include "FaceFixture.h"

#include "editor/GdiObjects.h"
#include "editor/LabelDrawing.h"
#include "editor/Palette.h"
#include "editor/ShapeDrawing.h"
#include "editor/TextFormats.h"

#include <gtest/gtest.h>

namespace
{

using namespace Jestomat;
using namespace FaceFixture;

constexpr COLORREF kRed = RGB(200, 30, 30);
constexpr COLORREF kBlue = RGB(30, 30, 200);
constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST(GdiObjects, OwnerDeletesAndMoveHandsOver)
{
    HBRUSH handle = CreateSolidBrush(kRed);
    {
        Brush first(handle);
        Brush second(std::move(first));
        EXPECT_FALSE(first);
        EXPECT_EQ(second.get(), handle);
        first = std::move(second);
        EXPECT_EQ(GetObjectType(handle), static_cast<DWORD>(OBJ_BRUSH));
    }
    EXPECT_EQ(GetObjectType(handle), 0u) << "brush not deleted";
}

TEST(GdiObjects, SelectionEndsBeforeTheObjectIsDeleted)
{
    DibCanvas canvas(16, 16);
    ASSERT_TRUE(canvas.valid());
    const HGDIOBJ originalBrush = GetCurrentObject(canvas.dc(), OBJ_BRUSH);
    HBRUSH handle = nullptr;
    {
        const Brush brush(CreateSolidBrush(kRed));
        handle = brush.get();
        const SelectedObject selected(canvas.dc(), brush.get());
        EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_BRUSH), handle);
    }
    EXPECT_EQ(GetCurrentObject(canvas.dc(), OBJ_BRUSH), originalBrush);
    EXPECT_EQ(GetObjectType(handle), 0u) << "a brush still selected cannot be deleted";
}

TEST(GdiObjects, SavedStateComesBack)
{
    DibCanvas canvas(16, 16);
    SetMapMode(canvas.dc(), MM_TEXT);
    SetTextColor(canvas.dc(), kRed);
    {
        const SavedDcState saved(canvas.dc());
        SetMapMode(canvas.dc(), MM_ANISOTROPIC);
        SetTextColor(canvas.dc(), kBlue);
    }
    EXPECT_EQ(GetMapMode(canvas.dc()), MM_TEXT);
    EXPECT_EQ(GetTextColor(canvas.dc()), kRed);
}

struct ShapeCase
{
    const char* what;
    int cornerSize;
    COLORREF border;
    POINT probe;
    COLORREF expected;
};

TEST(FillShape, CoversItsRectangleWithoutTheRightAndBottomEdges)
{
    // A shape on (10, 10, 30, 30) over white.
    const ShapeCase cases[] = {
        {"interior", 0, kBlue, {20, 20}, kRed},
        {"left border", 0, kBlue, {10, 20}, kBlue},
        {"top border", 0, kBlue, {20, 10}, kBlue},
        {"last column is the border", 0, kBlue, {29, 20}, kBlue},
        {"last row is the border", 0, kBlue, {20, 29}, kBlue},
        {"right edge not painted", 0, kBlue, {30, 20}, kWhite},
        {"bottom edge not painted", 0, kBlue, {20, 30}, kWhite},
        {"border 0 means the fill", 0, 0, {10, 20}, kRed},
        {"square corner", 0, kBlue, {10, 10}, kBlue},
        {"rounded corner left out", 10, kBlue, {10, 10}, kWhite},
        {"rounded interior", 10, kBlue, {20, 20}, kRed},
        {"rounded left border", 10, kBlue, {10, 20}, kBlue},
    };
    for (const ShapeCase& c : cases)
    {
        auto canvas = filledCanvas(kWhite, 40, 40);
        const HGDIOBJ brush = GetCurrentObject(canvas->dc(), OBJ_BRUSH);
        const HGDIOBJ pen = GetCurrentObject(canvas->dc(), OBJ_PEN);
        fillShape(canvas->dc(), RECT{10, 10, 30, 30}, kRed, c.cornerSize, c.border);
        EXPECT_EQ(hexColour(canvas->pixel(c.probe.x, c.probe.y)), hexColour(c.expected)) << c.what;
        EXPECT_EQ(GetCurrentObject(canvas->dc(), OBJ_BRUSH), brush) << c.what;
        EXPECT_EQ(GetCurrentObject(canvas->dc(), OBJ_PEN), pen) << c.what;
    }
}

// Horizontal extent of what a text drew: rightmost minus leftmost column with ink.
int inkWidth(const DibCanvas& canvas, COLORREF background)
{
    int left = canvas.width();
    int right = -1;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != background)
            {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right < left ? 0 : right - left + 1;
}

int inkWidthOf(const wchar_t* text, UINT format)
{
    auto canvas = filledCanvas(kColorBackground, 200, 40);
    drawLabel(canvas->dc(), RECT{0, 0, 200, 40}, text, 20, kColorText, true, format);
    return inkWidth(*canvas, kColorBackground);
}

TEST(DrawLabel, AmpersandsShowAsThemselvesInEveryFormat)
{
    // With prefix processing "&&" would draw one ampersand, as wide as "&".
    for (const UINT format : {kFormatPlain, kFormatWrapped, kFormatCentred, kFormatRight})
    {
        const int one = inkWidthOf(L"&", format);
        const int two = inkWidthOf(L"&&", format);
        EXPECT_GT(one, 0) << format;
        EXPECT_GT(two, one + one / 2) << "format " << format;
    }
}

TEST(DrawLabel, WrapsWithinItsRectangleAndClipsTheRest)
{
    // The setup's box: text that needs far more than its two lines.
    const RECT box{53, 265, 824, 351};
    std::wstring longText;
    for (int i = 0; i < 30; ++i)
        longText += L"Feedback loops forever ";
    auto canvas = filledCanvas(kColorCard);
    const HGDIOBJ font = GetCurrentObject(canvas->dc(), OBJ_FONT);
    drawLabel(canvas->dc(), box, longText, 27, kColorText, true, kFormatWrapped);

    EXPECT_EQ(GetCurrentObject(canvas->dc(), OBJ_FONT), font);
    // Ink on the first and on the last line, none beyond the box on any side.
    EXPECT_GT(pixelsNotOfColour(*canvas, RECT{53, 265, 824, 300}, kColorCard), 0);
    EXPECT_GT(pixelsNotOfColour(*canvas, RECT{53, 320, 824, 351}, kColorCard), 0);
    EXPECT_EQ(pixelsNotOfColour(*canvas, RECT{0, 351, 880, 650}, kColorCard), 0);
    EXPECT_EQ(pixelsNotOfColour(*canvas, RECT{824, 0, 880, 650}, kColorCard), 0);
    EXPECT_EQ(pixelsNotOfColour(*canvas, RECT{0, 0, 880, 265}, kColorCard), 0);
    EXPECT_EQ(pixelsNotOfColour(*canvas, RECT{0, 0, 53, 650}, kColorCard), 0);
}

} // namespace
