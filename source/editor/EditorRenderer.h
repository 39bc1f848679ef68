#pragma once

#include "editor/ControlTable.h"
#include "jokes/JokeState.h"

#include <windows.h>

namespace Jestomat
{

// Paints the editor's whole face into the device context, stretched from the 880 x 650 canvas to
// the client size, and hands the context back in the state it came in. Reads the joke state
// without changing it; hoveredControl is kNoControl when the mouse is over none; the fraction is
// the part of the auto-advance interval that has run (clamped here, ignored while auto-advance
// is off). Keeps nothing between paints.
void paintEditor(HDC dc, int clientWidth, int clientHeight, const JokeState& state,
                 ControlId hoveredControl, double autoAdvanceFraction);

} // namespace Jestomat
