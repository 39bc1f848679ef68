#pragma once

#include "editor/ControlTable.h"
#include "editor/FaceContent.h"
#include "jokes/JokeState.h"

#include <windows.h>

#include <string>
#include <string_view>

namespace Jestomat
{

// The editor as assistive technology sees it: the client object (CHILDID_SELF, 0) with simple
// element children. Ids 1 to 10 are the controls in control-table order, ids 11 to 19 the face's
// texts in paint order. Everything here follows from the joke state and the client size, so the
// tree always says what the face shows.

constexpr LONG kAccessibleChildCount = kControlCount + kFaceTextCount;

constexpr bool isAccessibleChild(LONG childId)
{
    return childId >= 1 && childId <= kAccessibleChildCount;
}

constexpr LONG childIdOfControl(ControlId control)
{
    return control + 1;
}

constexpr LONG childIdOfText(FaceTextId text)
{
    return kControlCount + 1 + static_cast<LONG>(text);
}

// The control behind a child id, kNoControl for a text or an id outside the tree.
constexpr ControlId controlOfChild(LONG childId)
{
    return childId >= 1 && childId <= kControlCount ? static_cast<ControlId>(childId - 1)
                                                    : kNoControl;
}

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

// The name and state of a child (isAccessibleChild must hold): controls by their painted label,
// focusable, tabs selectable and the selected one selected, toggles pressed while on; texts by
// their painted words, read-only.
ChildView viewOfChild(const JokeState& state, LONG childId);

// ROLE_SYSTEM_PAGETAB, ROLE_SYSTEM_PUSHBUTTON or ROLE_SYSTEM_STATICTEXT.
LONG roleOfChild(LONG childId);

// The canvas rectangle a child occupies: its control's or its text's.
RECT canvasRectOfChild(const JokeState& state, LONG childId);

// The child under a client pixel: the control that the mouse hit test finds there, else the
// first text whose rectangle holds the pixel's canvas point, else CHILDID_SELF.
LONG childAtClientPoint(const JokeState& state, int32_t x, int32_t y, int32_t clientWidth,
                        int32_t clientHeight);

// The default action's name in the plug-in's language ("Select" for a tab, "Press" for a
// button); empty for the client and the texts, which have none.
std::wstring_view defaultActionOfChild(int32_t language, LONG childId);

} // namespace Jestomat
