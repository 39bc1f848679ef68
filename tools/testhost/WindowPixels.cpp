/*
 * Copies a window's client area through a memory DC into a vector, then answers colour lookups
 * from that copy, with no further GDI calls. The size and pixels are set only after the blit
 * succeeds, so an early return leaves a 0 by 0 result for which at() gives CLR_INVALID everywhere.
 * Handles are freed in reverse order of declaration: the bitmap is deselected, then deleted,
 * before its DC goes.
 */
#include "WindowPixels.h"

#include <cstring>
#include <memory>
#include <type_traits>

namespace TestHost
{

namespace
{

// ReleaseDC needs the window as well as the DC, so the deleter carries it.
struct WindowDcRelease
{
    HWND window;
    void operator()(HDC dc) const { ReleaseDC(window, dc); }
};
struct DcDelete
{
    void operator()(HDC dc) const { DeleteDC(dc); }
};
struct ObjectDelete
{
    void operator()(HBITMAP object) const { DeleteObject(object); }
};

using WindowDc = std::unique_ptr<std::remove_pointer_t<HDC>, WindowDcRelease>;
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDelete>;
using DibBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, ObjectDelete>;

// Keeps an object selected for its lifetime; declared after the object's owner.
class Selection
{
public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(dc_, previous_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC dc_;
    HGDIOBJ previous_;
};

} // namespace

WindowPixels WindowPixels::capture(HWND window)
{
    WindowPixels result;
    RECT client{};
    if (!GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0)
        return result;
    const int width = client.right;
    const int height = client.bottom;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    const WindowDc windowDc(GetDC(window), WindowDcRelease{window});
    const MemoryDc memoryDc(CreateCompatibleDC(windowDc.get()));
    void* bits = nullptr;
    const DibBitmap bitmap(
        CreateDIBSection(memoryDc.get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // One check covers every step, since unique_ptr skips its deleter for a null handle.
    if (!windowDc || !memoryDc || !bitmap || !bits)
        return result;
    const Selection selected(memoryDc.get(), bitmap.get());
    if (!BitBlt(memoryDc.get(), 0, 0, width, height, windowDc.get(), 0, 0, SRCCOPY))
        return result;
    // GDI may batch calls; flush before reading the bitmap memory directly.
    GdiFlush();
    result.width_ = width;
    result.height_ = height;
    result.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Rows of 32-bit pixels have no padding, so one copy takes the whole image.
    std::memcpy(result.pixels.data(), bits, result.pixels.size() * sizeof(uint32_t));
    return result;
}

COLORREF WindowPixels::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return CLR_INVALID;
    const uint32_t pixel =
        pixels[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
    // COLORREF keeps red in the low byte: 0x00112233 becomes 0x00332211.
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

} // namespace TestHost
