#include "EditorFixture.h"

#include "MessageLoop.h"
#include "StateStreams.h"
#include "WindowInput.h"
#include "module/PluginIds.h"
#include "module/WindowClassName.h"

#include <algorithm>

using namespace Steinberg;

namespace EditorFixture
{

const wchar_t kEditorClassName[] = JESTOMAT_WINDOW_CLASS_NAME;

TestHost::FakeTickClock* ModuleSuite::clock = nullptr;

POINT controlCentre(Jestomat::ControlId control, int clientWidth, int clientHeight)
{
    const RECT& rect = Jestomat::kControlTable[control];
    return POINT{(rect.left + rect.right) / 2 * clientWidth / Jestomat::kCanvasWidth,
                 (rect.top + rect.bottom) / 2 * clientHeight / Jestomat::kCanvasHeight};
}

POINT controlFillPoint(Jestomat::ControlId control)
{
    const RECT& rect = Jestomat::kControlTable[control];
    return POINT{rect.left + 8, (rect.top + rect.bottom) / 2};
}

void ModuleSuite::SetUpTestSuite()
{
    BundleSuite::SetUpTestSuite();
    ASSERT_NE(module, nullptr);
    clock = new TestHost::FakeTickClock(module->library(), 1'000'000);
    ASSERT_TRUE(clock->installed()) << "the plug-in imports no GetTickCount64";
    // Away from every test window, so the system's mouse tracking stays out of the tests.
    TestHost::parkPointer();
}

void ModuleSuite::TearDownTestSuite()
{
    delete clock;
    clock = nullptr;
    BundleSuite::TearDownTestSuite();
}

void EditorTest::SetUp()
{
    instance = makeInstance();
    ASSERT_TRUE(instance);
    view = owned(instance->controller->createView(Vst::ViewType::kEditor));
    ASSERT_TRUE(view);
    frame = std::make_unique<TestHost::EditorFrame>();
    ASSERT_NE(frame->handle(), nullptr);
    ASSERT_EQ(frame->attach(*view), kResultOk);
    editor = frame->findChild(kEditorClassName);
    ASSERT_NE(editor, nullptr);
    TestHost::pumpMessages();
}

void EditorTest::TearDown()
{
    if (view)
        view->removed();
    view = nullptr;
    frame.reset();
    instance.reset();
    TestHost::pumpMessages();
    TestHost::parkPointer();
}

Shown EditorTest::shown() const
{
    const TestHost::Bytes bytes = instance->saveControllerState();
    EXPECT_EQ(bytes.size(), 24u);
    auto word = [&](size_t index)
    {
        int32_t value = 0;
        for (size_t b = 0; b < 4 && index * 4 + b < bytes.size(); ++b)
            value |= static_cast<int32_t>(static_cast<uint32_t>(bytes[index * 4 + b]) << (8 * b));
        return value;
    };
    return Shown{word(1), word(2), word(3), word(4) != 0, word(5)};
}

bool EditorTest::allDirtyCallsTrue() const
{
    const auto& calls = instance->handler.dirtyCalls;
    return std::all_of(calls.begin(), calls.end(), [](bool state) { return state; });
}

void EditorTest::clickControl(Jestomat::ControlId control)
{
    clickAt(controlCentre(control));
}

void EditorTest::clickAt(POINT client)
{
    TestHost::click(editor, client);
    TestHost::pumpMessages();
}

void EditorTest::pressEnter(bool repeated)
{
    TestHost::pressKey(editor, VK_RETURN, repeated);
    TestHost::pumpMessages();
}

void EditorTest::tick()
{
    SendMessageW(editor, WM_TIMER, 1, 0);
}

void EditorTest::paintNow()
{
    TestHost::pumpMessages();
    UpdateWindow(editor);
}

void EditorTest::expectANewEditorWorks()
{
    view = owned(instance->controller->createView(Vst::ViewType::kEditor));
    ASSERT_TRUE(view);
    ASSERT_EQ(frame->attach(*view), kResultOk);
    editor = frame->findChild(kEditorClassName);
    ASSERT_NE(editor, nullptr);
    clickControl(Jestomat::kControlPunchline);
    EXPECT_TRUE(shown().punchline);
}

} // namespace EditorFixture
