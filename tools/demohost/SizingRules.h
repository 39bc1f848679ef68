#pragma once

#include <windows.h>

#include <functional>

namespace DemoHost
{

// A view's size rule: corrects a proposed client size (width, height) in place, as
// IPlugView::checkSizeConstraint does.
using SizeConstraint = std::function<void(SIZE&)>;

// The window rectangle that a drag of the given edge (WMSZ_*) should give, for a proposed window
// rectangle. `frame` is what the window adds around its client area and `current` is the view's
// present size. The view's rule decides the client size; a drag of the top or bottom edge alone
// proposes the width that keeps the present aspect, since the rule may follow the width. The
// edges that are not being dragged stay where they are.
RECT constrainDrag(const RECT& proposed, WPARAM edge, SIZE frame, SIZE current,
                   const SizeConstraint& constraint);

// The smallest and largest client sizes that the view's rule allows.
SIZE smallestSize(const SizeConstraint& constraint);
SIZE largestSize(const SizeConstraint& constraint);

} // namespace DemoHost
