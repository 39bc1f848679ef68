#pragma once

#include "editor/DibCanvas.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Snapshot
{

// What the fourth byte of each 32-bit pixel is.
enum class PngAlpha
{
    Ignored, // undefined, as GDI leaves it: the picture is written as opaque 24-bit colour
    Kept,    // straight (not premultiplied) alpha: the picture is written with it
};

// Pixels in blue, green, red, alpha order, rows from the top, encoded as PNG with the Windows
// Imaging Component and tagged with the given resolution in dots per inch. COM must be
// initialised on the calling thread. Empty on any failure.
std::vector<uint8_t> encodePng(const uint8_t* pixels, UINT width, UINT height, UINT stride,
                               PngAlpha alpha, double dpi);

// Writes the canvas to a PNG file (opaque colour). False on any failure; a file may then be left
// half written.
bool writePng(const Jestomat::DibCanvas& canvas, const std::wstring& path, double dpi);

} // namespace Snapshot
