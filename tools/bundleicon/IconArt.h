#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace BundleIcon
{

// One square picture of the icon: rows from the top, four bytes per pixel in the order blue,
// green, red, alpha, the colour not premultiplied by the alpha.
struct IconImage
{
    int size = 0;
    std::vector<uint8_t> bgra;

    const uint8_t* pixel(int x, int y) const
    {
        return &bgra[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) *
                     4];
    }
};

// The sizes the bundle's icon holds: Explorer's small, large and extra-large views and the
// 256-pixel tile.
constexpr std::array<int, 4> kIconSizes = {16, 32, 48, 256};

// Draws the plug-in's mark, a grinning face on the editor's dark panel, in the editor's colours.
// The features have a minimum width in pixels so that the face still reads at 16 pixels. Pure
// integer sampling: the same size gives the same bytes on every run.
IconImage drawIconMark(int size);

} // namespace BundleIcon
