#pragma once

#include <cstdint>

namespace Fuzz
{

// The processor's clock in the fuzzers: it stands still while a call runs and moves only when the
// input says, so that the input chooses how old a rimshot request is when a block takes it. The
// processor takes a plain function, which can only read a static. Each input restarts it at 0, the
// earliest time a clock can tell.
class FuzzClock
{
public:
    static std::uint64_t now() { return ticks; }
    static void restart() { ticks = 0; }
    static void advance(std::uint64_t milliseconds) { ticks += milliseconds; }

private:
    static inline std::uint64_t ticks = 0;
};

// The rule the fuzzers hold the processor to: a rimshot request that a block takes at most this
// long after it was made plays, an older one never does.
constexpr std::uint64_t kFreshRequestMilliseconds = 400;

inline bool playable(std::uint64_t requestedAt, std::uint64_t takenAt)
{
    return takenAt - requestedAt <= kFreshRequestMilliseconds;
}

} // namespace Fuzz
