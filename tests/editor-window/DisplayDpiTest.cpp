// The editor in a host that sends no scale factor: the view takes the DPI of the host's window,
// as Windows' display settings give it, when it is attached and when the window tells it that
// the display changed; a factor from the host wins. The display's DPI is the Wine prefix's: 96
// in the build's own prefix, and what JESTOMAT_DISPLAY_DPI says in a prefix made for another
// (scripts/wine-at-dpi.sh). Wine makes every process per-monitor aware, and its threads
// can make windows that are not, which Windows stretches and which read 96.
#include "EditorFixture.h"
#include "MessageLoop.h"
#include "RecordingFrame.h"

#include "pluginterfaces/gui/iplugviewcontentscalesupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace Steinberg;
using EditorFixture::Extent;
using EditorFixture::RecordingFrame;

namespace
{

UINT displayDpi()
{
    const char* given = std::getenv("JESTOMAT_DISPLAY_DPI");
    return given ? static_cast<UINT>(std::atoi(given)) : 96;
}

// The editor's size at the display's scale: 1320 x 975 at 144 DPI.
Extent scaledDefault()
{
    return displayDpi() == 144 ? Extent{1320, 975} : Extent{880, 650};
}

// The thread works as a DPI-unaware host's does while the object lives: its windows are the ones
// that Windows stretches.
class UnawareHostThread
{
public:
    UnawareHostThread() : previous(SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_UNAWARE)) {}
    ~UnawareHostThread()
    {
        if (previous)
            SetThreadDpiAwarenessContext(previous);
    }
    UnawareHostThread(const UnawareHostThread&) = delete;
    UnawareHostThread& operator=(const UnawareHostThread&) = delete;

    bool active() const { return previous != nullptr; }

private:
    DPI_AWARENESS_CONTEXT previous;
};

class DisplayDpi : public EditorFixture::ModuleSuite
{
protected:
    void SetUp() override
    {
        instance = makeInstance();
        ASSERT_TRUE(instance);
    }
    void TearDown() override
    {
        for (IPtr<IPlugView>& view : views)
        {
            view->removed();
            view->setFrame(nullptr);
        }
        views.clear();
        frames.clear();
        instance.reset();
        TestHost::pumpMessages();
    }

    IPlugView& newView()
    {
        views.push_back(owned(instance->controller->createView(Vst::ViewType::kEditor)));
        EXPECT_TRUE(views.back());
        return *views.back();
    }
    // Lives until the views are gone.
    RecordingFrame& newFrame(HWND window)
    {
        frames.push_back(std::make_unique<RecordingFrame>(window));
        return *frames.back();
    }
    static HWND editorIn(const TestHost::EditorFrame& host)
    {
        return host.findChild(EditorFixture::kEditorClassName);
    }

    std::unique_ptr<TestHost::PluginInstance> instance;
    std::vector<std::unique_ptr<RecordingFrame>> frames;
    std::vector<IPtr<IPlugView>> views;
};

TEST_F(DisplayDpi, AViewWithNoFactorFromTheHostTakesTheDisplaysScaleUntilTheHostSendsOne)
{
    TestHost::EditorFrame host;
    ASSERT_EQ(GetDpiForWindow(host.handle()), displayDpi()) << "the prefix's display";
    RecordingFrame& frame = newFrame(host.handle());
    IPlugView& view = newView();
    ASSERT_EQ(view.setFrame(&frame), kResultOk);
    ASSERT_EQ(host.attach(view), kResultOk);
    const HWND editor = editorIn(host);
    ASSERT_NE(editor, nullptr);
    const std::vector<Extent> atAttaching =
        displayDpi() == 96 ? std::vector<Extent>{} : std::vector<Extent>{scaledDefault()};
    EXPECT_EQ(EditorFixture::extentsOf(frame.requests), atAttaching);
    EXPECT_EQ(EditorFixture::viewExtent(view), scaledDefault());
    EXPECT_EQ(EditorFixture::clientExtent(editor), scaledDefault());

    // The host's factor wins, also over a later display change.
    FUnknownPtr<IPlugViewContentScaleSupport> scaling(&view);
    ASSERT_TRUE(scaling);
    ASSERT_EQ(scaling->setContentScaleFactor(1.0f), kResultTrue);
    SendMessageW(editor, WM_DPICHANGED_AFTERPARENT, 0, 0);
    TestHost::pumpMessages();
    std::vector<Extent> all = atAttaching;
    if (displayDpi() != 96)
        all.push_back(Extent{880, 650});
    EXPECT_EQ(EditorFixture::extentsOf(frame.requests), all);
    EXPECT_EQ(EditorFixture::viewExtent(view), (Extent{880, 650}));
    EXPECT_EQ(EditorFixture::clientExtent(editor), (Extent{880, 650}));
}

