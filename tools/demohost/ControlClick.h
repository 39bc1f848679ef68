#pragma once

#include "editor/ControlTable.h"

#include <windows.h>

namespace DemoHost
{

// The centre of an editor control in the client pixels of an editor window of the given size:
// the control table is laid out on the editor's logical canvas, which stretches to the window.
POINT controlCentre(Jestomat::ControlId control, SIZE client);

// A click as the mouse makes one, through the window's message queue: the pointer arrives, the
// left button goes down and comes up again, all at one point of the client area. The screen's
// own pointer is left where the user has it.
void clickAt(HWND window, POINT client);

} // namespace DemoHost
