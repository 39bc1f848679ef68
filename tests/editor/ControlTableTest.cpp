// Hit testing: client pixels map to the canvas with MulDiv rounding, and PtInRect's half-open
// edges decide which control, if any, a point is on.
#include "editor/ControlTable.h"

#include <gtest/gtest.h>

namespace
{

using namespace Jestomat;

struct HitCase
{
    int32_t x, y, clientWidth, clientHeight;
    ControlId expected;
};

TEST(HitTest, FindsTheControlUnderAClientPoint)
{
    const HitCase cases[] = {
        // Default size: left edges belong to a control, right edges and gaps to none.
        {221, 180, 880, 650, kControlCategoryAll},
        {222, 180, 880, 650, kNoControl},
        {231, 180, 880, 650, kNoControl},
        {232, 164, 880, 650, kControlCategorySoundEngineers},
        {232, 163, 880, 650, kNoControl},
        {500, 201, 880, 650, kControlCategoryMusicians},
        {500, 202, 880, 650, kNoControl},
        {847, 183, 880, 650, kControlCategorySynthsStudio},
        {848, 183, 880, 650, kNoControl},
        {32, 478, 880, 650, kControlDropJoke},
        {455, 535, 880, 650, kControlDropJoke},
        {456, 500, 880, 650, kNoControl},
        {570, 507, 880, 650, kControlPunchline},
        {766, 507, 880, 650, kControlRimshot},
        {99, 573, 880, 650, kControlCopy},
        {285, 573, 880, 650, kControlAuto},
        {800, 50, 880, 650, kControlLanguage},
        {714, 70, 880, 650, kControlLanguage},
        {713, 50, 880, 650, kNoControl},
        // Nothing on the joke card, the header text, the help line or the footer.
        {440, 300, 880, 650, kNoControl},
        {100, 80, 880, 650, kNoControl},
        {600, 570, 880, 650, kNoControl},
        {440, 630, 880, 650, kNoControl},
        // Twice the canvas: halves round away from zero.
        {63, 327, 1760, 1300, kControlCategoryAll},  // maps to (32, 164)
        {62, 326, 1760, 1300, kNoControl},           // maps to (31, 163)
        {441, 327, 1760, 1300, kControlCategoryAll}, // maps to (221, 164)
        {443, 327, 1760, 1300, kNoControl},          // maps to (222, 164): onto the right edge
        {1600, 100, 1760, 1300, kControlLanguage},
        // Half the canvas, and a window squeezed in one direction only.
        {16, 82, 440, 325, kControlCategoryAll},
        {15, 82, 440, 325, kNoControl},
        {400, 25, 440, 325, kControlLanguage},
        {800, 25, 880, 325, kControlLanguage},
        {800, 50, 880, 325, kNoControl}, // maps to (800, 100)
        {16, 535, 440, 650, kControlDropJoke},
        // The mouse is captured and has left the window.
        {-1, -1, 880, 650, kNoControl},
        {-100, 180, 880, 650, kNoControl},
        {100, -180, 880, 650, kNoControl},
        {-63, -327, 1760, 1300, kNoControl},
        {900, 180, 880, 650, kNoControl},
        {100, 700, 880, 650, kNoControl},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(hitTest(c.x, c.y, c.clientWidth, c.clientHeight), c.expected)
            << "point (" << c.x << ", " << c.y << ") in " << c.clientWidth << " x "
            << c.clientHeight;
}

TEST(HitTest, EveryControlIsHitAtItsCornersAndNotJustOutside)
{
    for (ControlId control = 0; control < kControlCount; ++control)
    {
        const RECT& r = kControlTable[control];
        EXPECT_EQ(hitTest(r.left, r.top, 880, 650), control);
        EXPECT_EQ(hitTest(r.right - 1, r.bottom - 1, 880, 650), control);
        EXPECT_EQ(hitTest(r.left - 1, r.top, 880, 650), kNoControl) << control;
        EXPECT_EQ(hitTest(r.left, r.top - 1, 880, 650), kNoControl) << control;
        EXPECT_EQ(hitTest(r.right, r.bottom - 1, 880, 650), kNoControl) << control;
        EXPECT_EQ(hitTest(r.right - 1, r.bottom, 880, 650), kNoControl) << control;
    }
}

} // namespace
