#pragma once

#include <cstdint>

namespace Jestomat
{

// The punchline shows itself this long after the auto-advance clock was restarted.
constexpr uint64_t kRevealDelayMilliseconds = 3000;

// The AUTO control's cycle: off, 15, 30, 60 seconds, off again; any other value turns it off.
// Defined beside the clock that uses it, in EditorWindowAutoAdvance.cpp.
int32_t nextAutoAdvanceSeconds(int32_t seconds);

} // namespace Jestomat
