#include "Demo.h"

#include "AudioEngine.h"
#include "ComApartment.h"
#include "ControlClick.h"
#include "EditorHostWindow.h"
#include "HitAnalysis.h"
#include "HostedPlugin.h"
#include "MessageLoop.h"
#include "PngWriter.h"
#include "WavFile.h"
#include "WindowCapture.h"
#include "WindowsPath.h"
#include "module/WindowClassName.h"

#include <cstdio>
#include <cwchar>

namespace DemoHost
{

namespace
{

constexpr double kSampleRate = 48000.0;
constexpr int kBlockFrames = 256;
constexpr double kTakeSeconds = 3.0;
// Time between the start of the recording and the click, so the take opens on the tone alone.
constexpr DWORD kPreRollMilliseconds = 500;
constexpr DWORD kTakeTimeoutMilliseconds = 15000;
// The class of the editor's own window inside the host's, as the plug-in registers it.
constexpr wchar_t kEditorWindowClass[] = JESTOMAT_WINDOW_CLASS_NAME;
constexpr wchar_t kTitle[] = L"Jestomat \u2014 demo host";

int fail(const std::string& message)
{
    std::fprintf(stderr, "demohost: %s\n", message.c_str());
    return 1;
}

// The output file as the user named its folder, and as Windows reaches it.
struct OutputFile
{
    OutputFile(const std::wstring& folder, const wchar_t* name)
        : shown(toUtf8(joinPath(folder, name))), path(toWindowsPath(joinPath(folder, name)))
    {
    }
    std::string shown;
    std::wstring path;
};

SIZE clientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

// The host's resizing path, once each way: a drag towards a size the editor does not take, and
// back to its default.
void checkResizing(EditorHostWindow& host, HWND editor)
{
    const SIZE start = host.viewSize();
    host.dragClientTo(1000, 500);
    TestHost::pumpMessages();
    const SIZE dragged = host.viewSize();
    const SIZE draggedWindow = clientSize(editor);
    host.dragClientTo(start.cx, start.cy);
    TestHost::pumpMessages();
    std::printf("Resizing:   a drag to 1000 x 500 gives the editor %ld x %ld (its window %ld x "
                "%ld); back to %ld x %ld\n",
                dragged.cx, dragged.cy, draggedWindow.cx, draggedWindow.cy, host.viewSize().cx,
                host.viewSize().cy);
}

bool writeScreenshot(HWND window, const OutputFile& file)
{
    // Whatever is still queued for painting goes on the screen first.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const auto picture = TestHost::captureClientArea(window);
    if (!picture || !Snapshot::writePng(*picture, file.path, 96.0))
        return false;
    std::printf("Screenshot: %s (%d x %d, the window's client area with the editor)\n",
                file.shown.c_str(), picture->width(), picture->height());
    return true;
}

void printTake(const Take& take, const OutputFile& file, ULONGLONG clickMilliseconds)
{
    const double rate = take.sampleRate;
    const HitReport hit = analyseHit(take);
    std::printf("Recording:  %s (%.2f s, %.0f Hz stereo, 32-bit float)\n", file.shown.c_str(),
                take.frames() / rate, rate);
    std::printf("            BA-DUM-TSS clicked in the editor about %.2f s into the recording\n",
                clickMilliseconds / 1000.0);
    if (!hit.found)
    {
        std::printf("            no hit: the output equals the input throughout\n");
        return;
    }
    std::printf("            hit from %.3f s, lasting %.3f s (%zu samples); hit peak %.1f dBFS, "
                "output peak %.1f dBFS\n",
                hit.firstFrame / rate, hit.frameCount / rate, hit.frameCount,
                toDecibels(hit.hitPeak), toDecibels(hit.outputPeak));
}

// Until the user closes the window; the title shows what the audio thread hears.
void runInteractive(EditorHostWindow& host, AudioEngine& engine)
{
    std::printf("Interactive: click around in the editor; close the window to quit.\n");
    std::fflush(stdout);
    while (host.isOpen())
    {
        TestHost::pumpMessagesUntil([&host] { return !host.isOpen(); }, 100);
        wchar_t title[160];
        std::swprintf(title, 160, L"%ls \u2014 output peak %.1f dBFS \u2014 hits heard: %d", kTitle,
                      toDecibels(engine.takePeak()), engine.hitsHeard());
        host.setTitle(title);
    }
}

} // namespace

int runDemo(const DemoOptions& options)
{
    // The demo's thread also runs the editor's windows.
    const Snapshot::ComApartment com(COINIT_APARTMENTTHREADED);
    if (!com.ready())
        return fail("COM is not available");
    if (!makeFolders(options.outputFolder))
        return fail("cannot create the folder " + toUtf8(options.outputFolder));
    const OutputFile screenshot(options.outputFolder, L"jestomat-editor.png");
    const OutputFile recording(options.outputFolder, L"jestomat-rimshot.wav");

    // Declared in the order of set-up; they go in reverse: window, view, audio, plug-in.
    std::string error;
    auto plugin = HostedPlugin::load(bundleDll(options.bundle), error);
    if (!plugin)
        return fail("cannot load the plug-in: " + error);
    if (!plugin->startProcessing(kSampleRate, kBlockFrames, error))
        return fail(error);
    AudioEngine::Settings audio;
    audio.sampleRate = kSampleRate;
    audio.blockFrames = kBlockFrames;
    const size_t takeFrames = static_cast<size_t>(kTakeSeconds * kSampleRate);
    AudioEngine engine(plugin->processor(), audio, takeFrames);
    engine.start();
    std::printf("Hosting:    %s\n            processor and controller connected; %.0f Hz "
                "stereo in %d-frame blocks on the audio thread; test tone %.0f Hz at %.1f dBFS\n",
                toUtf8(options.bundle).c_str(), kSampleRate, kBlockFrames, audio.toneFrequency,
                toDecibels(static_cast<float>(audio.toneLevel)));

    const auto view = plugin->createEditor();
    if (!view)
        return fail("the controller offers no editor view");
    const auto host = EditorHostWindow::open(*view, kTitle, EditorHostWindow::Frame::Resizable,
                                             error, options.scale);
    if (!host)
        return fail(error);
    const HWND editor = host->findViewWindow(kEditorWindowClass);
    if (!editor)
        return fail("the editor made no window of its class in the host's window");
    const SIZE size = host->viewSize();
    std::printf("Editor:     %ld x %ld in a resizable window", size.cx, size.cy);
    if (const auto scale = host->scaleSent())
        std::printf(", at the display scale %g (%s)", *scale,
                    options.scale ? "--scale" : "the window's display");
    std::printf("\n");
    checkResizing(*host, editor);
    TestHost::pumpMessagesFor(300); // the first paints reach the screen

    if (!writeScreenshot(host->window(), screenshot))
        return fail("cannot write " + screenshot.shown);

    engine.record(takeFrames);
    const ULONGLONG recordStart = GetTickCount64();
    TestHost::pumpMessagesFor(kPreRollMilliseconds);
    const ULONGLONG clickTime = GetTickCount64() - recordStart;
    clickAt(editor, controlCentre(Jestomat::kControlRimshot, clientSize(editor)));
    if (!TestHost::pumpMessagesUntil([&engine] { return engine.recordingDone(); },
                                     kTakeTimeoutMilliseconds))
        return fail("the audio thread did not finish the recording");
    const Take take = engine.takeRecording();
    if (!writeFile(recording.path, encodeWav(take)))
        return fail("cannot write " + recording.shown);
    printTake(take, recording, clickTime);
    std::printf("Host:       the editor marked the project as changed %zu time(s)\n",
                plugin->instance().handler.dirtyCalls.size());
    std::fflush(stdout);

    if (options.interactive)
        runInteractive(*host, engine);
    return analyseHit(take).found ? 0 : 1;
}

} // namespace DemoHost
