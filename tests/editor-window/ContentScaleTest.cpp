// The editor at a display scale that the host sends through IPlugViewContentScaleSupport: the
// factors it takes, its sizes and size rule at each, the sizes it asks of the host's frame and
// how the host may answer, the user's size across scales, the face and the clicks at 1.5, and a
// reopened view.
#include "EditorFixture.h"
#include "MessageLoop.h"
#include "RecordingFrame.h"
#include "WindowCapture.h"
#include "WindowInput.h"
#include "editor/Palette.h"

#include "pluginterfaces/gui/iplugviewcontentscalesupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Steinberg;
using namespace Jestomat;
using EditorFixture::Extent;
using EditorFixture::RecordingFrame;

namespace
{

using ContentScale = EditorFixture::ModuleSuite;

Extent constrained(IPlugView& view, int width, int height)
{
    ViewRect rect(0, 0, width, height);
    EXPECT_EQ(view.checkSizeConstraint(&rect), kResultOk);
    return EditorFixture::extentOf(rect);
}

TEST_F(ContentScale, TheViewTakesFactorsThatAreFiniteAndPositive)
{
    auto instance = makeInstance();
    ASSERT_TRUE(instance);
    IPtr<IPlugView> view = owned(instance->controller->createView("editor"));
    ASSERT_TRUE(view);
    FUnknownPtr<IPlugViewContentScaleSupport> scaling(view);
    ASSERT_TRUE(scaling) << "queryInterface gives no IPlugViewContentScaleSupport";

    const float refused[] = {0.0f,
                             -1.0f,
                             -0.0f,
                             std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity()};
    for (const float factor : refused)
    {
        EXPECT_EQ(scaling->setContentScaleFactor(factor), kResultFalse) << factor;
        EXPECT_EQ(EditorFixture::viewExtent(*view), (Extent{880, 650})) << "after " << factor;
    }
    // Far outside what displays have: held at 4 and at 0.5.
    EXPECT_EQ(scaling->setContentScaleFactor(100.0f), kResultTrue);
    EXPECT_EQ(EditorFixture::viewExtent(*view), (Extent{3520, 2600}));
    EXPECT_EQ(scaling->setContentScaleFactor(0.01f), kResultTrue);
    EXPECT_EQ(EditorFixture::viewExtent(*view), (Extent{440, 325}));
}

TEST_F(ContentScale, BeforeAttachingGetSizeAndTheSizeRuleFollowTheFactor)
{
    struct Case
    {
        float factor;
        Extent size, tooSmall, tooLarge, inRange;
    };
    // The too small request is 100 wide, the too large 100000, the one in range 1500.
    const Case cases[] = {
        {1.0f, {880, 650}, {704, 520}, {1760, 1300}, {1500, 1107}},
        {1.25f, {1100, 812}, {880, 650}, {2200, 1625}, {1500, 1107}},
        {1.5f, {1320, 975}, {1056, 780}, {2640, 1950}, {1500, 1107}},
        {2.0f, {1760, 1300}, {1408, 1040}, {3520, 2600}, {1500, 1107}},
    };
    auto instance = makeInstance();
    ASSERT_TRUE(instance);
    IPtr<IPlugView> view = owned(instance->controller->createView("editor"));
    ASSERT_TRUE(view);
    FUnknownPtr<IPlugViewContentScaleSupport> scaling(view);
    ASSERT_TRUE(scaling);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "factor " << c.factor);
        EXPECT_EQ(scaling->setContentScaleFactor(c.factor), kResultTrue);
        EXPECT_EQ(EditorFixture::viewExtent(*view), c.size);
        EXPECT_EQ(constrained(*view, 100, 100), c.tooSmall);
        EXPECT_EQ(constrained(*view, 100000, 5), c.tooLarge);
        EXPECT_EQ(constrained(*view, 1500, 0), c.inRange);
        EXPECT_EQ(constrained(*view, c.size.width, 1), c.size);
    }
    // A factor within 0.01 of the present one is the same scale: 1.505 would be 1324 wide.
    ASSERT_EQ(scaling->setContentScaleFactor(1.5f), kResultTrue);
    EXPECT_EQ(scaling->setContentScaleFactor(1.505f), kResultTrue);
    EXPECT_EQ(EditorFixture::viewExtent(*view), (Extent{1320, 975}));
}

// The view attached to a host window with a frame that answers resizeView.
class ScaledEditorTest : public EditorFixture::EditorTest
{
protected:
    void SetUp() override {} // each test opens the view its own way

