// The painted face at the default size and stretched: solid areas, control looks and the
// progress bar are probed where the face guarantees one colour.
#include "FaceFixture.h"

#include "editor/ControlTable.h"
#include "editor/EditorRenderer.h"
#include "editor/Palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{

using namespace Jestomat;
using namespace FaceFixture;

struct ClientSize
{
    int width, height;
};

// The default size, half of it, and squeezed vertically only.
const ClientSize kSizes[] = {{880, 650}, {440, 325}, {880, 325}};

struct Probe
{
    const char* what;
    POINT at; // canvas units
    COLORREF expected;
    bool fullSizeOnly; // details of one or two units that shrink below a pixel
};

TEST(FaceColours, SolidAreasAtEverySize)
{
    const Probe probes[] = {
        {"background, right margin", {870, 300}, kColorBackground, false},
        {"background, left margin", {10, 150}, kColorBackground, false},
        {"background between tabs and card", {440, 210}, kColorBackground, false},
        {"background above the footer", {600, 604}, kColorBackground, false},
        {"background between the buttons", {463, 507}, kColorBackground, false},
        {"top strip", {440, 2}, kColorAccent, false},
        {"top strip, left end", {2, 1}, kColorAccent, false},
        {"top strip, right end", {878, 3}, kColorAccent, false},
        {"below the top strip", {440, 6}, kColorBackground, true},
        {"card, left margin", {42, 300}, kColorCard, false},
        {"card, right margin", {836, 400}, kColorCard, false},
        {"card border, left", {32, 300}, kColorCardBorder, true},
        {"card border, right", {847, 300}, kColorCardBorder, true},
        {"card border, top", {440, 218}, kColorCardBorder, true},
        {"card border, bottom", {440, 453}, kColorCardBorder, true},
        {"card corner left out", {32, 218}, kColorBackground, true},
        {"card divider", {440, 357}, kColorDivider, true},
        {"card divider, right end", {823, 357}, kColorDivider, true},
        {"card above the divider", {440, 355}, kColorCard, true},
        {"card below the divider", {440, 359}, kColorCard, true},
        {"card right of the divider", {824, 357}, kColorCard, true},
        {"no progress bar while auto-advance is off", {100, 448}, kColorCard, true},
        {"footer divider", {440, 610}, kColorDivider, true},
        {"above the footer divider", {440, 609}, kColorBackground, true},
    };
    for (const ClientSize size : kSizes)
    {
        const auto face = renderFace(FaceState{}, size.width, size.height);
        ASSERT_TRUE(face->valid());
        for (const Probe& probe : probes)
        {
            if (probe.fullSizeOnly && size.width * size.height != 880 * 650)
                continue;
            EXPECT_EQ(hexColour(colourAt(*face, probe.at.x, probe.at.y)), hexColour(probe.expected))
                << probe.what << " at " << size.width << " x " << size.height;
        }
    }
}

TEST(FaceColours, CornerScrewsAreDiscsWithASlot)
{
    const auto face = renderFace(FaceState{});
    for (const POINT centre : {POINT{14, 18}, POINT{14, 632}, POINT{866, 18}, POINT{866, 632}})
    {
        const int cx = centre.x;
        const int cy = centre.y;
        EXPECT_EQ(face->pixel(cx, cy - 3), kColorScrew) << cx << "," << cy;
        EXPECT_EQ(face->pixel(cx - 3, cy), kColorScrew) << cx << "," << cy;
        EXPECT_EQ(face->pixel(cx + 2, cy), kColorScrew) << cx << "," << cy;
        // The slot is the background showing through the head.
        EXPECT_EQ(face->pixel(cx - 2, cy - 1), kColorBackground) << cx << "," << cy;
        EXPECT_EQ(face->pixel(cx + 1, cy), kColorBackground) << cx << "," << cy;
        // A disc: the corners of its square stay background.
        EXPECT_EQ(face->pixel(cx - 4, cy - 4), kColorBackground) << cx << "," << cy;
        EXPECT_EQ(face->pixel(cx + 3, cy + 3), kColorBackground) << cx << "," << cy;
    }
}

