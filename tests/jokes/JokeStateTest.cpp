/*
 * Tests how JokeState deals jokes: it draws from the back of a shuffled deck, builds a new deck
 * when the old one is used up or the category changes, and keeps a joke from following itself
 * across two decks. The expected sequences come from an independent model, with its own Mersenne
 * Twister, shuffle and exchange rule, which is compared joke by joke with the real state. Other
 * tests read the deck, its category and the engine directly to tell a continued deck from a
 * rebuilt one. The rest cover correcting restored values, choosing texts by language and reusing
 * the deck's memory.
 */
#include "jokes/JokeState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <utility>
#include <vector>

namespace
{

using Jestomat::JokeState;
using Jestomat::kJokeCount;
using Jestomat::kJokes;

bool inCategory(int32_t joke, int32_t category)
{
    // The range test comes first so that -1 or 72 does not index kJokes. Category 0 stands for the
    // whole catalogue.
    return joke >= 0 && joke < kJokeCount && (category == 0 || kJokes[joke].category == category);
}

// Categories 1 to 3 hold 24 jokes each, and category 0 all 72 of them.
int32_t jokesIn(int32_t category)
{
    return category == 0 ? kJokeCount : 24;
}

// Deals until the current deck is used up and returns the jokes dealt. The punchline is revealed
// before each deal, which must hide it again.
std::vector<int32_t> dealRestOfDeck(JokeState& state)
{
    std::vector<int32_t> shown;
    // Ends only if each deal from a non-empty deck removes a card. The deck is left empty, so the
    // caller's next deal has to build a new one, and an already empty deck returns no jokes.
    while (!state.deck.empty())
    {
        state.punchlineShown = true;
        state.dealNext();
        // EXPECT rather than ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_FALSE(state.punchlineShown);
        shown.push_back(state.currentJoke);
    }
    return shown;
}

// MT19937 written out from its definition: seeding by the recurrence
// word[i] = 1812433253 * (word[i-1] ^ (word[i-1] >> 30)) + i, a full regeneration before the
// first output, then tempering.
class ReferenceMt
{
public:
    explicit ReferenceMt(uint32_t seed)
    {
        words[0] = seed;
        for (uint32_t i = 1; i < 624; ++i)
            words[i] = 1812433253u * (words[i - 1] ^ (words[i - 1] >> 30)) + i;
    }

