// The mouse over the window on the screen: the hovered look in the painted pixels, repaints only
// when the control under the pointer changes, the look cleared when the pointer leaves, and the
// cursor shape.
#include "EditorFixture.h"
#include "MessageLoop.h"
#include "WindowCapture.h"
#include "WindowInput.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <sstream>
#include <string>

using namespace Jestomat;
using EditorFixture::EditorTest;

namespace
{

const COLORREF kButton = RGB(21, 29, 39);
const COLORREF kButtonHover = RGB(43, 56, 69);
const COLORREF kButtonActive = RGB(34, 76, 84);
const COLORREF kAccent = RGB(255, 179, 76);

std::string hex(COLORREF colour)
{
    std::ostringstream text;
    text << '#' << std::hex << std::setfill('0') << std::setw(2) << int{GetRValue(colour)}
         << std::setw(2) << int{GetGValue(colour)} << std::setw(2) << int{GetBValue(colour)};
    return text.str();
}

struct HoverCase
{
    const char* name;
    ControlId control;
    COLORREF normal;
    COLORREF hovered;
};

void PrintTo(const HoverCase& c, std::ostream* os)
{
    *os << c.name;
}

class Hover : public EditorTest, public ::testing::WithParamInterface<HoverCase>
{
protected:
    COLORREF fillOnScreen(ControlId control)
    {
        paintNow();
        const auto pixels = TestHost::captureClientArea(editor);
        const POINT at = EditorFixture::controlFillPoint(control);
        return pixels ? pixels->pixel(at.x, at.y) : CLR_INVALID;
    }
};

TEST_P(Hover, AMouseMoveGivesTheControlItsHoveredFillOnScreen)
{
    const HoverCase& c = GetParam();
    EXPECT_EQ(hex(fillOnScreen(c.control)), hex(c.normal));
    TestHost::moveMouse(editor, EditorFixture::controlCentre(c.control));
    EXPECT_EQ(hex(fillOnScreen(c.control)), hex(c.hovered));
    TestHost::moveMouse(editor, EditorFixture::kOffControls);
    EXPECT_EQ(hex(fillOnScreen(c.control)), hex(c.normal));
}

// Category 0 is selected, so its tab is active; DROP A JOKE keeps its accent fill.
INSTANTIATE_TEST_SUITE_P(
    Looks, Hover,
    ::testing::Values(HoverCase{"Punchline", kControlPunchline, kButton, kButtonHover},
                      HoverCase{"Language", kControlLanguage, kButton, kButtonHover},
                      HoverCase{"ActiveTab", kControlCategoryAll, kButtonActive, kButtonHover},
                      HoverCase{"PrimaryDropAJoke", kControlDropJoke, kAccent, kAccent}),
    [](const ::testing::TestParamInfo<HoverCase>& info) { return info.param.name; });

TEST_F(EditorTest, RepaintsOnlyWhenTheControlUnderThePointerChanges)
{
    const RECT& punchline = kControlTable[kControlPunchline];
    struct Step
    {
        POINT to;
        bool repaints;
    };
    const Step steps[] = {
        {EditorFixture::controlCentre(kControlPunchline), true},
        {POINT{punchline.left + 3, punchline.top + 3}, false}, // same control
        {EditorFixture::controlCentre(kControlRimshot), true},
        {EditorFixture::kOffControls, true},
        {POINT{10, 150}, false}, // still on no control
    };
    for (const Step& step : steps)
    {
        paintNow();
        SendMessageW(editor, WM_MOUSEMOVE, 0, MAKELPARAM(step.to.x, step.to.y));
        EXPECT_EQ(TestHost::hasPendingRepaint(editor), step.repaints)
            << "move to " << step.to.x << ',' << step.to.y;
    }
    EXPECT_EQ(dirtyCount(), 0u);
}

TEST_F(EditorTest, LeavingTheWindowClearsTheHoveredLook)
{
    const POINT fill = EditorFixture::controlFillPoint(kControlPunchline);
    auto fillColour = [&]
    {
        UpdateWindow(editor);
        const auto pixels = TestHost::captureClientArea(editor);
        return pixels ? pixels->pixel(fill.x, fill.y) : CLR_INVALID;
    };
    TestHost::moveMouse(editor, EditorFixture::controlCentre(kControlPunchline));
    TestHost::pumpMessages();
    ASSERT_EQ(hex(fillColour()), hex(kButtonHover));
    // The system reports the pointer leaving (WM_MOUSELEAVE), as the move asked it to.
    TestHost::parkPointer();
    EXPECT_TRUE(TestHost::pumpMessagesUntil([&] { return fillColour() == kButton; },
                                            TestHost::kPatientWaitMilliseconds))
        << "still " << hex(fillColour());
}

TEST_F(EditorTest, TheCursorIsAHandOverControlsAndAnArrowElsewhere)
{
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    auto cursorAt = [&](POINT client)
    {
        TestHost::moveMouse(editor, client);
        SendMessageW(editor, WM_SETCURSOR, reinterpret_cast<WPARAM>(editor),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        return GetCursor();
    };
    EXPECT_EQ(cursorAt(EditorFixture::controlCentre(kControlCopy)), hand);
    EXPECT_EQ(cursorAt(EditorFixture::kOffControls), arrow);
    EXPECT_EQ(cursorAt(EditorFixture::controlCentre(kControlCategoryMusicians)), hand);
}

} // namespace
