#pragma once

#include "editor/ControlTable.h"

#include <string_view>

namespace Jestomat
{

// Draws a control on its rectangle from the control table, in the look that follows from the
// hovered control and its active and primary flags, with its label bold and centred at the given
// size. Ids outside the table draw nothing.
void drawButton(HDC dc, ControlId control, std::wstring_view label, ControlId hoveredControl,
                bool active, bool primary, int size);

} // namespace Jestomat
