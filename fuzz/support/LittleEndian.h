#pragma once

#include <cstddef>
#include <cstdint>

namespace Fuzz
{

// Word `index` of bytes that hold 32-bit little-endian words, as state streams do; the caller
// has checked that all four of its bytes are there.
inline std::int32_t wordLE(const std::uint8_t* bytes, std::size_t index)
{
    const std::uint8_t* p = bytes + index * 4;
    const std::uint32_t word =
        static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
        static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return static_cast<std::int32_t>(word);
}

} // namespace Fuzz
