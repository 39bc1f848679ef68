#include "IconArt.h"

#include "editor/Palette.h"

#include <algorithm>

namespace BundleIcon
{

namespace
{

// Samples per pixel along each axis; coverage is counted in 1/256ths of a pixel. Geometry is in
// half-sample units so that every sample sits at the centre of its cell and the mark stays
// mirror-symmetric.
constexpr int kGrid = 16;
constexpr int64_t kUnitsPerPixel = 2 * kGrid;

struct Colour
{
    int r, g, b;
};

constexpr Colour fromPalette(COLORREF c)
{
    return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

// The mark's geometry in half-sample units, derived once per size.
struct Geometry
{
    explicit Geometry(int size)
    {
        const int64_t s = static_cast<int64_t>(size) * kUnitsPerPixel;
        extent = s;
        corner = s * 22 / 100;
        border = std::max<int64_t>(kUnitsPerPixel, s * 3 / 100);
        centre = s / 2;
        faceRadius = s * 37 / 100;
        // Eyes and mouth keep at least a pixel and a half of ink at the smallest size.
        eyeRadius = std::max<int64_t>(kUnitsPerPixel * 3 / 2, s * 6 / 100);
        eyeDx = s * 13 / 100;
        eyeY = centre - s * 10 / 100;
        mouthRadius = s * 20 / 100;
        mouthWidth = std::max<int64_t>(kUnitsPerPixel * 3 / 2, s * 7 / 100);
        mouthY = centre - s * 1 / 100;
    }
    int64_t extent, corner, border, centre, faceRadius, eyeRadius, eyeDx, eyeY, mouthRadius,
        mouthWidth, mouthY;
};

int64_t square(int64_t v)
{
    return v * v;
}

// Inside a square of side `extent` at the origin with rounded corners of radius `r`, shrunk by
// `inset` on every side.
bool insideRoundedSquare(int64_t x, int64_t y, int64_t extent, int64_t r, int64_t inset)
{
    const int64_t lo = inset, hi = extent - inset, rr = r - inset;
    if (x < lo || y < lo || x >= hi || y >= hi)
        return false;
    const int64_t cx = std::clamp(x, lo + rr, hi - rr);
    const int64_t cy = std::clamp(y, lo + rr, hi - rr);
    return square(x - cx) + square(y - cy) <= square(rr);
}

bool insideDisc(int64_t x, int64_t y, int64_t cx, int64_t cy, int64_t r)
{
    return square(x - cx) + square(y - cy) <= square(r);
}

// What colour the mark has at one sample point; false outside the panel (transparent).
bool sampleMark(const Geometry& g, int64_t x, int64_t y, Colour& out)
{
    static constexpr Colour panel = fromPalette(Jestomat::kColorBackground);
    static constexpr Colour rim = fromPalette(Jestomat::kColorButtonBorder);
    static constexpr Colour face = fromPalette(Jestomat::kColorAccent);
    static constexpr Colour ink = fromPalette(Jestomat::kColorCard);

    if (!insideRoundedSquare(x, y, g.extent, g.corner, 0))
        return false;
    out = insideRoundedSquare(x, y, g.extent, g.corner, g.border) ? panel : rim;
    if (!insideDisc(x, y, g.centre, g.centre, g.faceRadius))
        return true;
    out = face;
    const bool eye = insideDisc(x, y, g.centre - g.eyeDx, g.eyeY, g.eyeRadius) ||
                     insideDisc(x, y, g.centre + g.eyeDx, g.eyeY, g.eyeRadius);
    // The grin: the lower half of a ring around a point just above the centre.
    const int64_t d2 = square(x - g.centre) + square(y - g.mouthY);
    const bool mouth = y > g.mouthY + g.mouthWidth / 2 &&
                       d2 <= square(g.mouthRadius + g.mouthWidth / 2) &&
                       d2 >= square(g.mouthRadius - g.mouthWidth / 2);
    if (eye || mouth)
        out = ink;
    return true;
}

} // namespace

IconImage drawIconMark(int size)
{
    IconImage image;
    image.size = size;
    image.bgra.assign(static_cast<size_t>(size) * static_cast<size_t>(size) * 4, 0);
    const Geometry g(size);
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px)
        {
            int count = 0, r = 0, gr = 0, b = 0;
            for (int sy = 0; sy < kGrid; ++sy)
                for (int sx = 0; sx < kGrid; ++sx)
                {
                    Colour c{};
                    const int64_t x = int64_t{px} * kUnitsPerPixel + 2 * sx + 1;
                    const int64_t y = int64_t{py} * kUnitsPerPixel + 2 * sy + 1;
                    if (!sampleMark(g, x, y, c))
                        continue;
                    ++count;
                    r += c.r;
                    gr += c.g;
                    b += c.b;
                }
            if (count == 0)
                continue;
            uint8_t* p = &image.bgra[(static_cast<size_t>(py) * static_cast<size_t>(size) +
                                      static_cast<size_t>(px)) *
                                     4];
            // Rounded to the nearest value; a fully covered pixel is opaque.
            p[0] = static_cast<uint8_t>((b + count / 2) / count);
            p[1] = static_cast<uint8_t>((gr + count / 2) / count);
            p[2] = static_cast<uint8_t>((r + count / 2) / count);
            p[3] = static_cast<uint8_t>((count * 255 + kGrid * kGrid / 2) / (kGrid * kGrid));
        }
    return image;
}

} // namespace BundleIcon
