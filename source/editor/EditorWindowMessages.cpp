#include "editor/EditorWindow.h"

#include "editor/WindowThreadCall.h"

#ifndef WM_DPICHANGED_AFTERPARENT
#define WM_DPICHANGED_AFTERPARENT 0x02E3
#endif

namespace Jestomat
{

namespace
{

// Mouse positions arrive as two signed 16-bit client coordinates; while the mouse is captured
// they may be negative or beyond the client area.
int32_t mouseX(LPARAM lParam)
{
    return static_cast<int16_t>(LOWORD(static_cast<DWORD_PTR>(lParam)));
}

int32_t mouseY(LPARAM lParam)
{
    return static_cast<int16_t>(HIWORD(static_cast<DWORD_PTR>(lParam)));
}

EditorWindow* windowOf(HWND hwnd)
{
    return reinterpret_cast<EditorWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
}

// A dialog's message loop (IsDialogMessage) asks before it handles a key itself, and would take
// Enter for its default button. The editor asks for Enter only; every other key stays the host's.
bool isEnterKey(LPARAM lParam)
{
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    return message &&
           (message->message == WM_KEYDOWN || message->message == WM_KEYUP ||
            message->message == WM_CHAR) &&
           message->wParam == VK_RETURN;
}

} // namespace

LRESULT CALLBACK EditorWindow::windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* window = static_cast<EditorWindow*>(creation->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
        if (window)
            window->handle = hwnd;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    if (closeHandedOver(message, lParam))
        return 0;
    EditorWindow* window = windowOf(hwnd);
    if (!window)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    const CallScope running(*window);
    try
    {
        return window->handleMessage(hwnd, message, wParam, lParam);
    }
    catch (...) // nothing may unwind into the system's message dispatch
    {
        return 0;
    }
}

LRESULT EditorWindow::handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_PAINT:
        paint();
        // Restores and other views' changes are announced as they come; one that reached no
        // announcement (a window the controller could not list for want of memory) is at the
        // latest announced here.
        announceChanges();
        return 0;
    case WM_SETCURSOR:
        return onSetCursor(hwnd, message, wParam, lParam);
    case WM_ERASEBKGND:
        return 1; // the paint covers the whole client area
    case WM_NCDESTROY:
    {
        // Destroyed from outside too (with the host's window): forget the handle, stop dispatch.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        handle = nullptr;
        views->remove(*this);
        disconnectAccessible();
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
    case WM_GETOBJECT:
        // The object id is 32 bits wide; some callers zero-extend it, others sign-extend it.
        if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT))
            return answerClientObject(wParam, lParam);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
        onFocusTaken();
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case kWindowThreadCallMessage:
        // A screen reader's call that arrived on another thread.
        return runWindowThreadCall(lParam);
    case WM_GETDLGCODE:
        if (isEnterKey(lParam))
            return DLGC_WANTMESSAGE;
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_KEYDOWN:
        if (wParam != VK_RETURN)
            return DefWindowProcW(hwnd, message, wParam, lParam);
        activate(lastPressedControl);
        return 0;
    case WM_TIMER:
        advanceClock();
        return 0;
    case WM_MOUSEMOVE:
        onMouseMove(mouseX(lParam), mouseY(lParam));
        return 0;
    case WM_LBUTTONDOWN:
        onLeftButtonDown(mouseX(lParam), mouseY(lParam));
        return 0;
    case WM_LBUTTONUP:
        onLeftButtonUp(mouseX(lParam), mouseY(lParam));
        return 0;
    case WM_DPICHANGED_AFTERPARENT:
        notifyDisplayChanged();
        return 0;
    case WM_MOUSELEAVE:
        hoveredControl = kNoControl;
        requestRepaint();
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

LRESULT EditorWindow::onSetCursor(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (hoveredControl == kNoControl)
        return DefWindowProcW(hwnd, message, wParam, lParam); // the class cursor, an arrow
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return TRUE;
}

void EditorWindow::onMouseMove(int32_t x, int32_t y)
{
    const ControlId control = hitTest(x, y, clientWidth, clientHeight);
    if (control != hoveredControl)
    {
        hoveredControl = control;
        requestRepaint();
    }
    // Windows drops the request after each WM_MOUSELEAVE, so it is renewed on every move.
    TRACKMOUSEEVENT tracking{};
    tracking.cbSize = sizeof(tracking);
    tracking.dwFlags = TME_LEAVE;
    tracking.hwndTrack = handle;
    tracking.dwHoverTime = 0;
    TrackMouseEvent(&tracking);
}

void EditorWindow::onLeftButtonDown(int32_t x, int32_t y)
{
    const ControlId control = hitTest(x, y, clientWidth, clientHeight);
    pressedControl = control;
    // Enter's target before the focus, so that screen readers hear of the focus on the control
    // pressed, not on the one before.
    setEnterTarget(control);
    // Taking the focus is what lets Enter reach this window.
    SetFocus(handle);
    SetCapture(handle);
}

void EditorWindow::onLeftButtonUp(int32_t x, int32_t y)
{
    ReleaseCapture();
    const ControlId control = hitTest(x, y, clientWidth, clientHeight);
    // Only a release over the control that was pressed completes the click.
    if (control == pressedControl)
        activate(control);
    pressedControl = kNoControl;
}

} // namespace Jestomat
