#pragma once

#include "ByteInput.h"

#include <cmath>
#include <cstddef>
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

} // namespace Fuzz
