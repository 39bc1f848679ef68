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

void pumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void pumpMessagesFor(DWORD milliseconds)
{
    pumpMessagesUntil([] { return false; }, milliseconds);
}

bool pumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMilliseconds)
{
    const ULONGLONG end = GetTickCount64() + timeoutMilliseconds;
    for (;;)
    {
        pumpMessages();
        if (done())
            return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= end)
            return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
    }
}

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
