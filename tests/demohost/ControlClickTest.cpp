#include "ControlClick.h"

#include "editor/ControlTable.h"

#include <gtest/gtest.h>

namespace
{

// The point the demo clicks must be the control for the editor's own hit test, at every size the
// editor takes (its width from 704 to 1760 at a fixed aspect) and at odd ones.
TEST(ControlClick, CentreHitsTheControlAtEverySize)
{
    const SIZE sizes[] = {{704, 520},   {880, 650}, {1000, 738}, {1333, 984},
                          {1760, 1300}, {881, 651}, {300, 900}};
    for (const SIZE size : sizes)
        for (Jestomat::ControlId control = 0; control < Jestomat::kControlCount; ++control)
        {
            const POINT point = DemoHost::controlCentre(control, size);
            EXPECT_EQ(Jestomat::hitTest(point.x, point.y, size.cx, size.cy), control)
                << "control " << control << " at " << size.cx << " x " << size.cy;
        }
}

TEST(ControlClick, CentreScalesWithTheWindow)
{
    // BA-DUM-TSS spans (684, 478) to (848, 536) on the 880 x 650 canvas.
    const POINT atDefault = DemoHost::controlCentre(Jestomat::kControlRimshot, SIZE{880, 650});
    EXPECT_EQ(atDefault.x, 766);
    EXPECT_EQ(atDefault.y, 507);
    const POINT atDouble = DemoHost::controlCentre(Jestomat::kControlRimshot, SIZE{1760, 1300});
    EXPECT_EQ(atDouble.x, 1532);
    EXPECT_EQ(atDouble.y, 1014);
}

} // namespace
