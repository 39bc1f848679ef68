#pragma once

#include <cstdint>

namespace Jestomat
{

// Category of a catalogue row, and the category the user selects; kCategoryAll selects every row
// and is never the category of a row.
enum JokeCategory : int32_t
{
    kCategoryAll = 0,
    kCategorySoundEngineers = 1,
    kCategoryMusicians = 2,
    kCategorySynthsStudio = 3,
};

// Language of the texts shown. Readers treat any value other than kLanguageFrench as English.
enum JokeLanguage : int32_t
{
    kLanguageFrench = 0,
    kLanguageEnglish = 1,
};

// One joke: its category and its setup and punchline in French and English, each a
// NUL-terminated single line of UTF-8.
struct JokeEntry
{
    int32_t category;
    const char* setupFr;
    const char* punchlineFr;
    const char* setupEn;
    const char* punchlineEn;
};

// The catalogue's size; also a preprocessor number, for texts that spell it out inside one
// literal (the editor's footer).
#define JESTOMAT_JOKE_COUNT 72
constexpr int32_t kJokeCount = JESTOMAT_JOKE_COUNT;

// The catalogue: 24 rows of each category, in blocks of ascending category (rows 0 to 23 sound
// engineers, 24 to 47 musicians, 48 to 71 synths and studio). A joke's index is its identity in
// saved projects, so rows are never reordered.
extern const JokeEntry kJokes[kJokeCount];

} // namespace Jestomat
