#pragma once

#include "ByteInput.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace Fuzz
{

// Normalized values that break careless comparisons, with the edges of the Bypass threshold.
inline const double kAwkwardValues[] = {0.0,
                                        1.0,
                                        0.5,
                                        std::nextafter(0.5, 0.0),
                                        -0.0,
                                        std::numeric_limits<double>::quiet_NaN(),
                                        -std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(),
                                        std::numeric_limits<double>::denorm_min(),
                                        std::numeric_limits<double>::max()};

// Sample rates: common ones, the edge of the voice's own fallback, and ones no host should send.
inline const double kAwkwardRates[] = {44100.0,
                                       48000.0,
                                       96000.0,
                                       1000.0,
                                       1000.5,
                                       0.0,
                                       -48000.0,
                                       std::numeric_limits<double>::quiet_NaN(),
                                       std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(),
                                       1e300,
                                       std::numeric_limits<double>::denorm_min()};

// Milliseconds between a host's calls: a tick of the system clock, either side of the time a
// rimshot request may wait (400 ms), and jumps past a 32-bit count and far beyond.
inline const std::uint64_t kAwkwardDelays[] = {1,
                                               16,
                                               100,
                                               399,
                                               400,
                                               401,
                                               1000,
                                               3000,
                                               std::uint64_t{1} << 32,
                                               (std::uint64_t{1} << 32) + 400,
                                               std::uint64_t{1} << 52};

// One byte (mod 16) picks from the table; past its end, the next eight bytes are any double.
template <std::size_t N> double pickOrAny(ByteInput& in, const double (&table)[N])
{
    static_assert(N <= 16, "every entry can be picked");
    const std::size_t pick = in.byte() % 16;
    return pick < N ? table[pick] : in.rawDouble();
}

inline double awkwardValue(ByteInput& in)
{
    return pickOrAny(in, kAwkwardValues);
}

inline double awkwardRate(ByteInput& in)
{
    return pickOrAny(in, kAwkwardRates);
}

// One byte (mod 16) picks from the delays; past their end, the next four bytes are any delay.
inline std::uint64_t awkwardDelay(ByteInput& in)
{
    constexpr std::size_t kCount = sizeof kAwkwardDelays / sizeof kAwkwardDelays[0];
    static_assert(kCount <= 16, "every delay can be picked");
    const std::size_t pick = in.byte() % 16;
    return pick < kCount ? kAwkwardDelays[pick] : static_cast<std::uint32_t>(in.word());
}

} // namespace Fuzz