    // A new view in a host window of the given size, with a frame that answers as given. A
    // factor, if given, is sent before the frame is set and the view attached, in the order of
    // Steinberg's editorhost, which makes its window at the size the view had before.
    void open(RecordingFrame::Answer answer, Extent window = {880, 650}, float factorFirst = 0)
    {
        if (!instance)
            instance = makeInstance();
        ASSERT_TRUE(instance);
        view = owned(instance->controller->createView(Vst::ViewType::kEditor));
        ASSERT_TRUE(view);
        scaling = FUnknownPtr<IPlugViewContentScaleSupport>(view);
        ASSERT_TRUE(scaling) << "queryInterface gives no IPlugViewContentScaleSupport";
        frame = std::make_unique<TestHost::EditorFrame>(window.width, window.height);
        hostFrame = std::make_unique<RecordingFrame>(frame->handle(), answer);
        if (factorFirst > 0)
        {
            ASSERT_EQ(scaling->setContentScaleFactor(factorFirst), kResultTrue);
        }
        ASSERT_EQ(view->setFrame(hostFrame.get()), kResultOk);
        ASSERT_EQ(frame->attach(*view), kResultOk);
        editor = frame->findChild(EditorFixture::kEditorClassName);
        ASSERT_NE(editor, nullptr);
        TestHost::pumpMessages();
    }
    void close()
    {
        view->removed();
        view->setFrame(nullptr);
        view = nullptr;
        scaling = nullptr;
        frame.reset();
    }
    void TearDown() override
    {
        if (view)
            view->setFrame(nullptr);
        EditorTest::TearDown();
    }

    std::vector<Extent> requests() const { return EditorFixture::extentsOf(hostFrame->requests); }
    // What the view, its window and the host's window measure, which must agree.
    void expectSize(Extent expected)
    {
        EXPECT_EQ(EditorFixture::viewExtent(*view), expected) << "getSize";
        EXPECT_EQ(EditorFixture::clientExtent(editor), expected) << "the editor's window";
        EXPECT_EQ(EditorFixture::clientExtent(frame->handle()), expected) << "the host's window";
    }

    FUnknownPtr<IPlugViewContentScaleSupport> scaling;
    std::unique_ptr<RecordingFrame> hostFrame;
};

using Answer = RecordingFrame::Answer;

TEST_F(ScaledEditorTest, AFactorWhileAttachedAsksTheFrameOnceForTheScaledSize)
{
    ASSERT_NO_FATAL_FAILURE(open(Answer::AtOnce));
    EXPECT_TRUE(requests().empty()) << "at 100 % nothing is asked";
    struct Step
    {
        float factor;
        std::vector<Extent> requests; // all so far
    };
    const Step steps[] = {
        {1.5f, {{1320, 975}}},
        {1.5f, {{1320, 975}}}, // the same factor again
        {1.503f, {{1320, 975}}},
        {2.0f, {{1320, 975}, {1760, 1300}}},
        {1.0f, {{1320, 975}, {1760, 1300}, {880, 650}}},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(testing::Message() << "factor " << step.factor);
        EXPECT_EQ(scaling->setContentScaleFactor(step.factor), kResultTrue);
        TestHost::pumpMessages();
        EXPECT_EQ(requests(), step.requests);
        expectSize(step.requests.back());
    }
}

TEST_F(ScaledEditorTest, UntilTheHostAnswersTheViewKeepsItsSizeAndItTakesTheHostsRounding)
{
    ASSERT_NO_FATAL_FAILURE(open(Answer::Later));
    ASSERT_EQ(scaling->setContentScaleFactor(1.5f), kResultTrue);
    EXPECT_EQ(requests(), (std::vector<Extent>{{1320, 975}}));
    EXPECT_EQ(EditorFixture::viewExtent(*view), (Extent{880, 650})) << "getSize before onSize";
    EXPECT_EQ(EditorFixture::clientExtent(editor), (Extent{880, 650}));

    // The host answers later, a pixel off.
    ViewRect answered(0, 0, 1321, 975);
    ASSERT_EQ(view->onSize(&answered), kResultOk);
    EXPECT_EQ(EditorFixture::viewExtent(*view), (Extent{1321, 975}));
    EXPECT_EQ(EditorFixture::clientExtent(editor), (Extent{1321, 975}));
    // Taken as the size asked for: at 2 the view asks for twice 880, not for 1761.
    ASSERT_EQ(scaling->setContentScaleFactor(2.0f), kResultTrue);
    EXPECT_EQ(requests(), (std::vector<Extent>{{1320, 975}, {1760, 1300}}));
}

TEST_F(ScaledEditorTest, AFrameThatRefusesLeavesTheViewWorkingAtItsSize)
{
    ASSERT_NO_FATAL_FAILURE(open(Answer::Refuse));
    EXPECT_EQ(scaling->setContentScaleFactor(1.5f), kResultTrue);
    EXPECT_EQ(requests(), (std::vector<Extent>{{1320, 975}}));
    TestHost::pumpMessages();
    expectSize(Extent{880, 650});
    const int32_t before = shown().joke;
    clickControl(kControlDropJoke);
    EXPECT_NE(shown().joke, before);
    EXPECT_EQ(dirtyCount(), 1u);
}

