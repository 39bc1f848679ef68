#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Fuzz
{

// A fuzzer's input read from the front, a byte at a time, so that a hand-made seed reads the way
// its target's layout describes it. Reads past the end give zeros.
class ByteInput
{
public:
    ByteInput(const std::uint8_t* data, std::size_t size) : data(data), size(size) {}
    explicit ByteInput(const std::vector<std::uint8_t>& bytes)
        : ByteInput(bytes.data(), bytes.size())
    {
    }

    bool done() const { return used >= size; }
    std::uint8_t byte() { return used < size ? data[used++] : 0; }

    // Up to `count` bytes where they lie; `count` becomes the number there were.
    const std::uint8_t* take(std::size_t& count)
    {
        const std::size_t at = std::min(used, size);
        count = std::min(count, size - at);
        used = at + count;
        return data + at;
    }

    // Four bytes, little-endian.
    std::int32_t word()
    {
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8)
            value |= static_cast<std::uint32_t>(byte()) << shift;
        return static_cast<std::int32_t>(value);
    }

    // Eight bytes as the bits of a double.
    double rawDouble()
    {
        std::uint64_t bits = 0;
        for (int shift = 0; shift < 64; shift += 8)
            bits |= static_cast<std::uint64_t>(byte()) << shift;
        double value = 0.0;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    const std::uint8_t* data;
    std::size_t size;
    std::size_t used = 0;
};

} // namespace Fuzz
