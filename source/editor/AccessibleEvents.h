#pragma once

#include "editor/AccessibleTree.h"

#include <windows.h>

#include <array>

namespace Jestomat
{

// What a reader can see of every simple element, in id order (index 0 is child 1).
using ReaderSnapshot = std::array<ChildView, kAccessibleChildCount>;

ReaderSnapshot readerSnapshot(const JokeState& state);

// Tells screen readers what changed between two snapshots of the window's client object: a name
// change for every child whose words differ, a state change for every child whose state flags
// differ. Nothing at all when the two are the same.
void announceDifferences(HWND window, const ReaderSnapshot& before, const ReaderSnapshot& after);

// Tells screen readers that a live region of the client object has new words to be read out as
// they come, whatever has the focus.
void announceLiveRegion(HWND window, LONG child);

// Tells screen readers that the keyboard focus is on a child of the client object (CHILDID_SELF:
// on the client itself).
void announceFocus(HWND window, LONG child);

} // namespace Jestomat