struct LookCase
{
    const char* what;
    FaceState face;
    ControlId control;
    COLORREF fill;
    COLORREF border;
    COLORREF label;
};

FaceState with(FaceState face, ControlId hovered)
{
    face.hovered = hovered;
    return face;
}

FaceState categorySoundEngineers()
{
    FaceState face;
    face.category = kCategorySoundEngineers;
    return face;
}

FaceState punchlineShown()
{
    FaceState face;
    face.punchlineShown = true;
    return face;
}

FaceState autoAdvance(int32_t seconds)
{
    FaceState face;
    face.autoAdvanceSeconds = seconds;
    return face;
}

std::vector<LookCase> lookCases()
{
    const FaceState plain;
    const COLORREF normal = kColorButton;
    const COLORREF hover = kColorButtonHover;
    const COLORREF active = kColorButtonActive;
    const COLORREF border = kColorButtonBorder;
    const COLORREF high = kColorHighlight;
    const COLORREF text = kColorText;
    return {
        {"selected tab", plain, kControlCategoryAll, active, high, high},
        {"other tab", plain, kControlCategoryMusicians, normal, border, text},
        {"hovered tab", with(plain, kControlCategoryMusicians), kControlCategoryMusicians, hover,
         border, text},
        {"tab that is no longer selected", categorySoundEngineers(), kControlCategoryAll, normal,
         border, text},
        {"newly selected tab", categorySoundEngineers(), kControlCategorySoundEngineers, active,
         high, high},
        {"hovered selected tab", with(categorySoundEngineers(), kControlCategorySoundEngineers),
         kControlCategorySoundEngineers, hover, high, high},
        {"DROP A JOKE", plain, kControlDropJoke, kColorAccent, border, kColorBackground},
        {"hovered DROP A JOKE", with(plain, kControlDropJoke), kControlDropJoke, kColorAccent,
         border, kColorBackground},
        {"PUNCHLINE!, punchline hidden", plain, kControlPunchline, normal, border, text},
        {"PUNCHLINE!, punchline shown", punchlineShown(), kControlPunchline, active, high, high},
        {"hovered PUNCHLINE!, punchline shown", with(punchlineShown(), kControlPunchline),
         kControlPunchline, hover, high, high},
        {"BA-DUM-TSS", plain, kControlRimshot, normal, border, text},
        {"hovered BA-DUM-TSS", with(plain, kControlRimshot), kControlRimshot, hover, border, text},
        {"COPY", plain, kControlCopy, normal, border, text},
        {"AUTO off", plain, kControlAuto, normal, border, text},
        {"AUTO on", autoAdvance(30), kControlAuto, active, high, high},
        {"hovered AUTO on", with(autoAdvance(60), kControlAuto), kControlAuto, hover, high, high},
        {"language button", plain, kControlLanguage, normal, border, text},
        {"hovered language button", with(plain, kControlLanguage), kControlLanguage, hover, border,
         text},
        {"no hovered control", with(plain, kNoControl), kControlRimshot, normal, border, text},
    };
}

