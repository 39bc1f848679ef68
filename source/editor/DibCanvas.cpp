#include "editor/DibCanvas.h"

namespace Jestomat
{

namespace
{

HBITMAP createTopDownDib(HDC dc, int width, int height, void** bits)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // negative: the first row is the top one
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return CreateDIBSection(dc, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

} // namespace

DibCanvas::DibCanvas(int width, int height)
    : width_(width), height_(height), dc_(nullptr),
      bitmap_(dc_ && width > 0 && height > 0 ? createTopDownDib(dc_.get(), width, height, &bits_)
                                             : nullptr),
      selectedBitmap_(dc_.get(), bitmap_.get())
{
    if (!bitmap_)
        bits_ = nullptr;
}

COLORREF DibCanvas::pixel(int x, int y) const
{
    const uint8_t* pixels = bits();
    if (!pixels || x < 0 || y < 0 || x >= width_ || y >= height_)
        return CLR_INVALID;
    const uint8_t* bgrx = pixels + static_cast<size_t>(y) * stride() + static_cast<size_t>(x) * 4;
    return RGB(bgrx[2], bgrx[1], bgrx[0]);
}

const uint8_t* DibCanvas::bits() const
{
    if (!valid())
        return nullptr;
    GdiFlush(); // GDI may batch drawing calls; the memory is current only after a flush
    return static_cast<const uint8_t*>(bits_);
}

} // namespace Jestomat
