#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Jestomat
{

// Draws an index uniformly from 0 to bound - 1 (bound at least 1) from a generator of 32-bit
// outputs. An output x is accepted when floor(x / bound) < floor(0xFFFFFFFF / bound), which keeps
// only the whole multiples of bound below 2^32, or when bound divides 2^32 exactly, in which case
// every output is usable; a rejected output is discarded and the next one tried. The result is
// x mod bound of the accepted output.
template <typename Engine> uint32_t drawIndex(Engine& engine, uint32_t bound)
{
    constexpr uint32_t kMaxOutput = 0xFFFFFFFFu;
    const uint32_t fullBlocks = kMaxOutput / bound;
    const bool evenSplit = kMaxOutput % bound == bound - 1;
    for (;;)
    {
        const auto x = static_cast<uint32_t>(engine());
        if (x / bound < fullBlocks || evenSplit)
            return x % bound;
    }
}

// Forward Fisher-Yates shuffle: for each position k from 1 to size - 1, draws j from 0 to k and
// swaps the elements at j and k when they differ. Every order is equally likely, and the engine
// is the only source of randomness.
template <typename Engine> void shuffleDeck(Engine& engine, std::vector<int32_t>& deck)
{
    for (std::size_t k = 1; k < deck.size(); ++k)
    {
        const std::size_t j = drawIndex(engine, static_cast<uint32_t>(k + 1));
        if (j != k)
            std::swap(deck[j], deck[k]);
    }
}

} // namespace Jestomat
