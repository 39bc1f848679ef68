#pragma once

// How the editor's accessibility objects serve a call, for the files that implement their
// methods.
#include "editor/AccessibilityLibraries.h"
#include "editor/AccessibleTree.h"
#include "editor/EditorAccessible.h"
#include "editor/EditorWindow.h"
#include "editor/WindowThreadCall.h"

#include <climits>
#include <new>
#include <string_view>

namespace Jestomat
{

template <typename Body> HRESULT EditorAccessible::onWindowThread(Body& body) noexcept
{
    EditorWindow* const editor = connectedWindow();
    if (!editor)
        return CO_E_OBJNOTCONNECTED;
    try
    {
        // The host may close the editor from inside the call (a default action tells it of a
        // change); the window object waits until the call has returned.
        EditorWindow::CallScope running(*editor);
        return body(*editor);
    }
    catch (const std::bad_alloc&)
    {
        return E_OUTOFMEMORY;
    }
    catch (...) // nothing may unwind into the caller of a COM method
    {
        return E_FAIL;
    }
}

template <typename Body> HRESULT EditorAccessible::withWindow(Body&& body) noexcept
{
    if (GetCurrentThreadId() == windowThread)
        return onWindowThread(body);
    // Another thread: a reader's own, or the one COM delivers a call on when the window's thread
    // is in the multithreaded apartment. The call runs on the window's thread and this one
    // waits for it.
    HRESULT result = CO_E_OBJNOTCONNECTED;
    auto serve = [&]() noexcept { result = onWindowThread(body); };
    WindowThreadCall call(serve);
    if (!call.runOn(windowForCalls, windowThread))
        return CO_E_OBJNOTCONNECTED;
    return result;
}

template <typename Body>
HRESULT EditorAccessible::withChild(const VARIANT& child, Body&& body) noexcept
{
    return withWindow(
        [&](EditorWindow& editor)
        {
            if (child.vt != VT_I4)
                return E_INVALIDARG;
            const LONG element = child.lVal == CHILDID_SELF ? self : child.lVal;
            if (element != CHILDID_SELF && !isAccessibleChild(element))
                return E_INVALIDARG;
            return body(editor, element);
        });
}

// The element that holds the keyboard focus while the window has it: the control that Enter
// presses, or the client itself when Enter presses nothing.
inline LONG focusedElement(const EditorWindow& editor)
{
    const ControlId target = editor.enterTarget();
    return target == kNoControl ? CHILDID_SELF : childIdOfControl(target);
}

inline HRESULT answerText(const AccessibilityFunctions& system, std::wstring_view text, BSTR* out)
{
    if (text.size() > UINT_MAX)
        return E_FAIL;
    *out = system.sysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// What VariantInit does: an empty variant, whatever it held before.
inline void clearVariant(VARIANT* variant)
{
    variant->vt = VT_EMPTY;
}

inline void answerChild(VARIANT* out, LONG childId)
{
    out->vt = VT_I4;
    out->lVal = childId;
}

} // namespace Jestomat
