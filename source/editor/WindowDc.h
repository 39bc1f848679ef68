#pragma once

#include <windows.h>

namespace Jestomat
{

// The device context of a window's client area (GetDC), or of the whole window, frame included
// (GetWindowDC), released when it goes.
class WindowDc
{
public:
    enum Area
    {
        Client,
        Whole,
    };
    explicit WindowDc(HWND window, Area area = Client) noexcept
        : window(window), dc(area == Whole ? GetWindowDC(window) : GetDC(window))
    {
    }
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

} // namespace Jestomat
