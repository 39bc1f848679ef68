#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace TestHost
{

// The pixels that a window shows on the screen, copied with BitBlt from the window's own device
// context.
class WindowPixels
{
public:
    // The whole client area; empty if the copy failed.
    static WindowPixels capture(HWND window);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels.empty(); }
    // CLR_INVALID outside the captured area.
    COLORREF at(int x, int y) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels; // 0x00RRGGBB, top row first
};

} // namespace TestHost
