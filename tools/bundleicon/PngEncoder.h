#pragma once

#include "IconArt.h"

#include <cstdint>
#include <vector>

namespace BundleIcon
{

// The image as a PNG file: 8-bit RGBA, no filtering, no ancillary chunks (nothing that varies
// between runs, such as a time stamp).
std::vector<uint8_t> encodePng(const IconImage& image);

} // namespace BundleIcon
