// What one full repaint of the editor costs: through the bundle, as a host shows the editor, the
// whole client area is invalidated and painted at once (InvalidateRect + UpdateWindow, one
// WM_PAINT), at the display scale factors 1, 1.5 and 2 that the host sends the editor (880 x 650,
// 1320 x 975 and 1760 x 1300, the last also the largest size at 100 %). Reported as a fraction of
// the editor's 100 ms auto-advance tick, which repaints it while auto-advance runs, as a ratio to
// one BitBlt of the same size to the same window and as a ratio to the paint at scale 1, both
// measured in the same run. The renderer's share is timed apart: the same face drawn into an
// off-screen bitmap, without a window.
//   paint_benchmark [BUNDLE] [PAINTS]
// BUNDLE defaults to the one the tests take: JESTOMAT_BUNDLE when set, else the build's own.
#include "BundlePath.h"
#include "EditorHostWindow.h"
#include "HostedPlugin.h"
#include "MessageLoop.h"
#include "StateStreams.h"
#include "WindowsPath.h"
#include "editor/Canvas.h"
#include "editor/DibCanvas.h"
#include "editor/EditorRenderer.h"
#include "editor/GdiObjects.h"
#include "editor/WindowDc.h"
#include "jokes/JokeCatalogue.h"
#include "jokes/JokeState.h"
#include "module/WindowClassName.h"

#include "pluginterfaces/gui/iplugviewcontentscalesupport.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr wchar_t kEditorWindowClass[] = JESTOMAT_WINDOW_CLASS_NAME;
constexpr double kTickMilliseconds = 100.0;
constexpr double kTickFractionTarget = 0.02;
constexpr int kWarmUpPaints = 20;
constexpr int kDefaultPaints = 100;

double milliseconds()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The joke with the most text, in French, where the texts are longest: the fullest card.
int32_t longestFrenchJoke()
{
    int32_t longest = 0;
    size_t longestLength = 0;
    for (int32_t i = 0; i < Jestomat::kJokeCount; ++i)
    {
        const size_t length =
            std::strlen(Jestomat::kJokes[i].setupFr) + std::strlen(Jestomat::kJokes[i].punchlineFr);
        if (length > longestLength)
        {
            longest = i;
            longestLength = length;
        }
    }
    return longest;
}

// The face with the most to draw: the fullest card with its punchline shown, and auto-advance
// running so that the progress bar is drawn too.
constexpr int32_t kAutoAdvanceSeconds = 60;

TestHost::Bytes busiestFaceState()
{
    return TestHost::wordsLE({1, Jestomat::kLanguageFrench, Jestomat::kCategoryAll,
                              longestFrenchJoke(), 1, kAutoAdvanceSeconds});
}

struct Timings
{
    double paint;
    double blit;
    double renderer;
};

// The renderer alone on the same face, into an off-screen bitmap of the given size.
double measureRenderer(SIZE size, int paints)
{
    Jestomat::JokeState state(0u);
    state.restore(Jestomat::kLanguageFrench, Jestomat::kCategoryAll, longestFrenchJoke(), 1,
                  kAutoAdvanceSeconds);
    const Jestomat::DibCanvas canvas(size.cx, size.cy);
    std::vector<double> times;
    for (int i = 0; i < kWarmUpPaints + paints; ++i)
    {
        const double start = milliseconds();
        Jestomat::paintEditor(canvas.dc(), size.cx, size.cy, state, Jestomat::kNoControl, 0.5);
        GdiFlush();
        if (i >= kWarmUpPaints)
            times.push_back(milliseconds() - start);
    }
    return median(times);
}