TEST_F(DisplayDpi, WithoutAFrameTheViewAttachesAtTheDisplaysScale)
{
    TestHost::EditorFrame host(1400, 1000);
    IPlugView& view = newView();
    ASSERT_EQ(host.attach(view), kResultOk);
    EXPECT_EQ(EditorFixture::viewExtent(view), scaledDefault());
    EXPECT_EQ(EditorFixture::clientExtent(editorIn(host)), scaledDefault());
}

// A host whose window Windows stretches: the editor stays at 100 %, and takes the display's
// scale when the host moves it into a window that Windows does not stretch and it hears of the
// change (Wine sends no WM_DPICHANGED_AFTERPARENT, so the test does). A view opened afterwards
// starts at that scale, which it read itself: it reads the DPI again where it is attached.
TEST_F(DisplayDpi, AStretchedWindowReadsNoScaleAndTheEditorFollowsItsWindowsDisplay)
{
    std::unique_ptr<TestHost::EditorFrame> stretched;
    RecordingFrame& frame = newFrame(nullptr);
    IPlugView& view = newView();
    HWND editor = nullptr;
    {
        const UnawareHostThread unaware;
        ASSERT_TRUE(unaware.active());
        stretched = std::make_unique<TestHost::EditorFrame>();
        ASSERT_EQ(GetDpiForWindow(stretched->handle()), 96u);
        frame.resizes(stretched->handle());
        ASSERT_EQ(view.setFrame(&frame), kResultOk);
        ASSERT_EQ(stretched->attach(view), kResultOk);
        editor = editorIn(*stretched);
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(frame.requests.empty());
        EXPECT_EQ(EditorFixture::viewExtent(view), (Extent{880, 650}));
        EXPECT_EQ(EditorFixture::clientExtent(editor), (Extent{880, 650}));
    }

    TestHost::EditorFrame sharp;
    ASSERT_EQ(GetDpiForWindow(sharp.handle()), displayDpi());
    SetParent(editor, sharp.handle());
    frame.resizes(sharp.handle());
    SendMessageW(editor, WM_DPICHANGED_AFTERPARENT, 0, 0);
    TestHost::pumpMessages();
    const std::vector<Extent> afterMoving =
        displayDpi() == 96 ? std::vector<Extent>{} : std::vector<Extent>{scaledDefault()};
    EXPECT_EQ(EditorFixture::extentsOf(frame.requests), afterMoving);
    EXPECT_EQ(EditorFixture::viewExtent(view), scaledDefault());
    EXPECT_EQ(EditorFixture::clientExtent(editor), scaledDefault());

    IPlugView& reopened = newView();
    EXPECT_EQ(EditorFixture::viewExtent(reopened), scaledDefault()) << "before attaching";
    const UnawareHostThread unaware;
    TestHost::EditorFrame another;
    ASSERT_EQ(another.attach(reopened), kResultOk);
    EXPECT_EQ(EditorFixture::viewExtent(reopened), (Extent{880, 650}));
    EXPECT_EQ(EditorFixture::clientExtent(editorIn(another)), (Extent{880, 650}));
}

} // namespace
