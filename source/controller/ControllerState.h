#pragma once

#include "jokes/JokeState.h"

#include "pluginterfaces/base/ibstream.h"

namespace Jestomat
{

// The controller's state stream: six little-endian 32-bit words, the format version (1),
// language, category, current joke, punchline shown (1 or 0) and auto-advance seconds. The deck
// and the random engine are not saved.

// Writes the six words, stopping at the first that does not go out whole (kResultFalse). What
// was written stays in the stream.
Steinberg::tresult writeControllerState(Steinberg::IBStream& stream, const JokeState& jokes);

// Reads all six words before touching `jokes`, then restores them, which corrects out-of-range
// values. A short stream or another version answers kResultFalse and leaves `jokes` alone.
Steinberg::tresult readControllerState(Steinberg::IBStream& stream, JokeState& jokes);

} // namespace Jestomat
