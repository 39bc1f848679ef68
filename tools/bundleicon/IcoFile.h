#pragma once

#include "IconArt.h"

#include <cstdint>
#include <vector>

namespace BundleIcon
{

// An .ico file holding the images in the given order. Images under 256 pixels are stored as
// 32-bit bitmaps with their transparency mask, which every Windows version reads; the 256-pixel
// image is stored as PNG, as Windows expects at that size (which needs COM on the calling thread).
std::vector<uint8_t> buildIcoFile(const std::vector<IconImage>& images);

// The whole icon of the bundle: the mark at every size of kIconSizes.
std::vector<uint8_t> buildBundleIcon();

} // namespace BundleIcon
