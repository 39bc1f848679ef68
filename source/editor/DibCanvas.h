#pragma once

#include "editor/GdiObjects.h"

#include <windows.h>

#include <cstdint>

namespace Jestomat
{

// An off-screen drawing surface whose pixels can be read back: a 32-bit top-down DIB section
// selected into its own memory device context. Used for still images of the editor's face
// (snapshots, tests); needs no display. Starts black.
class DibCanvas
{
public:
    DibCanvas(int width, int height);

    // False when GDI could not make the context or the bitmap.
    bool valid() const noexcept { return dc_ && bitmap_ && bits_; }
    HDC dc() const noexcept { return dc_.get(); }
    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }

    // The colour of a pixel once pending drawing has finished; CLR_INVALID outside the canvas.
    COLORREF pixel(int x, int y) const;

    // The pixels once pending drawing has finished: height rows of width pixels, top row first,
    // four bytes each (blue, green, red, unused); null when the canvas is not valid.
    const uint8_t* bits() const;
    int stride() const noexcept { return width_ * 4; }

private:
    int width_;
    int height_;
    MemoryDc dc_;
    void* bits_ = nullptr;
    Bitmap bitmap_;
    SelectedObject selectedBitmap_;
};

} // namespace Jestomat
