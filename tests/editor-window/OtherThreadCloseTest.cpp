// The host removes or releases the view on a thread other than the one that made its window,
// against the VST 3 threading rules. That thread cannot destroy the window. Expected: the window
// goes on its own thread as soon as that thread dispatches messages, what reaches the window
// until then finds nothing of the editor to act on, and no window, timer or GDI object stays
// behind. The same program also runs on a build of the plug-in whose heap poisons what it frees,
// where a message reaching a freed editor would crash.
#include "CrashExit.h"
#include "EditorFixture.h"
#include "GuiObjectCount.h"
#include "MessageLoop.h"
#include "WindowInput.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Steinberg;
using EditorFixture::EditorTest;

namespace
{

struct CloseCase
{
    const char* name;
    bool removed;       // removed() on the other thread before the release
    bool releasedThere; // the last reference let go on the other thread too
};

void PrintTo(const CloseCase& c, std::ostream* os)
{
    *os << c.name;
}

class OtherThreadClose : public EditorTest, public ::testing::WithParamInterface<CloseCase>
{
protected:
    static void SetUpTestSuite()
    {
        TestHost::exitOnUnhandledException();
        EditorTest::SetUpTestSuite();
    }
};

TEST_P(OtherThreadClose, TheWindowGoesOnItsOwnThreadAndNothingReachesTheEditorMeanwhile)
{
    const CloseCase& c = GetParam();
    clickControl(Jestomat::kControlAuto); // 15 s, so that a tick has work to do
    ASSERT_EQ(shown().seconds, 15);
    const int32_t joke = shown().joke;
    const size_t dirty = dirtyCount();
    TestHost::pumpMessages();
    const size_t gdiBefore = TestHost::gdiObjectCount();
    const size_t userBefore = TestHost::userObjectCount();

    std::thread host(
        [&]
        {
            if (c.removed)
            {
                EXPECT_EQ(view->removed(), kResultOk);
            }
            if (c.releasedThere)
                view = nullptr;
        });
    host.join();
    view = nullptr;

    // Before this thread dispatches anything: a due deal, a click and a paint find no editor.
    clock->advance(15'000);
    SendMessageW(editor, WM_TIMER, 1, 0);
    TestHost::click(editor, EditorFixture::controlCentre(Jestomat::kControlDropJoke));
    RedrawWindow(editor, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(shown().joke, joke);
    EXPECT_EQ(dirtyCount(), dirty);

    TestHost::pumpMessagesFor(300);
    EXPECT_FALSE(IsWindow(editor)) << "the window outlived its editor";
    EXPECT_EQ(frame->countChildren(EditorFixture::kEditorClassName), 0);
    EXPECT_EQ(TestHost::gdiObjectCount(), gdiBefore);
    EXPECT_EQ(TestHost::userObjectCount(), userBefore - 1)
        << "the editor window, and only it, went";
    EXPECT_EQ(shown().joke, joke);

    expectANewEditorWorks();
}

INSTANTIATE_TEST_SUITE_P(HostThread, OtherThreadClose,
                         ::testing::Values(CloseCase{"RemovedThere", true, false},
                                           CloseCase{"RemovedAndReleasedThere", true, true},
                                           CloseCase{"ReleasedThereWithoutRemoved", false, true}),
                         [](const ::testing::TestParamInfo<CloseCase>& info)
                         { return info.param.name; });

} // namespace