TEST_F(ScaledEditorTest, TheSizeTheUserChoseStaysAcrossAFactorChange)
{
    ASSERT_NO_FATAL_FAILURE(open(Answer::AtOnce));
    ASSERT_EQ(scaling->setContentScaleFactor(1.5f), kResultTrue);
    // The user drags the host's window to 1500 wide; the view's rule gives the height.
    ViewRect dragged(0, 0, 1500, 1000);
    ASSERT_EQ(view->checkSizeConstraint(&dragged), kResultOk);
    SetWindowPos(frame->handle(), nullptr, 0, 0, dragged.getWidth(), dragged.getHeight(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ(view->onSize(&dragged), kResultOk);
    expectSize(Extent{1500, 1107});

    // 1000 wide at 100 %, whatever the scale.
    ASSERT_EQ(scaling->setContentScaleFactor(2.0f), kResultTrue);
    EXPECT_EQ(requests().back(), (Extent{2000, 1477}));
    expectSize(Extent{2000, 1477});
    ASSERT_EQ(scaling->setContentScaleFactor(1.0f), kResultTrue);
    EXPECT_EQ(requests().back(), (Extent{1000, 738}));
    expectSize(Extent{1000, 738});
}

TEST_F(ScaledEditorTest, AtOnePointFiveTheFaceIsDrawnAndClickedAtTheScaledCanvasPoints)
{
    ASSERT_NO_FATAL_FAILURE(open(Answer::AtOnce));
    ASSERT_EQ(scaling->setContentScaleFactor(1.5f), kResultTrue);
    paintNow();
    expectSize(Extent{1320, 975});
    const auto pixels = TestHost::captureClientArea(editor);
    ASSERT_TRUE(pixels);
    struct Probe
    {
        const char* what;
        POINT canvas;
        COLORREF expected;
    };
    const Probe probes[] = {
        {"background, right margin", {870, 300}, kColorBackground},
        {"background, left margin", {10, 150}, kColorBackground},
        {"background between tabs and card", {440, 210}, kColorBackground},
        {"background above the footer", {600, 604}, kColorBackground},
        {"top strip", {440, 2}, kColorAccent},
        {"card, left margin", {42, 300}, kColorCard},
        {"card, right margin", {836, 400}, kColorCard},
        {"DROP A JOKE's fill", EditorFixture::controlFillPoint(kControlDropJoke), kColorAccent},
        {"PUNCHLINE!'s fill", EditorFixture::controlFillPoint(kControlPunchline), kColorButton},
    };
    for (const Probe& probe : probes)
    {
        const int x = probe.canvas.x * 3 / 2, y = probe.canvas.y * 3 / 2;
        EXPECT_EQ(pixels->pixel(x, y), probe.expected)
            << probe.what << " at canvas " << probe.canvas.x << ',' << probe.canvas.y << ", pixel "
            << x << ',' << y;
    }

    const int32_t before = shown().joke;
    clickAt(EditorFixture::controlCentre(kControlDropJoke, 1320, 975));
    EXPECT_NE(shown().joke, before) << "DROP A JOKE at its scaled centre";
    EXPECT_EQ(dirtyCount(), 1u);
}

// Steinberg's editorhost makes its window at the size the view had before it sends the factor:
// the view asks for its scaled size when it is attached. A host that made its window at the
// scaled size is asked nothing.
TEST_F(ScaledEditorTest, AFactorSentBeforeAttachingIsAskedForWhereTheHostsWindowDiffers)
{
    ASSERT_NO_FATAL_FAILURE(open(Answer::AtOnce, Extent{880, 650}, 1.5f));
    EXPECT_EQ(requests(), (std::vector<Extent>{{1320, 975}}));
    expectSize(Extent{1320, 975});
    close();

    ASSERT_NO_FATAL_FAILURE(open(Answer::AtOnce, Extent{1320, 975}, 1.5f));
    EXPECT_TRUE(requests().empty());
    expectSize(Extent{1320, 975});
}

TEST_F(ScaledEditorTest, AReopenedViewStartsAtTheLastFactor)
{
    ASSERT_NO_FATAL_FAILURE(open(Answer::AtOnce));
    ASSERT_EQ(scaling->setContentScaleFactor(1.5f), kResultTrue);
    close();

    // Hosts make a new view on every open, and read its size before they make the window.
    IPtr<IPlugView> reopened = owned(instance->controller->createView(Vst::ViewType::kEditor));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(EditorFixture::viewExtent(*reopened), (Extent{1320, 975}));
    reopened = nullptr;
    ASSERT_NO_FATAL_FAILURE(open(Answer::AtOnce, Extent{1320, 975}));
    // The factor kept was the host's: the display's 100 % is not read over it.
    EXPECT_TRUE(requests().empty());
    expectSize(Extent{1320, 975});
}

} // namespace
