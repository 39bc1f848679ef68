#pragma once

#include <windows.h>

#include <cstdint>

namespace Jestomat
{

// The canvas point that a client pixel falls on, for a client area of the given size (each at
// least 1): MulDiv per axis, halves rounded away from zero. The hit test works on this point.
POINT clientToCanvas(int32_t x, int32_t y, int32_t clientWidth, int32_t clientHeight);

// The client pixels that clientToCanvas maps into a canvas rectangle: a pixel lies inside the
// result exactly when its canvas point lies inside the rectangle. Empty where no pixel maps in.
RECT canvasRectToClient(const RECT& canvasRect, int32_t clientWidth, int32_t clientHeight);

} // namespace Jestomat
