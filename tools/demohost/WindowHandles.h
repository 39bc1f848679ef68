#pragma once

#include <windows.h>

#include <utility>

namespace DemoHost
{

// Sole owner of a top-level window: destroys it unless it has gone already (a user may close it;
// the window procedure then calls forget).
class WindowHandle
{
public:
    WindowHandle() = default;
    explicit WindowHandle(HWND window) noexcept : window(window) {}
    ~WindowHandle() { reset(); }
    WindowHandle(const WindowHandle&) = delete;
    WindowHandle& operator=(const WindowHandle&) = delete;

    HWND get() const noexcept { return window; }
    // Takes over a window, destroying the one held before.
    void adopt(HWND newWindow) noexcept
    {
        reset();
        window = newWindow;
    }
    void forget() noexcept { window = nullptr; }
    void reset() noexcept
    {
        if (HWND old = std::exchange(window, nullptr); old && IsWindow(old))
            DestroyWindow(old);
    }

private:
    HWND window = nullptr;
};

// A window class of this program, registered for the life of the object.
class WindowClass
{
public:
    WindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background) noexcept
        : name(name), instance(GetModuleHandleW(nullptr))
    {
        WNDCLASSW description{};
        description.lpfnWndProc = procedure;
        description.hInstance = instance;
        description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        description.hbrBackground = background;
        description.lpszClassName = name;
        registered = RegisterClassW(&description) != 0;
    }
    ~WindowClass()
    {
        if (registered)
            UnregisterClassW(name, instance);
    }
    WindowClass(const WindowClass&) = delete;
    WindowClass& operator=(const WindowClass&) = delete;

    bool valid() const noexcept { return registered; }
    const wchar_t* className() const noexcept { return name; }
    HINSTANCE module() const noexcept { return instance; }

private:
    const wchar_t* name;
    HINSTANCE instance;
    bool registered = false;
};

} // namespace DemoHost
