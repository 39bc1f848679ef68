// What a reader can do through the accessibility objects: press a control, give it the focus,
// select a tab.
#include "editor/EditorAccessibleCalls.h"

namespace Jestomat
{

HRESULT STDMETHODCALLTYPE EditorAccessible::accDoDefaultAction(VARIANT child)
{
    return withChild(child,
                     [&](EditorWindow& editor, LONG element)
                     {
                         const ControlId control = controlOfChild(element);
                         if (control == kNoControl)
                             return DISP_E_MEMBERNOTFOUND; // the client, tab list and texts
                         editor.pressForReader(control);
                         return S_OK;
                     });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::accSelect(LONG flags, VARIANT child)
{
    return withChild(
        child,
        [&](EditorWindow& editor, LONG element)
        {
            constexpr LONG kOffered = SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION;
            // One tab is selected at a time, so a selection is only ever taken, never extended.
            if (flags == SELFLAG_NONE || (flags & ~kOffered) != 0)
                return DISP_E_MEMBERNOTFOUND;
            const bool takeFocus = (flags & SELFLAG_TAKEFOCUS) != 0;
            const bool takeSelection = (flags & SELFLAG_TAKESELECTION) != 0;
            if (element == CHILDID_SELF)
            {
                // The window as a whole, Enter's target left as it is.
                if (takeSelection)
                    return DISP_E_MEMBERNOTFOUND;
                SetFocus(editor.windowHandle());
                return S_OK;
            }
            const ControlId control = controlOfChild(element);
            if (control == kNoControl || (takeSelection && containerOf(element) != kTabListChild))
                return DISP_E_MEMBERNOTFOUND; // texts and the tab list; only tabs are selected
            if (takeFocus)
                editor.focusForReader(control);
            if (takeSelection)
                editor.pressForReader(control); // selecting a tab is what a click on it does
            return S_OK;
        });
}

} // namespace Jestomat
