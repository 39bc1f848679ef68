// The demo host's window around the real editor: sizes through the view's rule, both ways of
// resizing (the user's and the view's), and closing.
#include "HostedEditorFixture.h"

#include "MessageLoop.h"
#include "RecordingView.h"

namespace
{

using Steinberg::ViewRect;

class EditorHostWindowTest : public HostedEditorFixture
{
protected:
    void expectSizes(SIZE expected, const char* when)
    {
        const SIZE view = host->viewSize();
        EXPECT_EQ(view.cx, expected.cx) << when;
        EXPECT_EQ(view.cy, expected.cy) << when;
        const SIZE editor = clientSize(editorWindow());
        EXPECT_EQ(editor.cx, expected.cx) << when;
        EXPECT_EQ(editor.cy, expected.cy) << when;
        const SIZE client = clientSize(host->window());
        EXPECT_EQ(client.cx, expected.cx) << when;
        EXPECT_EQ(client.cy, expected.cy) << when;
    }

    // What the window adds around its client area.
    SIZE border() const
    {
        RECT outer;
        GetWindowRect(host->window(), &outer);
        const SIZE client = clientSize(host->window());
        return SIZE{outer.right - outer.left - client.cx, outer.bottom - outer.top - client.cy};
    }
};

TEST_F(EditorHostWindowTest, OpensAtTheViewsSizeWithTheEditorInside)
{
    ASSERT_NE(editorWindow(), nullptr);
    EXPECT_EQ(GetParent(editorWindow()), host->viewParent());
    EXPECT_TRUE(IsWindowVisible(host->window()));
    expectSizes(SIZE{880, 650}, "at first");
}

TEST_F(EditorHostWindowTest, UserResizingFollowsTheEditorsRule)
{
    struct Case
    {
        SIZE asked, expected;
    };
    const Case cases[] = {
        {{1000, 500}, {1000, 738}}, // the width decides the height
        {{500, 100}, {704, 520}},   // the smallest
        {{3000, 3000}, {1760, 1300}},
        {{880, 650}, {880, 650}},
    };
    for (const Case& c : cases)
    {
        host->dragClientTo(c.asked.cx, c.asked.cy);
        TestHost::pumpMessages();
        expectSizes(c.expected, "after a drag");
    }
}

// The scale factor goes to the editor before it is attached, as Steinberg's editorhost sends
// it, into a window made at the editor's size before: the editor asks for its scaled size.
TEST_F(EditorHostWindowTest, SendsTheScaleOfItsWindowsDisplay)
{
    ASSERT_TRUE(host->scaleSent());
    EXPECT_EQ(*host->scaleSent(), 1.0f) << "the build's Wine prefix has a display at 100 %";
}

class ScaledEditorHostWindowTest : public EditorHostWindowTest
{
protected:
    std::optional<float> scale() const override { return 1.5f; }
};

TEST_F(ScaledEditorHostWindowTest, OpensWithTheEditorAtTheScaleGivenAndItsSizeRule)
{
    ASSERT_TRUE(host->scaleSent());
    EXPECT_EQ(*host->scaleSent(), 1.5f);
    expectSizes(SIZE{1320, 975}, "at first");
    host->dragClientTo(500, 100);
    TestHost::pumpMessages();
    expectSizes(SIZE{1056, 780}, "after a drag below the smallest size at 1.5");
}

// With the caption and sizing border that a user drags.
class FramedEditorHostWindowTest : public EditorHostWindowTest
{
protected:
    DemoHost::EditorHostWindow::Frame frame() const override
    {
        return DemoHost::EditorHostWindow::Frame::Resizable;
    }
};

TEST_F(FramedEditorHostWindowTest, DraggingTheFrameIsConstrainedAsItHappens)
{
    expectSizes(SIZE{880, 650}, "at first, inside the frame");
    const SIZE frame = border();
    ASSERT_GT(frame.cy, 0) << "a caption at least";
    RECT bounds{10, 20, 10 + 1200 + frame.cx, 20 + 200 + frame.cy};
    SendMessageW(host->window(), WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(&bounds));
    EXPECT_EQ(bounds.left, 10);
    EXPECT_EQ(bounds.top, 20);
    EXPECT_EQ(bounds.right - bounds.left, 1200 + frame.cx);
    EXPECT_EQ(bounds.bottom - bounds.top, 886 + frame.cy);

    MINMAXINFO limits{};
    SendMessageW(host->window(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
    EXPECT_EQ(limits.ptMinTrackSize.x, 704 + frame.cx);
    EXPECT_EQ(limits.ptMinTrackSize.y, 520 + frame.cy);
    EXPECT_EQ(limits.ptMaxTrackSize.x, 1760 + frame.cx);
    EXPECT_EQ(limits.ptMaxTrackSize.y, 1300 + frame.cy);

    // The program resizing the framed window: the frame stays around the size the editor takes.
    host->dragClientTo(1000, 100);
    TestHost::pumpMessages();
    expectSizes(SIZE{1000, 738}, "after a drag inside the frame");
}

TEST_F(EditorHostWindowTest, TheViewCanAskForANewSize)
{
    ViewRect wanted(0, 0, 1100, 812);
    EXPECT_EQ(host->resizeView(view, &wanted), Steinberg::kResultTrue);
    TestHost::pumpMessages();
    expectSizes(SIZE{1100, 812}, "after resizeView");

    ViewRect other(0, 0, 900, 664);
    EXPECT_EQ(host->resizeView(nullptr, &other), Steinberg::kInvalidArgument);
    EXPECT_EQ(host->resizeView(view, nullptr), Steinberg::kInvalidArgument);
    expectSizes(SIZE{1100, 812}, "after refused requests");
}

// The view hears of each new size once, the one it got; and it leaves its parent while the
// parent is still there, whether the user closes the window or the host drops it.
class EditorHostProtocolTest : public HostedEditorFixture
{
protected:
    void SetUp() override
    {
        HostedEditorFixture::SetUp();
        host.reset(); // the fixture's window; these tests open their own around the recorder
        recorder = std::make_unique<RecordingView>(*view);
        std::string error;
        host = DemoHost::EditorHostWindow::open(*recorder, L"recorded", frame(), error);
        ASSERT_TRUE(host) << error;
    }
    void TearDown() override
    {
        host.reset();
        recorder.reset();
        HostedEditorFixture::TearDown();
    }

    std::unique_ptr<RecordingView> recorder;
};

TEST_F(EditorHostProtocolTest, OnSizeOncePerChangeWithTheSizeGot)
{
    host->dragClientTo(1000, 100);
    TestHost::pumpMessages();
    ViewRect wanted(0, 0, 1200, 886);
    host->resizeView(recorder.get(), &wanted);
    host->dragClientTo(1200, 886); // no change, no call
    TestHost::pumpMessages();

    ASSERT_EQ(recorder->onSizeCalls.size(), 2u);
    EXPECT_EQ(recorder->onSizeCalls[0].getWidth(), 1000);
    EXPECT_EQ(recorder->onSizeCalls[0].getHeight(), 738);
    EXPECT_EQ(recorder->onSizeCalls[1].getWidth(), 1200);
    EXPECT_EQ(recorder->onSizeCalls[1].getHeight(), 886);
}

TEST_F(EditorHostProtocolTest, UserClosingRemovesTheViewFirst)
{
    SendMessageW(host->window(), WM_CLOSE, 0, 0);
    TestHost::pumpMessages();
    EXPECT_FALSE(host->isOpen());
    EXPECT_EQ(recorder->removals, 1);
    EXPECT_TRUE(recorder->parentAliveAtRemoval);
    host.reset();
    EXPECT_EQ(recorder->removals, 1) << "removed once only";

    // Removed as after any removal: the view attaches to a new window.
    std::string error;
    host = DemoHost::EditorHostWindow::open(*recorder, L"again", frame(), error);
    ASSERT_TRUE(host) << error;
    EXPECT_NE(editorWindow(), nullptr);
}

TEST_F(EditorHostProtocolTest, DroppingTheWindowRemovesTheViewFirst)
{
    const HWND editor = editorWindow();
    host.reset();
    EXPECT_EQ(recorder->removals, 1);
    EXPECT_TRUE(recorder->parentAliveAtRemoval);
    EXPECT_FALSE(IsWindow(editor));
}

TEST_F(EditorHostProtocolTest, WindowDestroyedFromOutsideStillRemovesTheViewFirst)
{
    DestroyWindow(host->window());
    EXPECT_FALSE(host->isOpen());
    EXPECT_EQ(recorder->removals, 1);
    EXPECT_TRUE(recorder->parentAliveAtRemoval);
}

} // namespace
