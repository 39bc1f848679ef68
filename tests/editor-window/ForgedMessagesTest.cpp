// Any program on the desktop can send the editor's window any message, the private ones from
// WM_APP up included, with parameters of its own making: numbers that mean nothing in this
// process, where the editor's own private messages carry pointers. Expected: such a message does
// nothing at all, and the editor goes on working. Sent from another thread here, which is as far
// from the window as another process is.
#include "CrashExit.h"
#include "EditorFixture.h"
#include "MessageLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using EditorFixture::EditorTest;

namespace
{

class ForgedMessages : public EditorTest
{
protected:
    static void SetUpTestSuite()
    {
        TestHost::exitOnUnhandledException();
        EditorTest::SetUpTestSuite();
    }
};

TEST_F(ForgedMessages, PrivateMessagesWithMadeUpParametersDoNothing)
{
    // Filled as a freed block of the poisoned heap is: a call or a delete through it crashes.
    std::vector<unsigned char> junk(4096, 0xDB);
    const auto forged = reinterpret_cast<LPARAM>(junk.data());
    const EditorFixture::Shown before = shown();
    const size_t dirty = dirtyCount();

    std::atomic<bool> done{false};
    std::thread outsider(
        [&]
        {
            for (UINT message = WM_APP; message < WM_APP + 64; ++message)
            {
                for (const WPARAM wParam : {WPARAM{0}, WPARAM{GetCurrentProcessId()}})
                {
                    SendMessageW(editor, message, wParam, forged);
                    PostMessageW(editor, message, wParam, forged);
                }
            }
            done = true;
        });
    // The sent messages wait for this thread to dispatch them.
    EXPECT_TRUE(TestHost::pumpMessagesUntil([&] { return done.load(); }, 60'000));
    outsider.join();
    TestHost::pumpMessages();

    ASSERT_TRUE(IsWindow(editor));
    EXPECT_EQ(shown().joke, before.joke);
    EXPECT_EQ(shown().punchline, before.punchline);
    EXPECT_EQ(dirtyCount(), dirty);
    clickControl(Jestomat::kControlDropJoke);
    EXPECT_NE(shown().joke, before.joke);
    EXPECT_EQ(dirtyCount(), dirty + 1);
}

} // namespace
