#include "editor/ViewSize.h"

#include "editor/Canvas.h"

#include <algorithm>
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

} // namespace

int32_t viewWidth(const Steinberg::ViewRect& rect)
{
    return clampToInt32(int64_t{rect.right} - rect.left);
}

int32_t viewHeight(const Steinberg::ViewRect& rect)
{
    return clampToInt32(int64_t{rect.bottom} - rect.top);
}

void constrainViewSize(Steinberg::ViewRect& rect)
{
    const int32_t width = std::clamp(viewWidth(rect), kMinViewWidth, kMaxViewWidth);
    // Truncating, from the width alone.
    const int32_t height = width * kCanvasHeight / kCanvasWidth;
    rect.right = clampToInt32(int64_t{rect.left} + width);
    rect.bottom = clampToInt32(int64_t{rect.top} + height);
}

} // namespace Jestomat
