// The editor window's side of screen-reader access: handing out its accessibility object, telling
// readers what changed, and cutting the object off when the window goes.
#include "editor/EditorWindow.h"

#include "editor/AccessibilityLibraries.h"
#include "editor/EditorAccessible.h"

#include <oleacc.h>

namespace Jestomat
{

LRESULT EditorWindow::answerClientObject(WPARAM flags, LPARAM objectId)
{
    const AccessibilityFunctions* system = accessibilityFunctions();
    // Without the system's accessibility libraries, the system's own answer.
    if (!system)
        return DefWindowProcW(handle, WM_GETOBJECT, flags, objectId);
    if (!accessible)
        accessible = ComRef<EditorAccessible>(new EditorAccessible(*this, *system));
    // The IID comes from the declaration: mingw's oleacc import library exports IID_IAccessible
    // as a code thunk, which LresultFromObject would refuse with E_NOINTERFACE.
    return system->lresultFromObject(__uuidof(IAccessible), flags,
                                     static_cast<IAccessible*>(accessible.get()));
}

void EditorWindow::announceChanges()
{
    if (!handle)
        return;
    ReaderSnapshot now = readerSnapshot(*jokeState);
    announceDifferences(handle, announced, now);
    announced = std::move(now);
}

void EditorWindow::disconnectAccessible() noexcept
{
    if (accessible)
        accessible->disconnect();
    accessible.reset();
}

void EditorWindow::pressForReader(ControlId control)
{
    lastPressedControl = control;
    activate(control);
}

} // namespace Jestomat
