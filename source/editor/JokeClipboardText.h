#pragma once

#include "jokes/JokeState.h"

#include <string>

namespace Jestomat
{

// The current joke as one text in the selected language: setup, CR LF, punchline. The punchline
// is included whether or not the editor shows it.
std::wstring jokeClipboardText(const JokeState& state);

} // namespace Jestomat
