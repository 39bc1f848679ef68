#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Jestomat
{

// The editor's fixed texts in one language.
struct EditorTexts
{
    std::wstring_view title;
    std::wstring_view tagline;
    // Names the other language: the one a click switches to.
    std::wstring_view languageButton;
    // Indexed by JokeCategory.
    std::wstring_view categoryTabs[4];
    std::wstring_view micLabel;
    // Stands in for the punchline until it is revealed.
    std::wstring_view waiting;
    std::wstring_view dropJoke;
    std::wstring_view punchline;
    std::wstring_view rimshot;
    std::wstring_view copy;
    // Two sentences separated by a line feed.
    std::wstring_view helpLine;
    std::wstring_view footerLeft;
    std::wstring_view footerRight;
};

// The same in both languages.
inline constexpr std::wstring_view kHeaderLabel = L"ZANYFORGE  /  JOKE PROCESSOR";

// French for language 0, English for any other value.
const EditorTexts& editorTexts(int32_t language);

// Label of the AUTO control: "AUTO : OFF" for 0, else the interval in seconds ("AUTO : 15 s").
std::wstring autoAdvanceLabel(int32_t seconds);

} // namespace Jestomat
