#pragma once

#include <windows.h>

namespace TestHost
{

// The device context of a window's client area (GetDC), released when it goes.
class WindowDc
{
public:
    explicit WindowDc(HWND window) noexcept : window(window), dc(GetDC(window)) {}
    ~WindowDc()
    {
        if (dc)
            ReleaseDC(window, dc);
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;

    HDC get() const noexcept { return dc; }
    explicit operator bool() const noexcept { return dc != nullptr; }

private:
    HWND window;
    HDC dc;
};

} // namespace TestHost
