// Looks at Steinberg's editorhost from outside while it shows Jestomat's editor: finds its window
// on the display, measures its client area and the plug-in's window inside it, writes a picture
// of what it shows and closes it, as a user closing the window does.
//   editorhost_probe WIDTH HEIGHT PICTURE
// Exits with 0 when both have the size WIDTH x HEIGHT.
#include "ComApartment.h"
#include "MessageLoop.h"
#include "PngWriter.h"
#include "WindowCapture.h"
#include "module/WindowClassName.h"

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace
{

constexpr wchar_t kEditorHostClass[] = L"VSTSDK WindowClass";
constexpr wchar_t kEditorClass[] = JESTOMAT_WINDOW_CLASS_NAME;
// editorhost under Wine starts in seconds, but the machine may be busy with other tests.
constexpr DWORD kStartMilliseconds = 60000;
// From the plug-in's window appearing to its last size: a few calls between the two programs.
constexpr DWORD kSettleMilliseconds = 5000;

SIZE clientSize(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return SIZE{client.right, client.bottom};
}

bool sized(HWND window, SIZE expected)
{
    const SIZE size = clientSize(window);
    return size.cx == expected.cx && size.cy == expected.cy;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: editorhost_probe WIDTH HEIGHT PICTURE\n");
        return 2;
    }
    const SIZE expected{std::wcstol(argv[1], nullptr, 10), std::wcstol(argv[2], nullptr, 10)};
    const std::wstring picture = argv[3];

    HWND host = nullptr, editor = nullptr;
    if (!TestHost::pumpMessagesUntil(
            [&]
            {
                host = FindWindowW(kEditorHostClass, nullptr);
                editor = host ? FindWindowExW(host, nullptr, kEditorClass, nullptr) : nullptr;
                return editor != nullptr;
            },
            kStartMilliseconds))
    {
        std::fprintf(stderr, "editorhost_probe: %s\n",
                     host ? "editorhost's window holds no Jestomat window"
                          : "no editorhost window appeared");
        if (host)
            PostMessageW(host, WM_CLOSE, 0, 0);
        return 1;
    }
    const bool settled = TestHost::pumpMessagesUntil(
        [&] { return sized(host, expected) && sized(editor, expected); }, kSettleMilliseconds);
    // What is on the screen once the last paints are done.
    Sleep(500);
    RECT placed{};
    GetWindowRect(editor, &placed);
    MapWindowPoints(nullptr, host, reinterpret_cast<POINT*>(&placed), 2);
    const SIZE hostSize = clientSize(host), editorSize = clientSize(editor);
    std::printf("editorhost's window: %ld x %ld; Jestomat's window in it: %ld x %ld at (%ld, %ld); "
                "expected %ld x %ld\n",
                hostSize.cx, hostSize.cy, editorSize.cx, editorSize.cy, placed.left, placed.top,
                expected.cx, expected.cy);

    const Snapshot::ComApartment com;
    const auto pixels = TestHost::captureClientArea(host);
    if (com.ready() && pixels && Snapshot::writePng(*pixels, picture, 96.0))
        std::printf("picture of editorhost's window: %ls\n", picture.c_str());
    else
        std::printf("no picture of editorhost's window could be taken\n");
    std::fflush(stdout);

    PostMessageW(host, WM_CLOSE, 0, 0);
    return settled ? 0 : 1;
}
