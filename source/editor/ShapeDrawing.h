#pragma once

#include <windows.h>

namespace Jestomat
{

// Fills a rectangle with a solid brush and outlines it with a one-unit solid pen; a border of 0
// means the fill colour. A corner size above 0 rounds the corners with ellipses that wide and
// high; otherwise the corners are square. The brush and pen live for this one shape.
void fillShape(HDC dc, const RECT& rect, COLORREF fill, int cornerSize = 0, COLORREF border = 0);

} // namespace Jestomat
