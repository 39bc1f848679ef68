#include "ReadmePictures.h"

#include "jokes/JokeCatalogue.h"

namespace ReadmePictures
{

using namespace Jestomat;

namespace
{

// The same joke in both languages: joke 1, the singer who wants "more me" in his wedge, which
// reads well in both. Its category's tab is selected, the punchline is out and AUTO runs at
// 15 seconds, 9 seconds in (past the 3-second reveal), so the progress bar shows.
constexpr int32_t kJoke = 1;
constexpr int32_t kAutoAdvanceSeconds = 15;
constexpr double kAutoAdvanceFraction = 0.6;

constexpr std::array<ReadmePicture, 2> kPictures{{
    {L"jestomat-en.png",
     {kLanguageEnglish, kCategorySoundEngineers, kJoke, true, kAutoAdvanceSeconds,
      kAutoAdvanceFraction}},
    {L"jestomat-fr.png",
     {kLanguageFrench, kCategorySoundEngineers, kJoke, true, kAutoAdvanceSeconds,
      kAutoAdvanceFraction}},
}};

} // namespace

const std::array<ReadmePicture, 2>& readmePictures()
{
    return kPictures;
}

} // namespace ReadmePictures
