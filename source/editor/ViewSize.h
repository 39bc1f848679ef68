#pragma once

#include "pluginterfaces/gui/iplugview.h"

#include <cstdint>

namespace Jestomat
{

// 80 % and 200 % of the canvas width.
constexpr int32_t kMinViewWidth = 704;
constexpr int32_t kMaxViewWidth = 1760;

// Corrects a requested view rectangle in place: the width is clamped to the allowed range and the
// height follows from it at the canvas's aspect ratio; the requested height is ignored.
void constrainViewSize(Steinberg::ViewRect& rect);

// Width and height of a view rectangle, computed without overflow and kept in 32 bits.
int32_t viewWidth(const Steinberg::ViewRect& rect);
int32_t viewHeight(const Steinberg::ViewRect& rect);

} // namespace Jestomat
