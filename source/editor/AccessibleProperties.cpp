// What each element of the accessibility objects says: name, role, state and default action,
// and the properties that no element has.
#include "editor/EditorAccessibleCalls.h"
#include "editor/WindowClass.h"

namespace Jestomat
{

// The answer is nulled before the child is looked at, so every path that finds no name leaves null
// there, not whatever the caller's memory held.
HRESULT STDMETHODCALLTYPE EditorAccessible::get_accName(VARIANT child, BSTR* name)
{
    if (!name)
        return E_POINTER;
    *name = nullptr;
    return withChild(child,
                     [&](EditorWindow& editor, LONG element)
                     {
                         if (element == CHILDID_SELF)
                             return answerText(system, kEditorWindowName, name);
                         if (element == kTabListChild)
                             return S_FALSE; // nothing on the face names the row of tabs
                         // The name is built from the state shown at the moment of the call, so it
                         // cannot lag behind the face. The wide string is a temporary that lives
                         // until this return expression is done, which is long enough for
                         // answerText to read it.
                         return answerText(
                             system, viewOfChild(editor.jokeStateShown(), element).name, name);
                     });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    if (!role)
        return E_POINTER;
    clearVariant(role);
    return withChild(child,
                     [&](EditorWindow&, LONG element)
                     {
                         // The client has to be picked out first: roleOfChild finds no control
                         // behind id 0 and would call it static text.
                         answerChild(role, element == CHILDID_SELF ? ROLE_SYSTEM_CLIENT
                                                                   : roleOfChild(element));
                         return S_OK;
                     });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::get_accState(VARIANT child, VARIANT* state)
{
    if (!state)
        return E_POINTER;
    clearVariant(state);
    return withChild(
        child,
        [&](EditorWindow& editor, LONG element)
        {
            // Focus is not part of the joke state, so viewOfChild cannot report it and it is added
            // here. An element is focused only when the window has the keyboard and focusedElement
            // names that element; the tab list keeps no flags at all.
            const bool focused = editor.hasKeyboardFocus();
            DWORD flags = 0;
            if (element == CHILDID_SELF)
                flags = STATE_SYSTEM_FOCUSABLE | (focused ? STATE_SYSTEM_FOCUSED : 0);
            else if (element != kTabListChild)
                flags = viewOfChild(editor.jokeStateShown(), element).state |
                        (focused && element == focusedElement(editor) ? STATE_SYSTEM_FOCUSED : 0);
            answerChild(state, static_cast<LONG>(flags));
            return S_OK;
        });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    if (!action)
        return E_POINTER;
    *action = nullptr;
    return withChild(child,
                     [&](EditorWindow& editor, LONG element)
                     {
                         // The view points at string literals, so it stays valid after the call.
                         // With French selected, a tab gives "Sélectionner" and a button
                         // "Appuyer".
                         const std::wstring_view words =
                             defaultActionOfChild(editor.jokeStateShown().language, element);
                         if (words.empty())
                             return S_FALSE; // the client, the tab list and the texts have none
                         return answerText(system, words, action);
                     });
}

// Nulling the string first means a caller that frees it without checking the result frees null,
// which SysFreeString accepts.
HRESULT STDMETHODCALLTYPE EditorAccessible::get_accValue(VARIANT child, BSTR* value)
{
    if (!value)
        return E_POINTER;
    *value = nullptr;
    // No part of the editor has this property.
    return withChild(child, [](EditorWindow&, LONG) { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    if (!description)
        return E_POINTER;
    *description = nullptr;
    // No part of the editor has this property.
    return withChild(child, [](EditorWindow&, LONG) { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::get_accHelp(VARIANT child, BSTR* help)
{
    if (!help)
        return E_POINTER;
    *help = nullptr;
    // No part of the editor has this property.
    return withChild(child, [](EditorWindow&, LONG) { return DISP_E_MEMBERNOTFOUND; });
}

// Both pointers are checked before either is written, so a call with one of them missing changes
// nothing in the other.
HRESULT STDMETHODCALLTYPE EditorAccessible::get_accHelpTopic(BSTR* helpFile, VARIANT child,
                                                             LONG* topic)
{
    if (!helpFile || !topic)
        return E_POINTER;
    *helpFile = nullptr;
    *topic = -1;
    // No part of the editor has this property.
    return withChild(child, [](EditorWindow&, LONG) { return DISP_E_MEMBERNOTFOUND; });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    if (!shortcut)
        return E_POINTER;
    *shortcut = nullptr;
    // No part of the editor has this property.
    return withChild(child, [](EditorWindow&, LONG) { return DISP_E_MEMBERNOTFOUND; });
}

// Names follow from the joke state, so there is nothing here for a reader to set. The refusal is
// the same for every element, which is why the child is not decoded and withWindow is enough.
HRESULT STDMETHODCALLTYPE EditorAccessible::put_accName(VARIANT, BSTR)
{
    return withWindow([](EditorWindow&) { return E_NOTIMPL; });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::put_accValue(VARIANT, BSTR)
{
    return withWindow([](EditorWindow&) { return E_NOTIMPL; });
}

} // namespace Jestomat
