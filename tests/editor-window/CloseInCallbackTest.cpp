// The host closes the editor from inside one of the editor's own calls. Every action ends by
// telling the host that the project changed (setDirty), and a host may remove and release the
// view from there, as from any callback. Expected, for a click, Enter, a deal of auto-advance and
// a screen reader's default action: the action completes without touching the editor that went,
// the host goes on dispatching messages, and no window, timer or GDI object stays behind. The
// same program also runs on a build of the plug-in whose heap poisons what it frees, where
// reading the gone editor would crash.
#include "CrashExit.h"
#include "GuiObjectCount.h"
#include "WindowInput.h"
#include "MessageLoop.h"
#include "ScreenReader.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace ScreenReader;

namespace
{

// A host's component handler that closes the editor the first time it hears of a change.
class ClosingHandler : public TestHost::ComponentHandler
{
public:
    // The view to remove and release, or null while disarmed.
    IPtr<IPlugView>* closing = nullptr;
    int closedInside = 0;

    tresult PLUGIN_API setDirty(TBool state) override
    {
        ComponentHandler::setDirty(state);
        if (closing && *closing)
        {
            (*closing)->removed();
            *closing = nullptr; // the last reference: the view goes now, inside its own call
            closing = nullptr;
            ++closedInside;
        }
        return kResultOk;
    }
};

enum class Action
{
    Click,
    Enter,
    AutoAdvanceDeal,
    ReaderDefaultAction,
};

struct CloseCase
{
    const char* name;
    Action action;
};

class CloseInCallback : public ReaderTest, public ::testing::WithParamInterface<CloseCase>
{
protected:
    static void SetUpTestSuite()
    {
        TestHost::exitOnUnhandledException();
        ReaderTest::SetUpTestSuite();
    }

    void SetUp() override
    {
        ReaderTest::SetUp();
        ASSERT_EQ(instance->controller->setComponentHandler(&handler), kResultOk);
    }

    ClosingHandler handler;
};

TEST_P(CloseInCallback, TheActionCompletesAndNothingOfTheEditorStays)
{
    // The system makes objects of its own the first time the pointer is over a control (the hand
    // cursor) and at the first click (focus); a click beside the controls does nothing else.
    TestHost::moveMouse(editor, EditorFixture::controlCentre(Jestomat::kControlDropJoke));
    clickAt(EditorFixture::kOffControls);

    AccessibleRef reader;
    switch (GetParam().action)
    {
    case Action::Enter:
        clickControl(Jestomat::kControlDropJoke); // what Enter repeats, while the handler records
        break;
    case Action::AutoAdvanceDeal:
        clickControl(Jestomat::kControlAuto); // 15 s, while the handler only records
        ASSERT_EQ(shown().seconds, 15);
        break;
    case Action::ReaderDefaultAction:
        reader = clientObject();
        ASSERT_TRUE(reader);
        break;
    default:
        break;
    }
    const int32_t jokeBefore = shown().joke;
    TestHost::pumpMessages();
    const size_t gdiBefore = TestHost::gdiObjectCount();
    const size_t userBefore = TestHost::userObjectCount();

    handler.closing = &view;
    switch (GetParam().action)
    {
    case Action::Click:
        clickControl(Jestomat::kControlDropJoke);
        break;
    case Action::Enter:
        pressEnter();
        break;
    case Action::AutoAdvanceDeal:
        clock->advance(15'000);
        tick();
        break;
    case Action::ReaderDefaultAction:
        EXPECT_EQ(reader->accDoDefaultAction(childVariant(kDropJokeChild)), S_OK);
        break;
    }
    ASSERT_EQ(handler.closedInside, 1) << "the action did not reach the host";
    EXPECT_FALSE(view);

    // The host's loop goes on: nothing of the editor arrives any more.
    TestHost::pumpMessagesFor(300);
    EXPECT_FALSE(IsWindow(editor));
    EXPECT_EQ(frame->countChildren(EditorFixture::kEditorClassName), 0);
    EXPECT_EQ(TestHost::gdiObjectCount(), gdiBefore);
    EXPECT_EQ(TestHost::userObjectCount(), userBefore - 1)
        << "the editor window, and only it, went";
    // The deal happened, and the joke state, which the controller keeps, holds it.
    EXPECT_NE(shown().joke, jokeBefore);
    if (reader)
    {
        // A reader that still holds the object finds it cut off.
        LONG count = 0;
        EXPECT_EQ(reader->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
    }

    expectANewEditorWorks();
}

INSTANTIATE_TEST_SUITE_P(
    HostClosesTheView, CloseInCallback,
    ::testing::Values(CloseCase{"Click", Action::Click}, CloseCase{"Enter", Action::Enter},
                      CloseCase{"AutoAdvanceDeal", Action::AutoAdvanceDeal},
                      CloseCase{"ReaderDefaultAction", Action::ReaderDefaultAction}),
    [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

} // namespace
