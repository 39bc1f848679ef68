#pragma once

#include <windows.h>

namespace TestHost
{

// What the mouse and keyboard send a window, at a point of its client area. The screen's pointer
// is put on the same point first, so the system's own tracking agrees with the messages.
void moveMouse(HWND window, POINT client);
void pressLeftButton(HWND window, POINT client);
void releaseLeftButton(HWND window, POINT client);
void click(HWND window, POINT client);
// A key press (WM_KEYDOWN); `repeated` marks an auto-repeat of a key held down.
void pressKey(HWND window, WPARAM virtualKey, bool repeated = false);

// Puts the screen's pointer where no test window is.
void parkPointer();

// Whether part of the window waits to be repainted (an InvalidateRect not yet painted).
bool hasPendingRepaint(HWND window);

} // namespace TestHost
