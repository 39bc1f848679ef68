// Auto-advance against the module's clock, which the tests move by hand: the punchline after
// 3 seconds, the next joke after the interval, the host told once per change, and nothing at
// all while auto-advance is off or the editor is closed.
#include "EditorFixture.h"
#include "MessageLoop.h"
#include "WindowCapture.h"
#include "WindowInput.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Jestomat;
using EditorFixture::EditorTest;
using EditorFixture::Shown;

namespace
{

class AutoAdvance : public EditorTest
{
protected:
    // Turns auto-advance on at 15 seconds; the clock restarts now.
    void startFifteenSeconds()
    {
        clickControl(kControlAuto);
        ASSERT_EQ(shown().seconds, 15);
        start = clock->now();
    }
    void tickAt(uint64_t millisecondsSinceStart)
    {
        clock->set(start + millisecondsSinceStart);
        tick();
    }
    uint64_t start = 0;
};

TEST_F(AutoAdvance, RevealsAfterThreeSecondsAndDealsWhenTheIntervalHasRun)
{
    startFifteenSeconds();
    const int32_t first = shown().joke;
    ASSERT_EQ(dirtyCount(), 1u);

    tickAt(2999);
    EXPECT_FALSE(shown().punchline);
    EXPECT_EQ(dirtyCount(), 1u);
    tickAt(3000);
    EXPECT_TRUE(shown().punchline);
    EXPECT_EQ(dirtyCount(), 2u);
    // Later ticks only move the progress bar: the host hears nothing more.
    for (uint64_t at : {3100u, 9000u, 14999u})
        tickAt(at);
    EXPECT_EQ(shown().joke, first);
    EXPECT_EQ(dirtyCount(), 2u);

    tickAt(15000);
    const Shown dealt = shown();
    EXPECT_NE(dealt.joke, first);
    EXPECT_FALSE(dealt.punchline);
    EXPECT_EQ(dirtyCount(), 3u);
    // The clock started again with the new joke.
    tickAt(15000 + 2999);
    EXPECT_FALSE(shown().punchline);
    tickAt(15000 + 3000);
    EXPECT_TRUE(shown().punchline);
    EXPECT_EQ(dirtyCount(), 4u);
    EXPECT_TRUE(allDirtyCallsTrue());
}

TEST_F(AutoAdvance, APunchlineRevealedByHandLeavesOnlyTheDeal)
{
    startFifteenSeconds();
    clickControl(kControlPunchline);
    const int32_t first = shown().joke;
    for (uint64_t at : {2000u, 3000u, 8000u, 14999u})
        tickAt(at);
    EXPECT_EQ(dirtyCount(), 2u);
    tickAt(15000);
    EXPECT_NE(shown().joke, first);
    EXPECT_EQ(dirtyCount(), 3u);
}

TEST_F(AutoAdvance, ControlsThatDealRestartTheClockAndOthersDoNot)
{
    startFifteenSeconds();
    clock->set(start + 10000);
    clickControl(kControlDropJoke); // restarts
    const int32_t dealt = shown().joke;
    tickAt(10000 + 14999);
    EXPECT_EQ(shown().joke, dealt);
    clickControl(kControlLanguage); // leaves it running
    tickAt(10000 + 15000);
    EXPECT_NE(shown().joke, dealt);
}

TEST_F(AutoAdvance, WhileOffTicksNeitherRepaintNorTellTheHost)
{
    const Shown before = shown();
    paintNow();
    clock->advance(120000);
    tick();
    EXPECT_FALSE(TestHost::hasPendingRepaint(editor));
    EXPECT_EQ(shown().joke, before.joke);
    EXPECT_FALSE(shown().punchline);
    EXPECT_EQ(dirtyCount(), 0u);

    // On, a tick that changes nothing repaints the progress bar only.
    startFifteenSeconds();
    paintNow();
    tickAt(1000);
    EXPECT_TRUE(TestHost::hasPendingRepaint(editor));
    EXPECT_EQ(dirtyCount(), 1u);
}

TEST_F(AutoAdvance, NothingAdvancesWhileTheEditorIsClosedAndReopeningRestartsTheClock)
{
    startFifteenSeconds();
    const Shown before = shown();
    ASSERT_EQ(view->removed(), kResultOk);
    clock->advance(60000);
    TestHost::pumpMessagesFor(300);
    EXPECT_EQ(shown().joke, before.joke);
    EXPECT_FALSE(shown().punchline);
    EXPECT_EQ(dirtyCount(), 1u);

    ASSERT_EQ(frame->attach(*view), kResultOk);
    editor = frame->findChild(EditorFixture::kEditorClassName);
    ASSERT_NE(editor, nullptr);
    start = clock->now();
    tickAt(2999);
    EXPECT_FALSE(shown().punchline);
    tickAt(3000);
    EXPECT_TRUE(shown().punchline);
    EXPECT_EQ(shown().joke, before.joke);
    EXPECT_EQ(dirtyCount(), 2u);
}

TEST_F(AutoAdvance, TheWindowsOwnTimerDrivesIt)
{
    startFifteenSeconds();
    clock->set(start + 3000);
    // No tick sent by hand: timer 1 delivers one every 100 ms.
    EXPECT_TRUE(TestHost::pumpMessagesUntil([&] { return shown().punchline; },
                                            TestHost::kPatientWaitMilliseconds));
    EXPECT_EQ(dirtyCount(), 2u);
}

TEST_F(AutoAdvance, TheProgressBarShowsThePartOfTheIntervalThatHasRun)
{
    // 60 seconds, half of them run: the bar ends at 54 + 385 = 439 on the canvas.
    for (int press = 0; press < 3; ++press)
        clickControl(kControlAuto);
    ASSERT_EQ(shown().seconds, 60);
    clock->advance(30000);
    InvalidateRect(editor, nullptr, FALSE);
    paintNow();
    const auto pixels = TestHost::captureClientArea(editor);
    ASSERT_TRUE(pixels);
    const COLORREF highlight = RGB(77, 212, 214);
    const COLORREF card = RGB(7, 12, 18);
    EXPECT_EQ(pixels->pixel(56, 448), highlight);
    EXPECT_EQ(pixels->pixel(437, 448), highlight);
    EXPECT_EQ(pixels->pixel(441, 448), card);
    EXPECT_EQ(pixels->pixel(800, 448), card);
}

} // namespace
