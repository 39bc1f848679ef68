#pragma once

// A picture file read back as pixels, to compare with what the renderer paints.
#include "editor/DibCanvas.h"

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace PictureCheck
{

struct DecodedPicture
{
    UINT width = 0;
    UINT height = 0;
    std::vector<BYTE> bgrx; // four bytes a pixel, rows top first
};

// Reads an image file through the Windows Imaging Component; empty when it cannot. COM must be
// initialised on the calling thread.
DecodedPicture decodePicture(const std::wstring& path);

// Pixels whose colour differs between the picture and a canvas (the fourth byte, which GDI leaves
// undefined, is not compared), the first one's position in firstX, firstY. When the sizes differ,
// every pixel of the picture counts.
struct PixelDifference
{
    size_t count = 0;
    UINT firstX = 0;
    UINT firstY = 0;
};
PixelDifference differingPixels(const DecodedPicture& picture, const Jestomat::DibCanvas& canvas);

} // namespace PictureCheck
