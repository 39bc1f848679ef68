#include "SizingRules.h"

namespace DemoHost
{

namespace
{

bool movesLeftEdge(WPARAM edge)
{
    return edge == WMSZ_LEFT || edge == WMSZ_TOPLEFT || edge == WMSZ_BOTTOMLEFT;
}

bool movesTopEdge(WPARAM edge)
{
    return edge == WMSZ_TOP || edge == WMSZ_TOPLEFT || edge == WMSZ_TOPRIGHT;
}

bool movesHeightOnly(WPARAM edge)
{
    return edge == WMSZ_TOP || edge == WMSZ_BOTTOM;
}

// Large enough for any view, small enough that no arithmetic on it overflows.
constexpr LONG kHugeSize = 1 << 20;

} // namespace

RECT constrainDrag(const RECT& proposed, WPARAM edge, SIZE frame, SIZE current,
                   const SizeConstraint& constraint)
{
    SIZE client{proposed.right - proposed.left - frame.cx,
                proposed.bottom - proposed.top - frame.cy};
    if (movesHeightOnly(edge) && current.cy > 0)
        client.cx = MulDiv(client.cy, current.cx, current.cy);
    constraint(client);

    RECT result = proposed;
    const LONG width = client.cx + frame.cx;
    const LONG height = client.cy + frame.cy;
    if (movesLeftEdge(edge))
        result.left = result.right - width;
    else
        result.right = result.left + width;
    if (movesTopEdge(edge))
        result.top = result.bottom - height;
    else
        result.bottom = result.top + height;
    return result;
}

SIZE smallestSize(const SizeConstraint& constraint)
{
    SIZE size{1, 1};
    constraint(size);
    return size;
}

SIZE largestSize(const SizeConstraint& constraint)
{
    SIZE size{kHugeSize, kHugeSize};
    constraint(size);
    return size;
}

} // namespace DemoHost
