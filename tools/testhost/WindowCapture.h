#pragma once

#include "editor/DibCanvas.h"

#include <windows.h>

#include <memory>

namespace TestHost
{

// What a window's client area shows on the screen, its child windows included, copied with
// BitBlt from the window's own device context; nothing is repainted first. The frame is left
// out: a window manager draws it outside the window's pixels. Null if the client area is empty
// or the copy fails.
std::unique_ptr<Jestomat::DibCanvas> captureClientArea(HWND window);

// The same for the whole window, frame included (as far as the window draws its own frame), for
// windows of other programs, which other windows on the display cannot cover this way.
std::unique_ptr<Jestomat::DibCanvas> captureWindow(HWND window);

} // namespace TestHost