// Paints and single copies of the same size, alternated so both see the same machine state.
Timings measure(HWND editor, SIZE size, int paints)
{
    const Jestomat::WindowDc screen(editor);
    const Jestomat::MemoryDc memory(screen.get());
    const Jestomat::Bitmap bitmap(CreateCompatibleBitmap(screen.get(), size.cx, size.cy));
    const Jestomat::SelectedObject selected(memory.get(), bitmap.get());
    PatBlt(memory.get(), 0, 0, size.cx, size.cy, WHITENESS);

    auto paintOnce = [editor]
    {
        const double start = milliseconds();
        InvalidateRect(editor, nullptr, FALSE);
        UpdateWindow(editor);
        return milliseconds() - start;
    };
    auto blitOnce = [&]
    {
        const double start = milliseconds();
        BitBlt(screen.get(), 0, 0, size.cx, size.cy, memory.get(), 0, 0, SRCCOPY);
        GdiFlush();
        return milliseconds() - start;
    };
    for (int i = 0; i < kWarmUpPaints; ++i)
    {
        paintOnce();
        blitOnce();
    }
    std::vector<double> paintTimes, blitTimes;
    // Nothing is dispatched in between: the editor's timer waits, so every paint timed is one
    // of ours and the face stays the same.
    for (int i = 0; i < paints; ++i)
    {
        paintTimes.push_back(paintOnce());
        blitTimes.push_back(blitOnce());
    }
    TestHost::pumpMessages();
    return Timings{median(paintTimes), median(blitTimes), measureRenderer(size, paints)};
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring bundle = argc > 1 ? std::wstring(argv[1]) : TestHost::bundleUnderTest();
    const int paints = argc > 2 ? std::max(1, _wtoi(argv[2])) : kDefaultPaints;

    std::string error;
    auto plugin = DemoHost::HostedPlugin::load(DemoHost::bundleDll(bundle), error);
    if (!plugin)
    {
        std::fprintf(stderr, "paint_benchmark: cannot load %ls: %s\n", bundle.c_str(),
                     error.c_str());
        return 1;
    }
    plugin->instance().loadControllerState(busiestFaceState());
    const auto view = plugin->createEditor();
    if (!view)
    {
        std::fprintf(stderr, "paint_benchmark: the controller offers no editor view\n");
        return 1;
    }
    const auto host = DemoHost::EditorHostWindow::open(
        *view, L"Jestomat paint benchmark", DemoHost::EditorHostWindow::Frame::None, error);
    const HWND editor = host ? host->findViewWindow(kEditorWindowClass) : nullptr;
    if (!editor)
    {
        std::fprintf(stderr, "paint_benchmark: cannot open the editor: %s\n", error.c_str());
        return 1;
    }

    Steinberg::FUnknownPtr<Steinberg::IPlugViewContentScaleSupport> scaling(view);
    if (!scaling)
    {
        std::fprintf(stderr, "paint_benchmark: the editor takes no display scale factor\n");
        return 1;
    }
    std::printf("full WM_PAINT of the editor (joke %d, punchline shown, auto-advance on), "
                "median of %d\n",
                static_cast<int>(longestFrenchJoke()), paints);
    double unscaledPaint = 0.0;
    for (const float factor : {1.0f, 1.5f, 2.0f})
    {
        // The view asks the host's window for its size at the new scale.
        scaling->setContentScaleFactor(factor);
        TestHost::pumpMessages();
        const LONG width = std::lround(Jestomat::kCanvasWidth * factor);
        const SIZE wanted{width, width * Jestomat::kCanvasHeight / Jestomat::kCanvasWidth};
        RECT client{};
        GetClientRect(editor, &client);
        if (client.right != wanted.cx || client.bottom != wanted.cy)
        {
            std::fprintf(stderr,
                         "paint_benchmark: at scale %g the editor took %ld x %ld instead of %ld x "
                         "%ld\n",
                         factor, client.right, client.bottom, wanted.cx, wanted.cy);
            return 1;
        }
        const Timings t = measure(editor, wanted, paints);
        if (factor == 1.0f)
            unscaledPaint = t.paint;
        const double fraction = t.paint / kTickMilliseconds;
        std::printf("scale %.1f, %4ld x %4ld: paint %.3f ms = %.2f x the paint at scale 1 = %.4f "
                    "of the 100 ms tick (target <= %.2f: %s); %.1f x one BitBlt of the same size "
                    "(%.3f ms); the renderer alone %.3f ms\n",
                    factor, wanted.cx, wanted.cy, t.paint, t.paint / unscaledPaint, fraction,
                    kTickFractionTarget, fraction <= kTickFractionTarget ? "met" : "missed",
                    t.paint / t.blit, t.blit, t.renderer);
    }
    return 0;
}
