#pragma once

#include "jokes/JokeState.h"

namespace Fuzz
{

// Aborts unless the joke state is one the editor can show and deal from: language, category and
// interval in their ranges, a current joke of the selected category, and a deck of distinct
// jokes of its own category that does not hold the one on display; the joke on display has a
// setup and a punchline to show.
void checkJokeInvariants(const Jestomat::JokeState& jokes);

} // namespace Fuzz
