#include "Deflate.h"

#include <algorithm>

namespace BundleIcon
{

namespace
{

// Deflate's length and distance alphabets (RFC 1951, 3.2.5): base value and extra bits per code.
constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                      15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                      67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistanceBase[30] = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr size_t kMinMatch = 3;
constexpr size_t kMaxMatch = 258;
constexpr size_t kMaxDistance = 32768;

class BitWriter
{
public:
    // Plain values go in least significant bit first.
    void bits(uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            bit((value >> i) & 1u);
    }
    // Huffman codes go in most significant bit first.
    void code(uint32_t value, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            bit((value >> i) & 1u);
    }
    std::vector<uint8_t> finish()
    {
        if (used > 0)
            out.push_back(current);
        return std::move(out);
    }

private:
    void bit(uint32_t b)
    {
        current = static_cast<uint8_t>(current | (b << used));
        if (++used == 8)
        {
            out.push_back(current);
            current = 0;
            used = 0;
        }
    }
    std::vector<uint8_t> out;
    uint8_t current = 0;
    int used = 0;
};

// The fixed literal/length code (RFC 1951, 3.2.6).
void literalOrLength(BitWriter& w, uint32_t symbol)
{
    if (symbol <= 143)
        w.code(0x30 + symbol, 8);
    else if (symbol <= 255)
        w.code(0x190 + symbol - 144, 9);
    else if (symbol <= 279)
        w.code(symbol - 256, 7);
    else
        w.code(0xC0 + symbol - 280, 8);
}

void match(BitWriter& w, size_t length, size_t distance)
{
    int l = 28;
    while (kLengthBase[l] > length)
        --l;
    literalOrLength(w, 257u + static_cast<uint32_t>(l));
    w.bits(static_cast<uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
    int d = 29;
    while (kDistanceBase[d] > distance)
        --d;
    w.code(static_cast<uint32_t>(d), 5);
    w.bits(static_cast<uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

size_t matchLength(const std::vector<uint8_t>& data, size_t at, size_t distance)
{
    if (distance == 0 || distance > at || distance > kMaxDistance)
        return 0;
    const size_t limit = std::min(kMaxMatch, data.size() - at);
    size_t n = 0;
    while (n < limit && data[at + n] == data[at + n - distance])
        ++n;
    return n;
}

} // namespace

uint32_t adler32(const std::vector<uint8_t>& data)
{
    uint32_t a = 1, b = 0;
    for (const uint8_t byte : data)
    {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& data, size_t pixelBytes,
                                  size_t rowBytes)
{
    BitWriter w;
    // zlib header: deflate with a 32 KiB window, no dictionary, fastest-level hint; the pair is a
    // multiple of 31 as the format requires.
    w.bits(0x78, 8);
    w.bits(0x01, 8);
    w.bits(1, 1); // the last block
    w.bits(1, 2); // fixed Huffman codes
    for (size_t at = 0; at < data.size();)
    {
        const size_t byPixel = matchLength(data, at, pixelBytes);
        const size_t byRow = matchLength(data, at, rowBytes);
        const size_t best = std::max(byPixel, byRow);
        if (best >= kMinMatch)
        {
            match(w, best, byRow >= byPixel ? rowBytes : pixelBytes);
            at += best;
        }
        else
            literalOrLength(w, data[at++]);
    }
    literalOrLength(w, 256); // end of block
    std::vector<uint8_t> out = w.finish();
    const uint32_t sum = adler32(data);
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(sum >> shift));
    return out;
}

} // namespace BundleIcon