TEST(FaceColours, ControlsFollowTheLookRule)
{
    for (const ClientSize size : kSizes)
    {
        const bool fullSize = size.width == 880 && size.height == 650;
        for (const LookCase& c : lookCases())
        {
            const auto face = renderFace(c.face, size.width, size.height);
            const RECT& r = kControlTable[c.control];
            const int middle = (r.top + r.bottom) / 2;
            const std::string where = std::string(c.what) + " at " + std::to_string(size.width) +
                                      " x " + std::to_string(size.height);
            EXPECT_EQ(hexColour(colourAt(*face, r.left + 6, middle)), hexColour(c.fill)) << where;
            EXPECT_EQ(hexColour(colourAt(*face, r.right - 7, r.top + 6)), hexColour(c.fill))
                << where;
            if (!fullSize)
                continue;
            // Drawn on exactly the rectangle that hit testing uses.
            EXPECT_EQ(hexColour(face->pixel(r.left, middle)), hexColour(c.border)) << where;
            EXPECT_EQ(hexColour(face->pixel(r.right - 1, middle)), hexColour(c.border)) << where;
            EXPECT_EQ(hexColour(face->pixel((r.left + r.right) / 2, r.top)), hexColour(c.border))
                << where;
            EXPECT_EQ(hexColour(face->pixel(r.left - 1, middle)), hexColour(kColorBackground))
                << where;
            EXPECT_EQ(hexColour(face->pixel(r.right, middle)), hexColour(kColorBackground))
                << where;
            // The label's solid strokes are in the label colour.
            const RECT inside{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
            const int labelPixels = (inside.right - inside.left) * (inside.bottom - inside.top) -
                                    pixelsNotOfColour(*face, inside, c.label);
            EXPECT_GT(labelPixels, 20) << where;
        }
    }
}

struct BarCase
{
    int32_t seconds;
    double fraction;
    int firstNotBar; // canvas x where the bar has ended; 54 when there is none
};

TEST(FaceColours, ProgressBarFollowsTheClampedFraction)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const BarCase cases[] = {
        {60, 0.5, 439}, {15, 1.7, 824},      {30, 1.0, 824}, {30, -0.3, 54}, {30, nan, 54},
        {30, 0.0, 54},  {15, infinity, 824}, {0, 0.5, 54},   {0, 1.7, 54},
    };
    for (const BarCase& c : cases)
    {
        FaceState state;
        state.autoAdvanceSeconds = c.seconds;
        state.fraction = c.fraction;
        const auto face = renderFace(state);
        const std::string what =
            std::to_string(c.seconds) + " s, fraction " + std::to_string(c.fraction);
        for (const int y : {447, 448})
        {
            if (c.firstNotBar > 54)
            {
                EXPECT_EQ(face->pixel(54, y), kColorHighlight) << what;
                EXPECT_EQ(face->pixel(c.firstNotBar - 1, y), kColorHighlight) << what;
            }
            EXPECT_EQ(face->pixel(c.firstNotBar, y), kColorCard) << what;
            EXPECT_EQ(face->pixel(53, y), kColorCard) << what;
        }
        // Two units high: the card shows above and below.
        EXPECT_EQ(face->pixel(100, 446), kColorCard) << what;
        EXPECT_EQ(face->pixel(100, 449), kColorCard) << what;
    }
}

TEST(PaintEditor, HandsTheDeviceContextBackAsItCame)
{
    DibCanvas canvas(880, 650);
    HDC dc = canvas.dc();
    SetMapMode(dc, MM_TEXT);
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    SetBkMode(dc, OPAQUE);
    const HGDIOBJ font = GetCurrentObject(dc, OBJ_FONT);
    const HGDIOBJ brush = GetCurrentObject(dc, OBJ_BRUSH);
    const HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN);
    const HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);

    const JokeState state = makeJokeState(autoAdvance(15));
    paintEditor(dc, 440, 325, state, kControlPunchline, 0.5);

    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    SIZE extent{};
    GetViewportExtEx(dc, &extent);
    EXPECT_EQ(extent.cx, 1);
    EXPECT_EQ(extent.cy, 1);
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
    EXPECT_EQ(GetBkColor(dc), RGB(4, 5, 6));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), font);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), bitmap);
    // Only the client area was painted: the rest of the larger bitmap is untouched.
    EXPECT_EQ(canvas.pixel(600, 400), RGB(0, 0, 0));
    EXPECT_EQ(canvas.pixel(430, 105), kColorBackground);
}

} // namespace
