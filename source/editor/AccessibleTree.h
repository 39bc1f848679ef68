#pragma once

#include "editor/ControlTable.h"
#include "editor/FaceContent.h"
#include "jokes/JokeState.h"

#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace Jestomat
{

// The editor as assistive technology sees it. Every part of the face is an element with an id
// that means the same whichever of the editor's objects is asked about it: CHILDID_SELF (0) for
// the client object, 1 to 19 for the controls and texts in reading order (the face from top to
// bottom and left to right), and kTabListChild for the page tab list that holds the four category
// tabs. The tab list is the one element that is an object of its own; the others are simple
// elements. Events name the simple elements by the same ids, so a reader finds each through the
// client object. Everything here follows from the joke state and the client size, so the tree
// always says what the face shows.

// The simple elements: ids 1 to kAccessibleChildCount. The tab list's id stands apart from them.
constexpr LONG kAccessibleChildCount = kControlCount + kFaceTextCount;
constexpr LONG kTabListChild = 100;

constexpr bool isSimpleElement(LONG childId)
{
    return childId >= 1 && childId <= kAccessibleChildCount;
}

constexpr bool isAccessibleChild(LONG childId)
{
    return isSimpleElement(childId) || childId == kTabListChild;
}

// The control behind an id, kNoControl for a text, the tab list, the client or an id outside the
// tree.
ControlId controlOfChild(LONG childId);
LONG childIdOfControl(ControlId control);
LONG childIdOfText(FaceTextId text);

// The children that a container lists, in reading order.
struct ChildIds
{
    const LONG* first = nullptr;
    size_t count = 0;

    const LONG* begin() const { return first; }
    const LONG* end() const { return first + count; }
};

// The children of CHILDID_SELF (the tab list among them, in the tabs' place) or of kTabListChild
// (the four tabs); none for a simple element.
ChildIds childrenOf(LONG container);
// The container that lists an element: kTabListChild for a tab, CHILDID_SELF for the others.
LONG containerOf(LONG childId);

// What a reader can see of a child.
struct ChildView
{
    std::wstring name;
    DWORD state = 0;

    bool operator==(const ChildView& other) const
    {
        return name == other.name && state == other.state;
    }
};

// The name and state of a simple element: controls by their painted label, focusable, tabs
// selectable and the selected one selected, toggles pressed while on; texts by their painted
// words, read-only. The tab list has neither a name nor a state of its own.
ChildView viewOfChild(const JokeState& state, LONG childId);

// ROLE_SYSTEM_PAGETAB, ROLE_SYSTEM_PUSHBUTTON, ROLE_SYSTEM_STATICTEXT or, for the tab list,
// ROLE_SYSTEM_PAGETABLIST.
LONG roleOfChild(LONG childId);

// The canvas rectangle an element occupies: its control's or its text's; the tab list's spans
// its tabs.
RECT canvasRectOfChild(const JokeState& state, LONG childId);

// The element under a client pixel, the deepest there is: the control that the mouse hit test
// finds there, else the tab list when the pixel falls between two tabs, else the first text whose
// rectangle holds the pixel's canvas point, else CHILDID_SELF.
LONG childAtClientPoint(const JokeState& state, int32_t x, int32_t y, int32_t clientWidth,
                        int32_t clientHeight);

// The default action's name in the plug-in's language ("Select" for a tab, "Press" for a
// button); empty for the client, the tab list and the texts, which have none.
std::wstring_view defaultActionOfChild(int32_t language, LONG childId);

} // namespace Jestomat
