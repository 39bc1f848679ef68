#include "editor/EditorTexts.h"

#include "jokes/JokeCatalogue.h"

namespace Jestomat
{

namespace
{

#define JESTOMAT_SPELLED(number) #number
#define JESTOMAT_DIGITS(number) JESTOMAT_SPELLED(number)
// The footer's right-hand text, one literal: the catalogue's size, the words, the build's version.
#define JESTOMAT_FOOTER(words) L"" JESTOMAT_DIGITS(JESTOMAT_JOKE_COUNT) words JESTOMAT_VERSION

// Non-ASCII characters are written as escapes so that the exact code points are plain to see:
// U+00C7 Ç, U+00C9 É, U+00B7 middle dot, U+2026 ellipsis.
constexpr EditorTexts kFrenchTexts{
    L"JESTOMAT",
    L"Timing impeccable. Humour discutable.",
    L"ENGLISH",
    {L"TOUT LE PLATEAU", L"SONDIERS", L"MUSICIENS", L"SYNTH\u00C9S / STUDIO"},
    L"AU MICRO",
    L"La chute attend son top\u2026",
    L"BALANCE UNE VANNE",
    L"LA CHUTE !",
    L"BA-DUM-TSS",
    L"COPIER",
    L"Rimshot uniquement sur ton clic.\nLe reste du temps : le son traverse.",
    L"LATENCE : 0 SAMPLE  /  SANS CONNEXION",
    JESTOMAT_FOOTER(L" VANNES  \u00B7  FR / EN  \u00B7  "),
};

constexpr EditorTexts kEnglishTexts{
    L"SOUNDCHECK COMEDY",
    L"Good timing. Questionable material.",
    L"FRAN\u00C7AIS",
    {L"THE WHOLE CREW", L"SOUND ENGINEERS", L"MUSICIANS", L"SYNTHS / STUDIO"},
    L"ON THE MIC",
    L"The punchline is waiting for its cue\u2026",
    L"DROP A JOKE",
    L"PUNCHLINE!",
    L"BA-DUM-TSS",
    L"COPY",
    L"Rimshot plays only when you click it.\nThe rest of the time: audio passes through.",
    L"0 SAMPLES LATENCY  /  NO CLOUD REQUIRED",
    JESTOMAT_FOOTER(L" JOKES  \u00B7  FR / EN  \u00B7  "),
};

} // namespace

const EditorTexts& editorTexts(int32_t language)
{
    return language == kLanguageFrench ? kFrenchTexts : kEnglishTexts;
}

std::wstring autoAdvanceLabel(int32_t seconds)
{
    if (seconds == 0)
        return L"AUTO : OFF";
    return L"AUTO : " + std::to_wstring(seconds) + L" s";
}

} // namespace Jestomat
