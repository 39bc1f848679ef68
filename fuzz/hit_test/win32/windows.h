#pragma once

// Stand-in for the few Win32 definitions that the editor's hit test uses, so that it builds
// natively for fuzzing. MulDiv and PtInRect behave as Windows documents them.
#include <cstdint>

using LONG = std::int32_t;
using BOOL = int;

struct RECT
{
    LONG left, top, right, bottom;
};

struct POINT
{
    LONG x, y;
};

// number * numerator / denominator through a 64-bit product, rounded to the nearest integer with
// halves away from zero; -1 when the denominator is 0 or the result does not fit in 32 bits.
int MulDiv(int number, int numerator, int denominator);

// Whether the point lies in the rectangle: left and top edges inside, right and bottom outside.
BOOL PtInRect(const RECT* rect, POINT point);
