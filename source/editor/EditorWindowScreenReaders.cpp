// The editor window's side of screen-reader access: handing out its accessibility object, telling
// readers what changed and where the focus is, and cutting the object off when the window goes.
#include "editor/EditorWindow.h"

#include "editor/AccessibilityLibraries.h"
#include "editor/EditorAccessible.h"

#include <oleacc.h>

#include <utility>

namespace Jestomat
{

LRESULT EditorWindow::answerClientObject(WPARAM flags, LPARAM objectId)
{
    const AccessibilityFunctions* system = accessibilityFunctions();
    // Without the system's accessibility libraries, the system's own answer.
    if (!system)
        return DefWindowProcW(handle, WM_GETOBJECT, flags, objectId);
    if (!accessible)
    {
        accessible = ComRef<EditorAccessible>(new EditorAccessible(*this, *system));
        liveRegions.mark(handle,
                         {childIdOfText(FaceTextId::Setup), childIdOfText(FaceTextId::CardLine)});
    }
    // The IID comes from the declaration: mingw's oleacc import library exports IID_IAccessible
    // as a code thunk, which LresultFromObject would refuse with E_NOINTERFACE.
    return system->lresultFromObject(__uuidof(IAccessible), flags,
                                     static_cast<IAccessible*>(accessible.get()));
}

void EditorWindow::announceChanges()
{
    const bool newJoke = std::exchange(newJokeUntold, false);
    const bool punchline = std::exchange(punchlineUntold, false);
    if (!handle)
        return;
    ReaderSnapshot now = readerSnapshot(*jokeState);
    announceDifferences(handle, announced, now);
    announced = std::move(now);
    // After the name changes, so that a reader that reads the region finds its new words.
    if (newJoke)
        announceLiveRegion(handle, childIdOfText(FaceTextId::Setup));
    if (punchline)
        announceLiveRegion(handle, childIdOfText(FaceTextId::CardLine));
}

void EditorWindow::disconnectAccessible() noexcept
{
    liveRegions.clear();
    if (accessible)
        accessible->disconnect();
    accessible.reset();
}

void EditorWindow::pressForReader(ControlId control)
{
    setEnterTarget(control);
    activate(control);
}

void EditorWindow::focusForReader(ControlId control)
{
    // Enter's target first: taking the focus then announces it, not the one before.
    setEnterTarget(control);
    SetFocus(handle);
}

void EditorWindow::setEnterTarget(ControlId control)
{
    if (control == lastPressedControl)
        return;
    lastPressedControl = control;
    if (hasKeyboardFocus())
        announceFocus(handle, control == kNoControl ? CHILDID_SELF : childIdOfControl(control));
}

void EditorWindow::onFocusTaken()
{
    // The system has raised the focus event for the client; the focus is on the child that Enter
    // presses, if there is one.
    if (lastPressedControl != kNoControl)
        announceFocus(handle, childIdOfControl(lastPressedControl));
}

} // namespace Jestomat
