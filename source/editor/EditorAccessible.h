#pragma once

#include "editor/ComRef.h"

#include <windows.h>

#include <oleacc.h>

#include <atomic>

namespace Jestomat
{

class EditorWindow;
struct AccessibilityFunctions;

// An object of the editor window's tree for Microsoft Active Accessibility: a plain COM object
// that answers for one element of the tree (see AccessibleTree.h) and, by their ids, for every
// simple element. The window's client object is the root; the tab list is another, made each
// time a reader asks for it, that reaches the window through the root it holds. Each also
// enumerates its children (IEnumVARIANT), since they are not numbered from 1.
//
// Screen readers may keep an object after the window is gone, so the root holds only a pointer
// to the window, which the window cuts when it goes; from then on every call answers
// CO_E_OBJNOTCONNECTED. Calls are served on the window's thread, where the joke state lives: one
// that arrives on another thread is run there through the window (WindowThreadCall.h). No
// exception leaves a method.
class EditorAccessible final : public IAccessible, public IEnumVARIANT
{
public:
    // The window's client object. Starts with one reference, the caller's. `functions` are the
    // system's, loaded for good. Made on the window's thread.
    EditorAccessible(EditorWindow& window, const AccessibilityFunctions& functions) noexcept;
    EditorAccessible(const EditorAccessible&) = delete;
    EditorAccessible& operator=(const EditorAccessible&) = delete;

    // Forgets the window; called on the window's thread when the window goes.
    void disconnect() noexcept;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IDispatch: no type information; clients use the IAccessible methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID riid, LCID locale, WORD flags,
                                     DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                     UINT* argumentError) override;

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* helpFile, VARIANT child, LONG* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                          VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

    // IEnumVARIANT: this object's children, simple elements as VT_I4 ids and the tab list as its
    // object, from a position that each object keeps.
    HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* children, ULONG* fetched) override;
    HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
    HRESULT STDMETHODCALLTYPE Reset() override;
    HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override;

private:
    // Another object of the root's tree: the element `self` (CHILDID_SELF for a copy of the
    // root's enumerator), its enumeration at `position`.
    EditorAccessible(EditorAccessible& root, LONG self, ULONG position) noexcept;
    ~EditorAccessible();

    // Runs `body` with the window on the window's thread while the window is still there, and
    // turns any exception into an error result. From another thread the call is sent to the
    // window's thread and waited for.
    template <typename Body> HRESULT withWindow(Body&& body) noexcept;
    template <typename Body> HRESULT onWindowThread(Body& body) noexcept;
    // withWindow for a call about one element: CHILDID_SELF is this object's own, any other id
    // must name an element of the tree (E_INVALIDARG otherwise); `body` runs with the window and
    // the element's id.
    template <typename Body> HRESULT withChild(const VARIANT& child, Body&& body) noexcept;

    // An element as a reader is handed it: this object's own as CHILDID_SELF, the tab list as
    // its object (null when that cannot be made), any other as its id.
    HRESULT answerElement(VARIANT* out, LONG element);
    // The tab list's object, with one reference for the caller; null when out of memory.
    IDispatch* newTabList() noexcept;

    EditorWindow* connectedWindow() const noexcept;

    const AccessibilityFunctions& system;
    std::atomic<ULONG> references{1};
    // The element this object is: CHILDID_SELF for the client object, kTabListChild.
    const LONG self;
    // Every object but the root holds the root, and reaches the window through it.
    ComRef<EditorAccessible> root;
    // The root's window; read and cut on the window's thread only.
    EditorWindow* window = nullptr;
    // Where calls from other threads are sent.
    const HWND windowForCalls;
    const DWORD windowThread;
    // How many children the enumeration has passed; window's thread only.
    ULONG position;
};

} // namespace Jestomat
