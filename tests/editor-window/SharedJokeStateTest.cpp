// The joke state changed under an open editor by something other than the editor itself: the
// host restoring a project (or an undo) through the controller, and a second view of the same
// controller. Expected: a restore shows at once, in full, restarts the auto-advance clock and is
// not reported back to the host as an edit; two views show the same face after any change in
// either, and their clocks run together.
#include "EditorFixture.h"
#include "MessageLoop.h"
#include "StateStreams.h"
#include "WindowCapture.h"
#include "WindowInput.h"
#include "jokes/JokeCatalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Steinberg;
using namespace Jestomat;
using EditorFixture::EditorTest;
using EditorFixture::Shown;

namespace
{

// English, musicians, joke 30 (one of theirs), punchline hidden, auto-advance every 15 s.
constexpr Shown kSaved{kLanguageEnglish, kCategoryMusicians, 30, false, 15};

// The saved fields in words, to compare and to print.
std::string describe(const Shown& s)
{
    return "language " + std::to_string(s.language) + ", category " + std::to_string(s.category) +
           ", joke " + std::to_string(s.joke) +
           (s.punchline ? ", punchline shown, " : ", punchline hidden, ") +
           std::to_string(s.seconds) + " s";
}

// Whether the whole client area waits to be repainted.
bool wholeClientPending(HWND window)
{
    RECT pending{}, client{};
    GetClientRect(window, &client);
    return GetUpdateRect(window, &pending, FALSE) && EqualRect(&pending, &client);
}

// Whether two windows show the same pixels.
bool samePicture(HWND a, HWND b)
{
    const auto first = TestHost::captureClientArea(a);
    const auto second = TestHost::captureClientArea(b);
    if (!first || !second || first->width() != second->width() ||
        first->height() != second->height())
        return false;
    const size_t bytes = static_cast<size_t>(first->stride()) * first->height();
    return std::memcmp(first->bits(), second->bits(), bytes) == 0;
}

class RestoreWhileOpen : public EditorTest, public ::testing::WithParamInterface<uint64_t>
{
protected:
    void restore(const Shown& state)
    {
        ASSERT_EQ(instance->loadControllerState(
                      TestHost::wordsLE({1, state.language, state.category, state.joke,
                                         state.punchline ? 1 : 0, state.seconds})),
                  kResultOk);
    }
};

TEST_P(RestoreWhileOpen, ShowsAtOnceRestartsTheClockAndIsNoEdit)
{
    // Open with auto-advance off for a while; the window's clock started when it opened.
    const uint64_t restoredAt = clock->now() + GetParam();
    clock->set(restoredAt);
    tick();
    paintNow();
    ASSERT_FALSE(TestHost::hasPendingRepaint(editor));

    restore(kSaved);
    EXPECT_TRUE(wholeClientPending(editor)) << "the restored state waits for a repaint";
    auto tickAt = [&](uint64_t sinceRestore)
    {
        clock->set(restoredAt + sinceRestore);
        tick();
    };
    for (uint64_t at : {100u, 200u, 300u})
        tickAt(at);
    EXPECT_EQ(describe(shown()), describe(kSaved)) << "the editor's clock undid the restore";
    EXPECT_EQ(dirtyCount(), 0u) << "a restore is no edit";

    // The interval runs from the restore.
    tickAt(2999);
    EXPECT_FALSE(shown().punchline);
    tickAt(3000);
    EXPECT_TRUE(shown().punchline);
    tickAt(14999);
    EXPECT_EQ(shown().joke, kSaved.joke);
    tickAt(15000);
    EXPECT_NE(shown().joke, kSaved.joke);
    EXPECT_EQ(dirtyCount(), 2u);
}

// Before the reveal would be due, and after the interval would have run.
INSTANTIATE_TEST_SUITE_P(OpenFor, RestoreWhileOpen, ::testing::Values(4500u, 15500u),
                         [](const ::testing::TestParamInfo<uint64_t>& info)
                         { return std::to_string(info.param) + "ms"; });

class TwoViews : public RestoreWhileOpen
{
protected:
    void SetUp() override
    {
        RestoreWhileOpen::SetUp();
        secondView = owned(instance->controller->createView(Vst::ViewType::kEditor));
        ASSERT_TRUE(secondView);
        ASSERT_NE(secondFrame.handle(), nullptr);
        // Beside the first frame, so that neither covers the other's pixels.
        SetWindowPos(secondFrame.handle(), nullptr, 960, 30, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_EQ(secondFrame.attach(*secondView), kResultOk);
        second = secondFrame.findChild(EditorFixture::kEditorClassName);
        ASSERT_NE(second, nullptr);
        TestHost::pumpMessages();
    }
    void TearDown() override
    {
        if (secondView)
            secondView->removed();
        secondView = nullptr;
        RestoreWhileOpen::TearDown();
    }

    // Paints both, then whether the other one had the change waiting and both look alike.
    void expectBothShowIt(HWND other)
    {
        EXPECT_TRUE(wholeClientPending(other)) << "the other view was not told";
        paintNow();
        UpdateWindow(second);
        EXPECT_TRUE(samePicture(editor, second));
    }

    TestHost::EditorFrame secondFrame;
    IPtr<IPlugView> secondView;
    HWND second = nullptr;
};

TEST_F(TwoViews, ShowTheSameFaceAfterAChangeInEitherAndKeepOneClock)
{
    restore(kSaved); // both clocks restart here
    const uint64_t start = clock->now();
    paintNow();
    UpdateWindow(second);
    ASSERT_TRUE(samePicture(editor, second));

    // Enter in the first view deals, 10 s into the interval.
    clock->set(start + 10000);
    TestHost::pressKey(editor, VK_RETURN);
    const int32_t dealt = shown().joke;
    EXPECT_NE(dealt, kSaved.joke);
    expectBothShowIt(second);

    // The second view's clock restarted with the deal: 5 s later it reveals, it does not deal.
    clock->set(start + 15000);
    SendMessageW(second, WM_TIMER, 1, 0);
    EXPECT_EQ(shown().joke, dealt);
    EXPECT_TRUE(shown().punchline);
    expectBothShowIt(editor);

    // The first view deals when the interval since the deal has run.
    clock->set(start + 25000);
    tick();
    EXPECT_NE(shown().joke, dealt);
    expectBothShowIt(second);
    EXPECT_EQ(dirtyCount(), 3u) << "one edit each, told by the view that made it";
}

} // namespace
