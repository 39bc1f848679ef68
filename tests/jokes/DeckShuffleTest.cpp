#include "jokes/DeckShuffle.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <vector>

namespace
{

using Jestomat::drawIndex;
using Jestomat::shuffleDeck;

// Plays back a fixed list of 32-bit outputs, so that rare outputs near 2^32 can be tried.
class ScriptedEngine
{
public:
    explicit ScriptedEngine(std::initializer_list<uint32_t> outputs) : outputs(outputs) {}
    // Past the end of the script it keeps answering 0, but still counts the draw.
    uint32_t operator()()
    {
        ++calls;
        return calls <= outputs.size() ? outputs[calls - 1] : 0;
    }
    std::size_t draws() const { return calls; }

private:
    std::vector<uint32_t> outputs;
    std::size_t calls = 0;
};

// The draw restated as the plain arithmetic it amounts to: an output is usable when it lies
// below the largest multiple of the bound that does not exceed 2^32.
bool usable(uint32_t output, uint32_t bound)
{
    const uint64_t limit = ((uint64_t{1} << 32) / bound) * bound;
    return output < limit;
}

TEST(DrawIndex, RejectsExactlyTheOutputsAboveTheLastWholeMultiple)
{
    struct Case
    {
        uint32_t bound;
        std::initializer_list<uint32_t> outputs; // Ends with the first usable output.
    };
    // Bounds that divide 2^32 use every output; the others reject the top remainder, which for
    // 3 is the single value 2^32 - 1 and for 6, 24 and 72 a few more.
    const Case cases[] = {
        {2, {0xFFFFFFFF}},
        {4, {0xFFFFFFFE}},
        {64, {0xFFFFFFFF}},
        {3, {0xFFFFFFFF, 0xFFFFFFFE}},
        {6, {0xFFFFFFFC, 0xFFFFFFFF, 0xFFFFFFFB}},
        {24, {0xFFFFFFF0, 0xFFFFFFEF}},
        {72, {0xFFFFFFD8, 0xFFFFFFFF, 0xFFFFFFD7}},
        {72, {12345}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.bound);
        const std::vector<uint32_t> outputs(c.outputs);
        for (std::size_t i = 0; i + 1 < outputs.size(); ++i)
            ASSERT_FALSE(usable(outputs[i], c.bound)) << "table entry should be rejected";
        ASSERT_TRUE(usable(outputs.back(), c.bound)) << "table entry should be accepted";

        ScriptedEngine engine(c.outputs);
        EXPECT_EQ(drawIndex(engine, c.bound), outputs.back() % c.bound);
        EXPECT_EQ(engine.draws(), outputs.size());
    }
}

TEST(ShuffleDeck, WalksForwardDrawingEachPositionFromItsPrefix)
{
    // Positions 1, 2, 3 draw from 0..1, 0..2, 0..3: picks 1 (stay), 0 (swap 0 and 2),
    // 5 mod 4 = 1 (swap 1 and 3).
    ScriptedEngine engine({1, 0, 5});
    std::vector<int32_t> deck = {10, 11, 12, 13};
    shuffleDeck(engine, deck);
    EXPECT_EQ(deck, (std::vector<int32_t>{12, 13, 10, 11}));
    EXPECT_EQ(engine.draws(), 3u);
}

TEST(ShuffleDeck, LeavesDecksOfZeroOrOneUntouchedWithoutDrawing)
{
    for (std::vector<int32_t> deck : {std::vector<int32_t>{}, std::vector<int32_t>{7}})
    {
        const std::vector<int32_t> before = deck;
        ScriptedEngine engine({1, 2, 3});
        shuffleDeck(engine, deck);
        EXPECT_EQ(deck, before);
        EXPECT_EQ(engine.draws(), 0u);
    }
}

TEST(ShuffleDeck, EveryOrderOfAFourCardDeckIsEquallyLikely)
{
    constexpr int kOrders = 24;
    constexpr int kShuffles = 240000;
    std::mt19937 engine(20240611u);
    std::array<int, kOrders> counts{};
    for (int i = 0; i < kShuffles; ++i)
    {
        std::vector<int32_t> deck = {0, 1, 2, 3};
        shuffleDeck(engine, deck);
        // Rank of the permutation among all 24 in lexicographic order.
        int rank = 0;
        for (int p = 0; p < 4; ++p)
        {
            int smallerLater = 0;
            for (int q = p + 1; q < 4; ++q)
                smallerLater += deck[q] < deck[p] ? 1 : 0;
            static const int kFactorial[] = {6, 2, 1, 1};
            rank += smallerLater * kFactorial[p];
        }
        ++counts[rank];
    }
    const double expected = double(kShuffles) / kOrders;
    double chiSquare = 0.0;
    for (int count : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    // 23 degrees of freedom: a fair shuffle exceeds 49.73 with probability 0.001.
    EXPECT_LT(chiSquare, 49.73);
}

} // namespace
