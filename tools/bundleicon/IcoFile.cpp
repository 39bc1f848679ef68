#include "IcoFile.h"

#include "LittleEndian.h"
#include "PngWriter.h"

namespace BundleIcon
{

namespace
{

// A BITMAPINFOHEADER-style image: colour rows from the bottom up, then the AND mask (1 bit per
// pixel, rows padded to 32 bits) that marks fully transparent pixels for old readers.
std::vector<uint8_t> encodeBitmap(const IconImage& image)
{
    const auto size = static_cast<uint32_t>(image.size);
    const uint32_t maskRowBytes = (size + 31) / 32 * 4;
    std::vector<uint8_t> out;
    put32(out, 40);       // header size
    put32(out, size);     // width
    put32(out, size * 2); // height of colour and mask together
    put16(out, 1);        // planes
    put16(out, 32);       // bits per pixel
    put32(out, 0);        // uncompressed
    put32(out, size * size * 4 + maskRowBytes * size);
    for (int i = 0; i < 4; ++i)
        put32(out, 0); // resolution and palette: unused
    for (int y = image.size - 1; y >= 0; --y)
        for (int x = 0; x < image.size; ++x)
        {
            const uint8_t* p = image.pixel(x, y);
            out.insert(out.end(), p, p + 4);
        }
    for (int y = image.size - 1; y >= 0; --y)
    {
        std::vector<uint8_t> row(maskRowBytes, 0);
        for (int x = 0; x < image.size; ++x)
            if (image.pixel(x, y)[3] == 0)
                row[static_cast<size_t>(x) / 8] |= static_cast<uint8_t>(0x80u >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// The image as PNG with its transparency, tagged with the screen's usual 96 dots per inch.
std::vector<uint8_t> encodePngImage(const IconImage& image)
{
    const auto side = static_cast<UINT>(image.size);
    return Snapshot::encodePng(image.bgra.data(), side, side, side * 4, Snapshot::PngAlpha::Kept,
                               96.0);
}

} // namespace

std::vector<uint8_t> buildIcoFile(const std::vector<IconImage>& images)
{
    std::vector<std::vector<uint8_t>> bodies;
    for (const IconImage& image : images)
        bodies.push_back(image.size >= 256 ? encodePngImage(image) : encodeBitmap(image));

    std::vector<uint8_t> out;
    put16(out, 0); // reserved
    put16(out, 1); // an icon, not a cursor
    put16(out, static_cast<uint32_t>(images.size()));
    auto offset = static_cast<uint32_t>(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i)
    {
        // Width and height 0 stand for 256.
        const auto side = static_cast<uint8_t>(images[i].size >= 256 ? 0 : images[i].size);
        out.push_back(side);
        out.push_back(side);
        out.push_back(0); // no palette
        out.push_back(0); // reserved
        put16(out, 1);    // planes
        put16(out, 32);   // bits per pixel
        put32(out, static_cast<uint32_t>(bodies[i].size()));
        put32(out, offset);
        offset += static_cast<uint32_t>(bodies[i].size());
    }
    for (const auto& body : bodies)
        out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> buildBundleIcon()
{
    std::vector<IconImage> images;
    for (const int size : kIconSizes)
        images.push_back(drawIconMark(size));
    return buildIcoFile(images);
}

} // namespace BundleIcon
