// The accessibility objects as COM objects: their lifetime, their interfaces and the enumeration
// of their children. What they answer is in the Accessible*.cpp files beside this one.
#include "editor/EditorAccessible.h"

#include "editor/EditorAccessibleCalls.h"
#include "module/OutsideObjects.h"

#include <algorithm>

namespace Jestomat
{

EditorAccessible::EditorAccessible(EditorWindow& owner,
                                   const AccessibilityFunctions& functions) noexcept
    : system(functions), self(CHILDID_SELF), window(&owner), windowForCalls(owner.windowHandle()),
      windowThread(GetCurrentThreadId()), position(0)
{
    // A reader may hold this object after the host has unloaded the plug-in.
    outsideObjectCreated();
}

EditorAccessible::EditorAccessible(EditorAccessible& owner, LONG element, ULONG start) noexcept
    : system(owner.system), self(element), windowForCalls(owner.windowForCalls),
      windowThread(owner.windowThread), position(start)
{
    EditorAccessible& top = owner.root ? *owner.root : owner;
    top.AddRef();
    root = ComRef<EditorAccessible>(&top);
    outsideObjectCreated();
}

EditorAccessible::~EditorAccessible()
{
    outsideObjectDestroyed();
}

void EditorAccessible::disconnect() noexcept
{
    window = nullptr;
    // Clients in other processes hold the object through COM stubs: cutting them releases their
    // references now, not when the reader gets round to it. Without COM there are none.
    CoDisconnectObject(static_cast<IAccessible*>(this), 0);
}

EditorWindow* EditorAccessible::connectedWindow() const noexcept
{
    return root ? root->window : window;
}

IDispatch* EditorAccessible::newTabList() noexcept
{
    auto* list = new (std::nothrow) EditorAccessible(*this, kTabListChild, 0);
    return list ? static_cast<IAccessible*>(list) : nullptr;
}

HRESULT EditorAccessible::answerElement(VARIANT* out, LONG element)
{
    if (element == self)
    {
        answerChild(out, CHILDID_SELF);
        return S_OK;
    }
    if (element != kTabListChild)
    {
        answerChild(out, element);
        return S_OK;
    }
    IDispatch* list = newTabList();
    if (!list)
        return E_OUTOFMEMORY;
    out->vt = VT_DISPATCH;
    out->pdispVal = list;
    return S_OK;
}

// ---- IUnknown ----

HRESULT STDMETHODCALLTYPE EditorAccessible::QueryInterface(REFIID riid, void** object)
{
    if (!object)
        return E_POINTER;
    // The IIDs come from the interface declarations: mingw's oleacc import library also exports
    // IID_IAccessible, as a code thunk that would be read as a garbage IID.
    if (IsEqualIID(riid, __uuidof(IUnknown)) || IsEqualIID(riid, __uuidof(IDispatch)) ||
        IsEqualIID(riid, __uuidof(IAccessible)))
        *object = static_cast<IAccessible*>(this);
    else if (IsEqualIID(riid, __uuidof(IEnumVARIANT)))
        *object = static_cast<IEnumVARIANT*>(this);
    else
    {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
}

ULONG STDMETHODCALLTYPE EditorAccessible::AddRef()
{
    return ++references;
}

ULONG STDMETHODCALLTYPE EditorAccessible::Release()
{
    const ULONG left = --references;
    if (left == 0)
        delete this;
    return left;
}

// ---- IDispatch ----

HRESULT STDMETHODCALLTYPE EditorAccessible::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT STDMETHODCALLTYPE EditorAccessible::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE EditorAccessible::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

HRESULT STDMETHODCALLTYPE EditorAccessible::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*,
                                                   VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

// ---- IEnumVARIANT ----

HRESULT STDMETHODCALLTYPE EditorAccessible::Next(ULONG count, VARIANT* children, ULONG* fetched)
{
    if (fetched)
        *fetched = 0;
    if (!children || (!fetched && count != 1))
        return E_POINTER;
    return withWindow(
        [&](EditorWindow&)
        {
            const ChildIds listed = childrenOf(self);
            ULONG done = 0;
            for (; done < count && position < listed.count; ++done, ++position)
            {
                const HRESULT answered = answerElement(&children[done], listed.first[position]);
                if (FAILED(answered))
                {
                    // Nothing is handed out of a call that fails.
                    for (ULONG given = 0; given < done; ++given)
                    {
                        if (children[given].vt == VT_DISPATCH)
                            children[given].pdispVal->Release();
                        clearVariant(&children[given]);
                    }
                    position -= done;
                    return answered;
                }
            }
            if (fetched)
                *fetched = done;
            return done == count ? S_OK : S_FALSE;
        });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::Skip(ULONG count)
{
    return withWindow(
        [&](EditorWindow&)
        {
            const ULONG listed = static_cast<ULONG>(childrenOf(self).count);
            const ULONG skipped = std::min(count, listed - std::min(position, listed));
            position += skipped;
            return skipped == count ? S_OK : S_FALSE;
        });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::Reset()
{
    return withWindow(
        [&](EditorWindow&)
        {
            position = 0;
            return S_OK;
        });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::Clone(IEnumVARIANT** copy)
{
    if (!copy)
        return E_POINTER;
    *copy = nullptr;
    return withWindow(
        [&](EditorWindow&)
        {
            auto* twin = new (std::nothrow) EditorAccessible(*this, self, position);
            if (!twin)
                return E_OUTOFMEMORY;
            *copy = static_cast<IEnumVARIANT*>(twin);
            return S_OK;
        });
}

} // namespace Jestomat
