#include "EditorFrame.h"

namespace TestHost
{

namespace
{

const wchar_t kFrameClassName[] = L"JestomatTestHostFrame";
// Clear of the screen's centre, where the display's pointer starts.
constexpr int kFrameLeft = 40;
constexpr int kFrameTop = 30;

void registerFrameClass()
{
    static const bool registered = []
    {
        WNDCLASSW frameClass{};
        frameClass.lpfnWndProc = DefWindowProcW;
        frameClass.hInstance = GetModuleHandleW(nullptr);
        frameClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        frameClass.lpszClassName = kFrameClassName;
        return RegisterClassW(&frameClass) != 0;
    }();
    (void)registered;
}

} // namespace

EditorFrame::EditorFrame(int clientWidth, int clientHeight)
{
    registerFrameClass();
    // Borderless and shown without activation: Wine hands captioned or activated windows to a
    // window manager and, on a display without one, waits two seconds for it whenever such a
    // window goes. The editor's clicks still give it the focus.
    window = CreateWindowExW(0, kFrameClassName, L"Jestomat test host", WS_POPUP | WS_CLIPCHILDREN,
                             kFrameLeft, kFrameTop, clientWidth, clientHeight, nullptr, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    if (!window)
        return;
    ShowWindow(window, SW_SHOWNOACTIVATE);
    UpdateWindow(window);
}

EditorFrame::~EditorFrame()
{
    destroy();
}

Steinberg::tresult EditorFrame::attach(Steinberg::IPlugView& view)
{
    return view.attached(window, Steinberg::kPlatformTypeHWND);
}

HWND EditorFrame::findChild(const wchar_t* className) const
{
    return window ? FindWindowExW(window, nullptr, className, nullptr) : nullptr;
}

int EditorFrame::countChildren(const wchar_t* className) const
{
    int count = 0;
    for (HWND child = findChild(className); child;
         child = FindWindowExW(window, child, className, nullptr))
        ++count;
    return count;
}

void EditorFrame::destroy()
{
    if (window)
        DestroyWindow(window);
    window = nullptr;
}

} // namespace TestHost
