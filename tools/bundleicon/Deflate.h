#pragma once

#include <cstdint>
#include <vector>

namespace BundleIcon
{

// Compresses `data` into a zlib stream (one deflate block with the fixed Huffman codes). Flat
// artwork compresses well by repeating the previous pixel or the row above, so those are the two
// places a match is looked for: `pixelBytes` and `rowBytes` back. Deterministic by construction.
std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& data, size_t pixelBytes,
                                  size_t rowBytes);

// The zlib stream's trailing checksum of `data`.
uint32_t adler32(const std::vector<uint8_t>& data);

} // namespace BundleIcon
