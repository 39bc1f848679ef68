#pragma once

#include "jokes/JokeCatalogue.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Jestomat
{

// What the joke machine shows and the deck it deals from. Owned by the controller; the editor
// reads and writes the public fields in place. Used on the user-interface thread only.
struct JokeState
{
    // Seeds the engine with the seed and deals the first joke from all 72.
    explicit JokeState(uint32_t seed);

    // Shows the next joke of the selected category and hides its punchline. Continues the current
    // deck if it was built for the selected category, otherwise builds and shuffles a new one
    // whose first joke is never the one on display.
    void dealNext();

    // Selects a category, clamped to kCategoryAll..kCategorySynthsStudio, and deals.
    void setCategory(int32_t newCategory);

    // Applies values read from a saved state, correcting any that are out of range. The saved
    // joke is kept if it is a row of the restored category; otherwise a joke is dealt. The deck
    // always starts afresh.
    void restore(int32_t newLanguage, int32_t newCategory, int32_t joke, int32_t newPunchlineShown,
                 int32_t newAutoAdvanceSeconds);

    const JokeEntry& currentEntry() const;

    // The current joke's texts in the selected language (French for 0, English otherwise).
    const char* currentSetup() const;
    const char* currentPunchline() const;

    int32_t language = kLanguageFrench;
    int32_t category = kCategoryAll;
    // Index into kJokes of the joke on display.
    int32_t currentJoke = -1;
    bool punchlineShown = false;
    // 0 (off), 15, 30 or 60.
    int32_t autoAdvanceSeconds = 0;
    std::mt19937 rng;
    // Indices still to be dealt; the next joke is the last element.
    std::vector<int32_t> deck;
    // Category the deck was built for, -1 when there is none.
    int32_t deckCategory = -1;
};

} // namespace Jestomat
