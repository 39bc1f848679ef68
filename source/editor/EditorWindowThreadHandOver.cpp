// A host that closes the view on a thread other than the window's, against the VST 3 threading
// rules, cannot destroy the window there, and the window's own thread may be inside one of the
// window's calls at that moment. So the window is cut off from its object at once, and the object
// travels to the window's thread in a posted message, which closes it there.
#include "editor/EditorWindow.h"

#include "editor/MessagePointers.h"
#include "module/OutsideObjects.h"

namespace Jestomat
{

namespace
{
// The editor window's private messages from WM_APP + 16 to WM_APP + 31 are this hand-over's.
constexpr UINT kCloseOnWindowThread = WM_APP + 16;
// The objects on their way to their windows' threads.
MessagePointers handedOver;
} // namespace

bool EditorWindow::handOverToWindowThread() noexcept
{
    const HWND window = handle;
    if (!window || GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
        return false;
    // From here on, no message finds this object through the window.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    // The window procedure is this module's code, which must stay mapped until the message comes.
    outsideObjectCreated();
    if (handedOver.keep(this) &&
        PostMessageW(window, kCloseOnWindowThread, 0, reinterpret_cast<LPARAM>(this)))
        return true;
    handedOver.take(this);
    // A window that still exists (its queue is full) could be inside a call on this object:
    // kept for good rather than freed under it.
    if (IsWindow(window))
        return true;
    // Gone with its thread: nothing can reach this object any more.
    outsideObjectDestroyed();
    return false;
}

bool EditorWindow::closeHandedOver(UINT message, LPARAM lParam) noexcept
{
    // Anyone may post this message: only an object that was handed over is closed, and once.
    auto* window = reinterpret_cast<EditorWindow*>(lParam);
    if (message != kCloseOnWindowThread || !handedOver.take(window))
        return false;
    // On the window's thread now: closed as by a host that keeps to the rules.
    close(std::unique_ptr<EditorWindow>(window));
    outsideObjectDestroyed();
    return true;
}

} // namespace Jestomat
