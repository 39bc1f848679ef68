#include "editor/JokeClipboardText.h"

#include "editor/Utf8ToWide.h"

namespace Jestomat
{

std::wstring jokeClipboardText(const JokeState& state)
{
    return utf8ToWide(state.currentSetup()) + L"\r\n" + utf8ToWide(state.currentPunchline());
}

} // namespace Jestomat
