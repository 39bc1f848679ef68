#pragma once

#include "editor/AccessibleTree.h"

#include <windows.h>

#include <array>

namespace Jestomat
{

// What a reader can see of every child, in child order (index 0 is child 1).
using ReaderSnapshot = std::array<ChildView, kAccessibleChildCount>;

ReaderSnapshot readerSnapshot(const JokeState& state);

// Tells screen readers what changed between two snapshots of the window's client object: a name
// change for every child whose words differ, a state change for every child whose state flags
// differ. Nothing at all when the two are the same.
void announceDifferences(HWND window, const ReaderSnapshot& before, const ReaderSnapshot& after);

} // namespace Jestomat
