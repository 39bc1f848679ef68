#pragma once

#include "processor/TickSource.h"

#include <atomic>
#include <cstdint>

namespace Jestomat
{

// The hand-off of a rimshot request from the main thread to the audio thread: the clock's time of
// the request, taken by one exchange per block. A request that no block took in time is stale: a
// host that stopped processing would otherwise play it whenever it starts again, long after the
// click, so the audio thread drops it.
class RimshotRequest
{
public:
    // The longest a request may wait for a block. While the host processes, a request waits at
    // most one block: 372 ms even for 16384 frames at 44.1 kHz, far beyond the blocks hosts use.
    // The tick count moves in steps of up to 16 ms, so a request still taken is at most 416 ms
    // old, near enough to the click to be heard as its answer.
    static constexpr std::uint64_t kFreshMilliseconds = 400;

    void post(std::uint64_t now) noexcept { madeAt.store(now, std::memory_order_release); }
    void drop() noexcept { madeAt.store(kNone, std::memory_order_release); }

    // Takes the waiting request, if any: true if there was one and it is still fresh. The clock
    // is read only when there is a request.
    bool takeFresh(TickSource ticks) noexcept
    {
        const std::uint64_t at = madeAt.exchange(kNone, std::memory_order_acquire);
        return at != kNone && ticks() - at <= kFreshMilliseconds;
    }

private:
    static constexpr std::uint64_t kNone = UINT64_MAX;
    std::atomic<std::uint64_t> madeAt{kNone};

    static_assert(std::atomic<std::uint64_t>::is_always_lock_free, "process must take no lock");
};

} // namespace Jestomat
