#pragma once

#include "pluginterfaces/gui/iplugview.h"

#include <cstdint>

namespace Jestomat
{

// 80 % and 200 % of the canvas width, in pixels at 100 % display scale.
constexpr int32_t kMinViewWidth = 704;
constexpr int32_t kMaxViewWidth = 1760;

// The content scale factors the view takes; hosts send 1 to 2.5 (100 to 250 % display scale).
constexpr double kMinScaleFactor = 0.5;
constexpr double kMaxScaleFactor = 4.0;

// Factors this close are one scale: hosts send the same factor again and again, rounded anew.
bool sameScaleFactor(double a, double b);

// Corrects a requested view rectangle in place for the scale factor: the width is clamped to the
// allowed range, scaled, and the height follows from it at the canvas's aspect ratio; the
// requested height is ignored.
void constrainViewSize(Steinberg::ViewRect& rect, double scaleFactor = 1.0);

// The view's rectangle at the origin for a width at 100 % and a scale factor: the scaled width,
// rounded, and the height that follows from it.
Steinberg::ViewRect scaledViewSize(double unscaledWidth, double scaleFactor);

// The width at 100 % of a width in pixels at the scale factor, within the allowed range.
double unscaledViewWidth(int32_t width, double scaleFactor);

// Within a pixel of each other in both directions, as hosts round a size they are asked for.
bool nearlySameViewSize(const Steinberg::ViewRect& a, const Steinberg::ViewRect& b);

// Width and height of a view rectangle, computed without overflow and kept in 32 bits.
int32_t viewWidth(const Steinberg::ViewRect& rect);
int32_t viewHeight(const Steinberg::ViewRect& rect);

} // namespace Jestomat
