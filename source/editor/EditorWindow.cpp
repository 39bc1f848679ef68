#include "editor/EditorWindow.h"

#include "editor/EditorAccessible.h"
#include "editor/WindowClass.h"
#include "module/ModuleHandle.h"

#include <algorithm>
#include <utility>

namespace Jestomat
{

namespace
{
constexpr UINT_PTR kAutoAdvanceTimerId = 1;
constexpr UINT kAutoAdvanceTickMilliseconds = 100;
} // namespace

EditorWindow::EditorWindow(JokeState& state, JokeStateViews& openViews, Callback rimshot,
                           Callback stateChanged, Callback displayChanged) noexcept
    : jokeState(&state), views(&openViews), onRimshot(std::move(rimshot)),
      onStateChanged(std::move(stateChanged)), onDisplayChanged(std::move(displayChanged))
{
}

EditorWindow::~EditorWindow()
{
    destroy();
}

EditorWindow::CallScope::~CallScope()
{
    if (--window.runningCalls == 0 && window.deleteWhenIdle)
        delete &window;
}

void EditorWindow::close(std::unique_ptr<EditorWindow> window) noexcept
{
    if (!window)
        return;
    if (window->handOverToWindowThread())
    {
        window.release(); // the window's thread owns it now
        return;
    }
    window->destroy();
    if (window->runningCalls > 0)
        window.release()->deleteWhenIdle = true;
}

HWND EditorWindow::create(HWND parent)
{
    if (handle)
        return handle;
    // InitModule normally has the handle already; this is the second chance if it failed.
    if (!moduleHandle() && !acquireModuleHandle())
        return nullptr;
    const HINSTANCE instance = moduleHandle();
    if (!registerEditorWindowClass(instance, &EditorWindow::windowProc))
        return nullptr;
    // A new window is read afresh; only what changes from here on is announced.
    announced = readerSnapshot(*jokeState);

    // WM_NCCREATE already sets `handle`; the result is stored again for the failure case.
    handle = CreateWindowExW(0, kWindowClassName, kEditorWindowName,
                             WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, 0, 0,
                             clientWidth, clientHeight, parent, nullptr, instance, this);
    restartClock();
    if (!handle)
        return nullptr;
    SetTimer(handle, kAutoAdvanceTimerId, kAutoAdvanceTickMilliseconds, nullptr);
    views->add(*this);
    return handle;
}

void EditorWindow::destroy() noexcept
{
    if (handle)
    {
        KillTimer(handle, kAutoAdvanceTimerId);
        DestroyWindow(handle);
        handle = nullptr;
    }
    views->remove(*this);
    disconnectAccessible();
    onRimshot = nullptr;
    onStateChanged = nullptr;
    onDisplayChanged = nullptr;
}

void EditorWindow::resize(int32_t width, int32_t height) noexcept
{
    const int32_t oldWidth = clientWidth, oldHeight = clientHeight;
    clientWidth = std::max<int32_t>(width, 1);
    clientHeight = std::max<int32_t>(height, 1);
    if (!handle)
        return;
    SetWindowPos(handle, nullptr, 0, 0, clientWidth, clientHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    // The window class asks for no redraw on resizing, so Windows repaints only what a larger
    // window newly shows; the whole face changes scale with the size, so all of it is repainted.
    if (clientWidth != oldWidth || clientHeight != oldHeight)
        requestRepaint();
}

void EditorWindow::refresh()
{
    // The other views first: the host may close this one from inside notifyStateChanged.
    if (handle)
        views->showChangeFrom(*this, clockStart);
    notifyStateChanged();
    requestRepaint();
    announceChanges();
}

void EditorWindow::showRestoredState() noexcept
{
    restartClock();
    showChangeMadeElsewhere();
}

void EditorWindow::showChangeFromOtherView(uint64_t otherClockStart) noexcept
{
    // One clock for all views, so that they reveal and deal together.
    clockStart = otherClockStart;
    showChangeMadeElsewhere();
}

void EditorWindow::showChangeMadeElsewhere() noexcept
{
    requestRepaint();
    try
    {
        announceChanges();
    }
    catch (...) // out of memory: readers miss this announcement, the next one tells them
    {
    }
}

void EditorWindow::notifyStateChanged()
{
    // A copy is called: the host may close the editor from inside, which drops the callbacks.
    if (Callback call = onStateChanged)
        call();
}

void EditorWindow::notifyDisplayChanged()
{
    // A copy, as for the state: the host may close the editor while it resizes it.
    if (Callback call = onDisplayChanged)
        call();
}

void EditorWindow::requestRepaint() const noexcept
{
    if (handle)
        InvalidateRect(handle, nullptr, FALSE);
}

} // namespace Jestomat
