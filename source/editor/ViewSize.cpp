#include "editor/ViewSize.h"

#include "editor/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Jestomat
{

namespace
{

int32_t clampToInt32(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int32_t scaledWidth(double width, double scaleFactor)
{
    return static_cast<int32_t>(std::lround(width * scaleFactor));
}

// Truncating, from the width alone.
int32_t heightForWidth(int32_t width)
{
    return clampToInt32(int64_t{width} * kCanvasHeight / kCanvasWidth);
}

} // namespace

bool sameScaleFactor(double a, double b)
{
    return std::fabs(a - b) < 0.01;
}

int32_t viewWidth(const Steinberg::ViewRect& rect)
{
    return clampToInt32(int64_t{rect.right} - rect.left);
}

int32_t viewHeight(const Steinberg::ViewRect& rect)
{
    return clampToInt32(int64_t{rect.bottom} - rect.top);
}

void constrainViewSize(Steinberg::ViewRect& rect, double scaleFactor)
{
    const int32_t width = std::clamp(viewWidth(rect), scaledWidth(kMinViewWidth, scaleFactor),
                                     scaledWidth(kMaxViewWidth, scaleFactor));
    rect.right = clampToInt32(int64_t{rect.left} + width);
    rect.bottom = clampToInt32(int64_t{rect.top} + heightForWidth(width));
}

Steinberg::ViewRect scaledViewSize(double unscaledWidth, double scaleFactor)
{
    const int32_t width = scaledWidth(unscaledWidth, scaleFactor);
    return Steinberg::ViewRect(0, 0, width, heightForWidth(width));
}

double unscaledViewWidth(int32_t width, double scaleFactor)
{
    return std::clamp(width / scaleFactor, double{kMinViewWidth}, double{kMaxViewWidth});
}

bool nearlySameViewSize(const Steinberg::ViewRect& a, const Steinberg::ViewRect& b)
{
    return std::abs(int64_t{viewWidth(a)} - viewWidth(b)) <= 1 &&
           std::abs(int64_t{viewHeight(a)} - viewHeight(b)) <= 1;
}

} // namespace Jestomat
