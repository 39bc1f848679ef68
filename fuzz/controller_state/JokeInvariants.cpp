#include "JokeInvariants.h"

#include "FuzzCheck.h"

#include <bitset>

namespace Fuzz
{

using namespace Jestomat;

namespace
{

bool ofCategory(int32_t joke, int32_t category)
{
    return joke >= 0 && joke < kJokeCount &&
           (category == kCategoryAll || kJokes[joke].category == category);
}

} // namespace

void checkJokeInvariants(const JokeState& jokes)
{
    check(jokes.language == kLanguageFrench || jokes.language == kLanguageEnglish,
          "language is French or English");
    check(jokes.category >= kCategoryAll && jokes.category <= kCategorySynthsStudio,
          "category is 0 to 3");
    const int32_t interval = jokes.autoAdvanceSeconds;
    check(interval == 0 || interval == 15 || interval == 30 || interval == 60,
          "auto-advance is 0, 15, 30 or 60 seconds");
    check(ofCategory(jokes.currentJoke, jokes.category), "the joke on display is of the category");
    check(&jokes.currentEntry() == &kJokes[jokes.currentJoke], "the entry is the joke on display");
    const char* setup = jokes.currentSetup();
    const char* punchline = jokes.currentPunchline();
    check(setup && *setup && punchline && *punchline, "the joke on display has both its lines");

    check(jokes.deckCategory >= -1 && jokes.deckCategory <= kCategorySynthsStudio,
          "the deck's category is -1 or 0 to 3");
    check(jokes.deckCategory != -1 || jokes.deck.empty(), "no deck means an empty deck");
    check(jokes.deck.size() <= static_cast<std::size_t>(kJokeCount), "the deck holds at most 72");
    std::bitset<kJokeCount> seen;
    for (const int32_t joke : jokes.deck)
    {
        check(ofCategory(joke, jokes.deckCategory < 0 ? kCategoryAll : jokes.deckCategory),
              "the deck holds jokes of its own category");
        check(!seen.test(static_cast<std::size_t>(joke)), "the deck holds each joke once");
        seen.set(static_cast<std::size_t>(joke));
        check(joke != jokes.currentJoke, "the deck never holds the joke on display");
    }
}

} // namespace Fuzz
