#include "WindowInput.h"

namespace TestHost
{

namespace
{

LPARAM pointParam(POINT client)
{
    return MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y));
}

void putPointerOn(HWND window, POINT client)
{
    POINT screen = client;
    ClientToScreen(window, &screen);
    SetCursorPos(screen.x, screen.y);
}

} // namespace

void moveMouse(HWND window, POINT client)
{
    putPointerOn(window, client);
    SendMessageW(window, WM_MOUSEMOVE, 0, pointParam(client));
}

void pressLeftButton(HWND window, POINT client)
{
    putPointerOn(window, client);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, pointParam(client));
}

void releaseLeftButton(HWND window, POINT client)
{
    putPointerOn(window, client);
    SendMessageW(window, WM_LBUTTONUP, 0, pointParam(client));
}

void click(HWND window, POINT client)
{
    pressLeftButton(window, client);
    releaseLeftButton(window, client);
}

void pressKey(HWND window, WPARAM virtualKey, bool repeated)
{
    // Repeat count 1; bit 30 tells that the key was already down.
    const LPARAM flags = 1 | (repeated ? (LPARAM{1} << 30) : 0);
    SendMessageW(window, WM_KEYDOWN, virtualKey, flags);
}

void parkPointer()
{
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2);
}

bool hasPendingRepaint(HWND window)
{
    return GetUpdateRect(window, nullptr, FALSE) != FALSE;
}

} // namespace TestHost
