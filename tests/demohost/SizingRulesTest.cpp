#include "SizingRules.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using DemoHost::constrainDrag;

// A rule like an editor's that scales at a fixed aspect: the width decides, between 200 and 800,
// and the height follows at 3:4.
void aspectRule(SIZE& size)
{
    size.cx = std::clamp<LONG>(size.cx, 200, 800);
    size.cy = size.cx * 3 / 4;
}

constexpr SIZE kFrame{16, 39}; // borders and caption
constexpr SIZE kCurrent{400, 300};

struct DragCase
{
    const char* name;
    WPARAM edge;
    RECT proposed; // the window rectangle the drag would give
    RECT expected;
};

TEST(SizingRules, DragsFollowTheViewsRuleAndKeepTheOppositeEdges)
{
    // The window starts at (100, 50) with a 400 x 300 client area: 416 x 339 outside.
    const DragCase cases[] = {
        {"bottom-right wider", WMSZ_BOTTOMRIGHT, {100, 50, 616, 200}, {100, 50, 616, 464}},
        {"right narrower", WMSZ_RIGHT, {100, 50, 316, 389}, {100, 50, 316, 239}},
        {"left wider: right edge stays", WMSZ_LEFT, {0, 50, 516, 389}, {0, 50, 516, 464}},
        {"top-left: bottom-right corner stays", WMSZ_TOPLEFT, {0, 0, 516, 389}, {0, -25, 516, 389}},
        {"bottom taller: width from the height",
         WMSZ_BOTTOM,
         {100, 50, 516, 489},
         {100, 50, 649, 488}},
        {"top taller: bottom edge stays", WMSZ_TOP, {100, -100, 516, 389}, {100, -100, 716, 389}},
        {"bottom-left", WMSZ_BOTTOMLEFT, {50, 50, 516, 500}, {50, 50, 516, 426}},
        {"top-right", WMSZ_TOPRIGHT, {100, 0, 616, 389}, {100, -25, 616, 389}},
        {"below the smallest", WMSZ_BOTTOMRIGHT, {100, 50, 150, 80}, {100, 50, 316, 239}},
        {"above the largest", WMSZ_BOTTOMRIGHT, {100, 50, 2000, 2000}, {100, 50, 916, 689}},
    };
    for (const DragCase& c : cases)
    {
        const RECT result = constrainDrag(c.proposed, c.edge, kFrame, kCurrent, aspectRule);
        EXPECT_EQ(result.left, c.expected.left) << c.name;
        EXPECT_EQ(result.top, c.expected.top) << c.name;
        EXPECT_EQ(result.right, c.expected.right) << c.name;
        EXPECT_EQ(result.bottom, c.expected.bottom) << c.name;
    }
}

TEST(SizingRules, SmallestAndLargestComeFromTheRule)
{
    const SIZE smallest = DemoHost::smallestSize(aspectRule);
    const SIZE largest = DemoHost::largestSize(aspectRule);
    EXPECT_EQ(smallest.cx, 200);
    EXPECT_EQ(smallest.cy, 150);
    EXPECT_EQ(largest.cx, 800);
    EXPECT_EQ(largest.cy, 600);
}

} // namespace
