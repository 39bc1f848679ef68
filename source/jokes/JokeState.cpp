#include "jokes/JokeState.h"

#include "jokes/DeckShuffle.h"

#include <algorithm>
#include <utility>

namespace Jestomat
{

JokeState::JokeState(uint32_t seed) : rng(seed)
{
    // The largest deck holds every joke; reserving it now means no deal ever allocates.
    deck.reserve(kJokeCount);
    dealNext();
}

void JokeState::dealNext()
{
    if (deck.empty() || deckCategory != category)
    {
        deck.clear();
        for (int32_t index = 0; index < kJokeCount; ++index)
        {
            if (category == kCategoryAll || kJokes[index].category == category)
                deck.push_back(index);
        }
        if (deck.empty())
            return; // Only reachable with a category outside 0..3, which no writer stores.
        shuffleDeck(rng, deck);
        // The joke on display must not open the new deck: move it to the bottom instead.
        if (deck.size() >= 2 && deck.back() == currentJoke)
            std::swap(deck.front(), deck.back());
        deckCategory = category;
    }
    currentJoke = deck.back();
    deck.pop_back();
    punchlineShown = false;
}

void JokeState::setCategory(int32_t newCategory)
{
    category = std::clamp<int32_t>(newCategory, kCategoryAll, kCategorySynthsStudio);
    dealNext();
}

void JokeState::restore(int32_t newLanguage, int32_t newCategory, int32_t joke,
                        int32_t newPunchlineShown, int32_t newAutoAdvanceSeconds)
{
    language = std::clamp<int32_t>(newLanguage, kLanguageFrench, kLanguageEnglish);
    category = std::clamp<int32_t>(newCategory, kCategoryAll, kCategorySynthsStudio);
    const bool knownInterval =
        newAutoAdvanceSeconds == 15 || newAutoAdvanceSeconds == 30 || newAutoAdvanceSeconds == 60;
    autoAdvanceSeconds = knownInterval ? newAutoAdvanceSeconds : 0;

    // The deck is never saved, so whatever follows the restored joke comes from a fresh one.
    deck.clear();
    deckCategory = -1;

    const bool jokeFits = joke >= 0 && joke < kJokeCount &&
                          (category == kCategoryAll || kJokes[joke].category == category);
    if (jokeFits)
        currentJoke = joke;
    else
        dealNext();

    // Set after any deal above, so a replacement joke keeps the saved reveal state too.
    punchlineShown = newPunchlineShown != 0;
}

const JokeEntry& JokeState::currentEntry() const
{
    return kJokes[currentJoke];
}

const char* JokeState::currentSetup() const
{
    const JokeEntry& entry = currentEntry();
    return language == kLanguageFrench ? entry.setupFr : entry.setupEn;
}

const char* JokeState::currentPunchline() const
{
    const JokeEntry& entry = currentEntry();
    return language == kLanguageFrench ? entry.punchlineFr : entry.punchlineEn;
}

} // namespace Jestomat