    uint32_t operator()()
    {
        if (position == 624)
            regenerate();
        uint32_t y = words[position++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        return y;
    }

private:
    void regenerate()
    {
        // The words are renewed in place and in ascending order, and this order matters: from i =
        // 227 on, (i + 397) % 624 wraps round to words already renewed in this pass, beginning
        // with word 0.
        for (int i = 0; i < 624; ++i)
        {
            const uint32_t y = (words[i] & 0x80000000u) | (words[(i + 1) % 624] & 0x7FFFFFFFu);
            words[i] = words[(i + 397) % 624] ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
        }
        position = 0;
    }

    uint32_t words[624];
    // Starting at the end makes the first call regenerate, so the seed words themselves are not
    // handed out.
    int position = 624;
};

// What a joke state seeded with `seed` should show: the first joke from all 72, then `deals`
// jokes of `category`. Decks are shuffled forward, each pick drawn by rejecting outputs at or
// above the last whole multiple of its range below 2^32. `swaps` counts the decks whose top
// card had to be exchanged because it was the joke on display.
std::vector<int32_t> expectedJokes(uint32_t seed, int32_t category, int deals, int& swaps)
{
    ReferenceMt engine(seed);
    std::vector<int32_t> deck;
    int32_t deckCategory = -1;
    // -1 matches no joke, so the first deck cannot trigger the exchange.
    int32_t shown = -1;
    std::vector<int32_t> jokes;
    auto deal = [&](int32_t selected)
    {
        // Follows the selected category, not the call: asking for the same category again
        // continues the deck, and a different one throws the remaining cards away.
        if (deck.empty() || deckCategory != selected)
        {
            deck.clear();
            // The jokes go in by ascending index. The starting order is part of the result, since
            // the same draws applied to another order would give other jokes.
            for (int32_t i = 0; i < kJokeCount; ++i)
                if (inCategory(i, selected))
                    deck.push_back(i);
            for (uint64_t k = 1; k < deck.size(); ++k)
            {
                const uint64_t range = k + 1;
                // Needs 64 bits, because 2^32 does not fit in 32. For range 3 the limit is
                // 4294967295, so only the output 0xFFFFFFFF is drawn again; for range 4 it is 2^32
                // and nothing is rejected.
                const uint64_t limit = ((uint64_t{1} << 32) / range) * range;
                uint64_t x = engine();
                while (x >= limit)
                    x = engine();
                std::swap(deck[x % range], deck[k]);
            }
            // The back is the top of the deck, the card dealt next. Exchanging it with the front
            // uses no random draw, so the engine stays in step with the state under test.
            if (deck.back() == shown)
            {
                std::swap(deck.front(), deck.back());
                ++swaps;
            }
            deckCategory = selected;
        }
        shown = deck.back();
        deck.pop_back();
        jokes.push_back(shown);
    };
    // Stands for the joke the constructor deals from the whole catalogue. The result therefore has
    // deals + 1 entries.
    deal(0);
    for (int i = 0; i < deals; ++i)
        deal(category);
    return jokes;
}

// The C++ standard fixes this value for a std::mt19937 with its default seed 5489. It vouches for
// the reference engine before the deal test relies on it.
TEST(ReferenceMt, MatchesTheKnownTenThousandthOutput)
{
    ReferenceMt engine(5489u);
    uint32_t value = 0;
    for (int i = 0; i < 10000; ++i)
        value = engine();
    EXPECT_EQ(value, 4123659995u);
}

TEST(JokeState, NewStateShowsOneOfAllJokesWithDefaults)
{
    const JokeState state(42u);
    EXPECT_EQ(state.language, Jestomat::kLanguageFrench);
    EXPECT_EQ(state.category, Jestomat::kCategoryAll);
    EXPECT_TRUE(inCategory(state.currentJoke, 0));
    EXPECT_FALSE(state.punchlineShown);
    EXPECT_EQ(state.autoAdvanceSeconds, 0);
    EXPECT_EQ(state.deckCategory, Jestomat::kCategoryAll);
    // One of the 72 jokes has already been dealt, and the count below confirms that it left the
    // deck.
    EXPECT_EQ(state.deck.size(), 71u);
    EXPECT_EQ(std::count(state.deck.begin(), state.deck.end(), state.currentJoke), 0);
}

TEST(JokeState, DealsFollowTheSeededEngineShuffleAndSwapRule)
{
    int swaps = 0;
    for (uint32_t seed : {0u, 1u, 5489u, 0xFFFFFFFFu, 0x9E3779B9u})
    {
        for (uint32_t offset = 0; offset < 12; ++offset)
        {
            // Unsigned arithmetic wraps, so 0xFFFFFFFF + 7919 becomes 7918, a valid seed like the
            // others.
            const uint32_t s = seed + offset * 7919u;
            const int32_t category = 1 + int32_t(offset % 3);
            const std::vector<int32_t> expected = expectedJokes(s, category, 100, swaps);

            JokeState state(s);
            std::vector<int32_t> actual = {state.currentJoke};
            state.setCategory(category);
            actual.push_back(state.currentJoke);
            // Starts at 1 because setCategory has already made the first of the 100 deals. With
            // the constructor's joke, both lists have 101 entries. A run crosses four deck
            // boundaries, after deals 24, 48, 72 and 96.
            for (int i = 1; i < 100; ++i)
            {
                state.dealNext();
                actual.push_back(state.currentJoke);
            }
            ASSERT_EQ(actual, expected) << "seed " << s;
        }
    }
    // With about 250 new decks of 24, some must have needed the swap for the test to cover it.
    EXPECT_GT(swaps, 0);
}

TEST(JokeState, AWholeDeckShowsEveryJokeOfItsCategoryOnce)
{
    for (int32_t category = 0; category <= 3; ++category)
    {
        for (uint32_t seed = 1; seed <= 20; ++seed)
        {
            SCOPED_TRACE(testing::Message() << "category " << category << ", seed " << seed);
            JokeState state(seed);
            // Category 0 is selected from the start. Selecting it again would continue the
            // constructor's deck and deal a second joke, leaving the first one out of the count.
            if (category != 0)
                state.setCategory(category);
            // The deal that opened the deck, then the rest of it.
            std::vector<int32_t> shown = {state.currentJoke};
            const std::vector<int32_t> rest = dealRestOfDeck(state);
            shown.insert(shown.end(), rest.begin(), rest.end());

            const std::set<int32_t> distinct(shown.begin(), shown.end());
            // Together the checks show that each joke came up once: as many jokes as the category
            // holds, no two alike, and none from outside it.
            EXPECT_EQ(shown.size(), std::size_t(jokesIn(category)));
            EXPECT_EQ(distinct.size(), shown.size());
            for (int32_t joke : shown)
                EXPECT_TRUE(inCategory(joke, category)) << joke;
        }
    }
}

TEST(JokeState, NoJokeOpensTheDeckThatFollowsIt)
{
    // Without the exchange, a new deck of 24 would open with the closing joke about once in 24
    // times. The 300 seeds for categories 1 to 3 open 900 such decks, so some 37 repeats would be
    // expected.
    for (uint32_t seed = 0; seed < 400; ++seed)
    {
        JokeState state(seed);
        const int32_t category = int32_t(seed % 4);
        if (category != 0)
            state.setCategory(category);
        for (int deck = 0; deck < 3; ++deck)
        {
            dealRestOfDeck(state);
            const int32_t closing = state.currentJoke;
            state.dealNext();
            ASSERT_NE(state.currentJoke, closing) << "seed " << seed << ", deck " << deck;
            ASSERT_EQ(state.deck.size(), std::size_t(jokesIn(category) - 1));
        }
    }
}

TEST(JokeState, SwitchingCategoryDiscardsTheDeck)
{
    JokeState state(7u);
    state.setCategory(3);
    for (int i = 0; i < 5; ++i)
        state.dealNext();
    // 24 jokes less the one dealt by setCategory and the five dealt after it.
    ASSERT_EQ(state.deck.size(), 18u);

    state.setCategory(1);
    EXPECT_EQ(state.deckCategory, 1);
    EXPECT_TRUE(inCategory(state.currentJoke, 1));
    EXPECT_EQ(state.deck.size(), 23u);
    for (int32_t joke : state.deck)
        EXPECT_TRUE(inCategory(joke, 1)) << joke;

    // Back to category 3: a new full deck, not the 18 jokes left over from before.
    state.setCategory(3);
    EXPECT_EQ(state.deckCategory, 3);
    EXPECT_TRUE(inCategory(state.currentJoke, 3));
    EXPECT_EQ(state.deck.size(), 23u);
}

TEST(JokeState, SelectingTheSelectedCategoryContinuesTheDeck)
{
    JokeState state(11u);
    state.setCategory(2);
    state.dealNext();
    const std::vector<int32_t> deckBefore = state.deck;
    // Comparing engines compares their whole internal state, so even a single extra draw would
    // show, whether or not it changed the deck.
    const std::mt19937 engineBefore = state.rng;
    state.punchlineShown = true;

    state.setCategory(2);
    // The deck still holds 22 jokes at this point, and the last of them is the next to be dealt.
    EXPECT_EQ(state.currentJoke, deckBefore.back());
    EXPECT_EQ(state.deck, std::vector<int32_t>(deckBefore.begin(), deckBefore.end() - 1));
    EXPECT_TRUE(state.rng == engineBefore) << "the deck was shuffled again";
    EXPECT_FALSE(state.punchlineShown);
}

TEST(JokeState, SetCategoryClampsAndDeals)
{
    const std::pair<int32_t, int32_t> cases[] = {
        {7, 3},
        {-1, 0},
        {std::numeric_limits<int32_t>::max(), 3},
        {std::numeric_limits<int32_t>::min(), 0},
        {2, 2},
    };
    for (const auto& [requested, selected] : cases)
    {
        SCOPED_TRACE(requested);
        JokeState state(3u);
        // The cases select 0, 2 or 3, so each must replace this deck. A case selecting 1 would
        // continue it and leave 22 jokes instead of 23.
        state.setCategory(1); // Start from a deck that every case must leave.
        state.punchlineShown = true;
        state.setCategory(requested);
        EXPECT_EQ(state.category, selected);
        EXPECT_EQ(state.deckCategory, selected);
        EXPECT_TRUE(inCategory(state.currentJoke, selected));
        EXPECT_EQ(state.deck.size(), std::size_t(jokesIn(selected) - 1));
        EXPECT_FALSE(state.punchlineShown);
    }
}

TEST(JokeState, RestoreAppliesAndCorrectsSavedValues)
{
    struct Case
    {
        int32_t saved[5]; // language, category, joke, punchline shown, auto-advance seconds
        int32_t language;
        int32_t category;
        int32_t joke; // -1: the saved joke is refused and one of the category dealt
        bool punchlineShown;
        int32_t autoAdvanceSeconds;
    };
    // The category is corrected before the joke is judged: 9 becomes 3, and joke 48 is then
    // accepted. Joke 30 is refused under category 3 because it belongs to 2. An interval of 45, 16
    // or -15 seconds becomes 0, while 15, 30 and 60 are kept.
    const Case cases[] = {
        {{1, 2, 30, 1, 30}, 1, 2, 30, true, 30},   {{0, 3, 30, 1, 45}, 0, 3, -1, true, 0},
        {{5, -4, 72, 0, 60}, 1, 0, -1, false, 60}, {{-2, 0, -1, 0, 15}, 0, 0, -1, false, 15},
        {{0, 0, 71, 1, 0}, 0, 0, 71, true, 0},     {{1, 1, 24, 7, 30}, 1, 1, -1, true, 30},
        {{1, 1, 23, 0, 16}, 1, 1, 23, false, 0},   {{0, 9, 48, 0, -15}, 0, 3, 48, false, 0},
    };
    for (const Case& c : cases)
    {
        for (uint32_t seed = 0; seed < 100; ++seed)
        {
            SCOPED_TRACE(testing::Message()
                         << "saved {" << c.saved[0] << ", " << c.saved[1] << ", " << c.saved[2]
                         << ", " << c.saved[3] << ", " << c.saved[4] << "}, seed " << seed);
            JokeState state(seed);
            // Show a joke the restored category could deal, so that dealing it again would be
            // a visible repeat.
            state.setCategory(c.category);
            // Language and punchline start as the opposite of what is expected, so a restore that
            // left either untouched would fail.
            state.language = 1 - c.language;
            state.punchlineShown = !c.punchlineShown;
            const int32_t before = state.currentJoke;

            state.restore(c.saved[0], c.saved[1], c.saved[2], c.saved[3], c.saved[4]);
            EXPECT_EQ(state.language, c.language);
            EXPECT_EQ(state.category, c.category);
            // Holds for refused jokes too. Dealing a replacement hides the punchline, so the saved
            // flag has to be applied after that deal, as the second case shows with its saved 1.
            EXPECT_EQ(state.punchlineShown, c.punchlineShown);
            EXPECT_EQ(state.autoAdvanceSeconds, c.autoAdvanceSeconds);
            if (c.joke >= 0)
            {
                EXPECT_EQ(state.currentJoke, c.joke);
                // An accepted joke leaves no deck behind, and -1 matches no category, so the next
                // deal has to build one.
                EXPECT_TRUE(state.deck.empty());
                EXPECT_EQ(state.deckCategory, -1);
            }
            else
            {
                EXPECT_TRUE(inCategory(state.currentJoke, c.category));
                // The replacement must differ from the joke on display before the restore,
                // although both come from the same category.
                ASSERT_NE(state.currentJoke, before);
                EXPECT_EQ(state.deckCategory, c.category);
                EXPECT_EQ(state.deck.size(), std::size_t(jokesIn(c.category) - 1));
            }

            // Whatever the restore showed, the next deal comes from a fresh deck without it.
            const int32_t restored = state.currentJoke;
            state.dealNext();
            EXPECT_TRUE(inCategory(state.currentJoke, c.category));
            ASSERT_NE(state.currentJoke, restored);
            // Only an accepted joke makes this deal open a new deck. After a refusal the restore
            // had already built one, so this deal is its second and leaves one joke fewer.
            if (c.joke >= 0)
            {
                EXPECT_EQ(state.deck.size(), std::size_t(jokesIn(c.category) - 1));
            }
        }
    }
}

TEST(JokeState, CurrentTextsFollowTheLanguage)
{
    JokeState state(5u);
    // Puts a known joke on display, so the texts can be compared with one fixed row whatever the
    // seed dealt.
    state.restore(0, 0, 12, 0, 0);
    const Jestomat::JokeEntry& row = kJokes[12];
    EXPECT_EQ(&state.currentEntry(), &row);

    // The language is written straight to the field, past the correction made by restore. Only 0
    // selects French; 5 and -1 read as English.
    const std::pair<int32_t, bool> languages[] = {{0, true}, {1, false}, {5, false}, {-1, false}};
    for (const auto& [language, french] : languages)
    {
        SCOPED_TRACE(language);
        state.language = language;
        EXPECT_EQ(state.currentSetup(), french ? row.setupFr : row.setupEn);
        EXPECT_EQ(state.currentPunchline(), french ? row.punchlineFr : row.punchlineEn);
    }
}

TEST(JokeState, DealingReusesTheDeckStorage)
{
    JokeState state(99u);
    // A vector that has to grow moves its elements to a new block, so an unchanged pointer shows
    // that no deck outgrew the first allocation.
    const int32_t* const storage = state.deck.data();
    const std::size_t capacity = state.deck.capacity();
    ASSERT_GE(capacity, std::size_t(kJokeCount));

    // Continuing, exhausting and rebuilding decks of every size, and emptying by restore, all
    // keep the one block of storage allocated at construction.
    for (int round = 0; round < 3; ++round)
    {
        // The repeated 3 continues a partly used deck, and the other steps start a new one. With
        // the deal made by setCategory there are 31 deals per step, more than a deck of 24 holds,
        // so the smaller decks are also used up and rebuilt.
        for (int32_t category : {0, 1, 2, 3, 3, 0})
        {
            state.setCategory(category);
            for (int i = 0; i < 30; ++i)
                state.dealNext();
            EXPECT_EQ(state.deck.data(), storage);
        }
        // Joke 30 belongs to category 2 and is accepted, which empties the deck. Clearing a vector
        // keeps its capacity, whereas assigning a new one might not.
        state.restore(0, 2, 30, 0, 0);
        EXPECT_TRUE(state.deck.empty());
        EXPECT_EQ(state.deck.capacity(), capacity);
        state.dealNext();
        EXPECT_EQ(state.deck.data(), storage);
        EXPECT_EQ(state.deck.capacity(), capacity);
    }
}

} // namespace
