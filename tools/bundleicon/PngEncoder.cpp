#include "PngEncoder.h"

#include "Deflate.h"

#include <array>
#include <string>

namespace BundleIcon
{

namespace
{

uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0)
{
    static const std::array<uint32_t, 256> table = []
    {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n)
        {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

void putBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void chunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& body)
{
    putBigEndian(out, static_cast<uint32_t>(body.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    putBigEndian(out, crc32(out.data() + start, out.size() - start));
}

} // namespace

std::vector<uint8_t> encodePng(const IconImage& image)
{
    const auto size = static_cast<uint32_t>(image.size);
    std::vector<uint8_t> header;
    putBigEndian(header, size);
    putBigEndian(header, size);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits per sample, RGBA, no interlace

    // Each row: filter type 0, then red, green, blue, alpha per pixel.
    const size_t rowBytes = 1 + size_t{size} * 4;
    std::vector<uint8_t> raw;
    raw.reserve(rowBytes * size);
    for (int y = 0; y < image.size; ++y)
    {
        raw.push_back(0);
        for (int x = 0; x < image.size; ++x)
        {
            const uint8_t* p = image.pixel(x, y);
            raw.insert(raw.end(), {p[2], p[1], p[0], p[3]});
        }
    }

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", zlibCompress(raw, 4, rowBytes));
    chunk(png, "IEND", {});
    return png;
}

} // namespace BundleIcon
