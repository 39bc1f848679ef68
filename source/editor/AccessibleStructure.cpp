// Where the accessibility objects' elements are: parents, children, navigation, locations, hit
// testing, and which element has the focus or the selection.
#include "editor/CanvasMapping.h"
#include "editor/EditorAccessibleCalls.h"

namespace Jestomat
{

namespace
{

// Whether an element found anywhere in the window is one that the object `self` answers with:
// the client answers for the whole window, the tab list for itself and its tabs only.
bool answersFor(LONG self, LONG element)
{
    return self != kTabListChild || element == kTabListChild ||
           containerOf(element) == kTabListChild;
}

// The neighbour of an element among its container's children, CHILDID_SELF for none.
LONG sibling(LONG element, bool next)
{
    const ChildIds siblings = childrenOf(containerOf(element));
    for (size_t at = 0; at < siblings.count; ++at)
    {
        if (siblings.first[at] != element)
            continue;
        if (next)
            return at + 1 < siblings.count ? siblings.first[at + 1] : CHILDID_SELF;
        return at > 0 ? siblings.first[at - 1] : CHILDID_SELF;
    }
    return CHILDID_SELF;
}

} // namespace

HRESULT STDMETHODCALLTYPE EditorAccessible::get_accParent(IDispatch** parent)
{
    if (!parent)
        return E_POINTER;
    *parent = nullptr;
    return withWindow(
        [&](EditorWindow& editor)
        {
            if (self == kTabListChild)
            {
                // The tab list lies in the client.
                *parent = static_cast<IAccessible*>(root.get());
                (*parent)->AddRef();
                return S_OK;
            }
            // The system's object for the window itself (frame and all) holds the client object.
            return system.accessibleObjectFromWindow(editor.windowHandle(), OBJID_WINDOW,
                                                     __uuidof(IDispatch),
                                                     reinterpret_cast<void**>(parent));
        });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::get_accChildCount(LONG* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return withWindow(
        [&](EditorWindow&)
        {
            *count = static_cast<LONG>(childrenOf(self).count);
            return S_OK;
        });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    return withChild(child,
                     [&](EditorWindow&, LONG element)
                     {
                         if (element == self)
                             return E_INVALIDARG; // an object is not its own child
                         if (element != kTabListChild)
                             return S_FALSE; // a simple element, answered by this object
                         *object = newTabList();
                         return *object ? S_OK : E_OUTOFMEMORY;
                     });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::accNavigate(LONG direction, VARIANT start, VARIANT* end)
{
    if (!end)
        return E_POINTER;
    clearVariant(end);
    return withChild(start,
                     [&](EditorWindow&, LONG from)
                     {
                         LONG to = CHILDID_SELF;
                         switch (direction)
                         {
                         case NAVDIR_FIRSTCHILD:
                         case NAVDIR_LASTCHILD:
                         {
                             const ChildIds children = childrenOf(from);
                             if (children.count > 0)
                                 to = direction == NAVDIR_FIRSTCHILD
                                          ? children.first[0]
                                          : children.first[children.count - 1];
                             break;
                         }
                         case NAVDIR_NEXT:
                         case NAVDIR_PREVIOUS:
                             // The client's own neighbours are the system's to know.
                             if (from != CHILDID_SELF)
                                 to = sibling(from, direction == NAVDIR_NEXT);
                             break;
                         case NAVDIR_UP:
                         case NAVDIR_DOWN:
                         case NAVDIR_LEFT:
                         case NAVDIR_RIGHT:
                             return DISP_E_MEMBERNOTFOUND; // only the logical order is offered
                         default:
                             return E_INVALIDARG;
                         }
                         if (to == CHILDID_SELF)
                             return S_FALSE; // nothing in that direction
                         return answerElement(end, to);
                     });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::accLocation(LONG* left, LONG* top, LONG* width,
                                                        LONG* height, VARIANT child)
{
    if (!left || !top || !width || !height)
        return E_POINTER;
    *left = *top = *width = *height = 0;
    return withChild(child,
                     [&](EditorWindow& editor, LONG element)
                     {
                         RECT screen{};
                         if (element == CHILDID_SELF)
                         {
                             GetWindowRect(editor.windowHandle(), &screen);
                         }
                         else
                         {
                             // The pixels that the hit test maps onto the element, so that the
                             // two agree.
                             screen = canvasRectToClient(
                                 canvasRectOfChild(editor.jokeStateShown(), element),
                                 editor.width(), editor.height());
                             MapWindowPoints(editor.windowHandle(), nullptr,
                                             reinterpret_cast<POINT*>(&screen), 2);
                         }
                         *left = screen.left;
                         *top = screen.top;
                         *width = screen.right - screen.left;
                         *height = screen.bottom - screen.top;
                         return S_OK;
                     });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::accHitTest(LONG x, LONG y, VARIANT* child)
{
    if (!child)
        return E_POINTER;
    clearVariant(child);
    return withWindow(
        [&](EditorWindow& editor)
        {
            RECT windowRect{};
            GetWindowRect(editor.windowHandle(), &windowRect);
            POINT point{x, y};
            if (!PtInRect(&windowRect, point))
                return S_FALSE; // outside the window: not this object's to answer
            ScreenToClient(editor.windowHandle(), &point);
            const LONG found = childAtClientPoint(editor.jokeStateShown(), point.x, point.y,
                                                  editor.width(), editor.height());
            if (!answersFor(self, found))
                return S_FALSE; // outside the tab list
            return answerElement(child, found);
        });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::get_accFocus(VARIANT* child)
{
    if (!child)
        return E_POINTER;
    clearVariant(child);
    return withWindow(
        [&](EditorWindow& editor)
        {
            if (!editor.hasKeyboardFocus())
                return S_FALSE;
            const LONG focused = focusedElement(editor);
            if (!answersFor(self, focused))
                return S_FALSE; // the focus is elsewhere in the window
            return answerElement(child, focused);
        });
}

HRESULT STDMETHODCALLTYPE EditorAccessible::get_accSelection(VARIANT* children)
{
    if (!children)
        return E_POINTER;
    clearVariant(children);
    return withWindow(
        [&](EditorWindow& editor)
        {
            // The one selected element is the tab of the selected category.
            answerChild(children, childIdOfControl(editor.jokeStateShown().category));
            return S_OK;
        });
}

} // namespace Jestomat
