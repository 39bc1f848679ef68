// The editor's hit test with any client point and any client size. Input: x, y, client width
// and client height, 32-bit little-endian each (missing bytes are zeros).
//
// For a real client size (both at least 1) the answer must be the first control whose rectangle
// holds the point mapped to the canvas, rounding halves away from zero. That is checked without
// rounding: a coordinate v maps into [lo, hi) exactly when lo - 1/2 <= v < hi - 1/2, so in
// integers (2 lo - 1) size <= 2 canvas x < (2 hi - 1) size. Every edge of the table is positive,
// where that equivalence holds.
//
// An input of 24 bytes or more carries a second client width and height (words 4 and 5), taken
// modulo the largest size a screen can have, plus 1. At that size the client rectangle of every
// control (canvasRectToClient) must hold exactly the pixels that hit the control. The controls do
// not overlap and the hit test maps each axis on its own, so that is: along each axis, every
// pixel of the client (and one past it either way) lies inside the rectangle exactly when it maps
// into the control's canvas edges, by the same rounding as above; and the hit test agrees at the
// rectangle's corners and just outside them.
#include "FuzzCheck.h"
#include "LittleEndian.h"
#include "editor/Canvas.h"
#include "editor/CanvasMapping.h"
#include "editor/ControlTable.h"

#include <cstring>

using Fuzz::check;
using namespace Jestomat;

namespace
{

bool mapsInto(std::int64_t lo, std::int64_t hi, std::int64_t point, std::int64_t canvas,
              std::int64_t size)
{
    const std::int64_t doubled = 2 * point * canvas;
    return (2 * lo - 1) * size <= doubled && doubled < (2 * hi - 1) * size;
}

ControlId expectedControl(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    for (ControlId control = 0; control < kControlCount; ++control)
    {
        const RECT& r = kControlTable[control];
        if (mapsInto(r.left, r.right, x, kCanvasWidth, width) &&
            mapsInto(r.top, r.bottom, y, kCanvasHeight, height))
            return control;
    }
    return kNoControl;
}

// The scans cost a few integer operations per control and per pixel of the client's width and
// height.
constexpr std::uint32_t kLargestClient = 8192;

// Along one axis: the pixels from `first` up to `last` (exclusive) are exactly those that map
// into [lo, hi), scanning one pixel past the client area either way.
bool holdsExactlyThePixelsMappingIn(std::int32_t first, std::int32_t last, std::int32_t lo,
                                    std::int32_t hi, std::int32_t canvas, std::int32_t size)
{
    for (std::int32_t p = -1; p <= size; ++p)
        if ((p >= first && p < last) != mapsInto(lo, hi, p, canvas, size))
            return false;
    return true;
}

void checkClientRectangles(std::int32_t width, std::int32_t height)
{
    for (ControlId control = 0; control < kControlCount; ++control)
    {
        const RECT& canvas = kControlTable[control];
        const RECT client = canvasRectToClient(canvas, width, height);
        check(holdsExactlyThePixelsMappingIn(client.left, client.right, canvas.left, canvas.right,
                                             kCanvasWidth, width) &&
                  holdsExactlyThePixelsMappingIn(client.top, client.bottom, canvas.top,
                                                 canvas.bottom, kCanvasHeight, height),
              "a control's client rectangle holds exactly the pixels that map into it");
        if (client.left >= client.right || client.top >= client.bottom)
            continue;
        // The hit test agrees at the rectangle's corners and just outside them.
        const LONG xs[] = {client.left, client.right - 1}, ys[] = {client.top, client.bottom - 1};
        for (LONG x : xs)
            for (LONG y : ys)
                check(hitTest(x, y, width, height) == control, "a corner hits its control");
        check(hitTest(client.left - 1, client.top, width, height) != control &&
                  hitTest(client.right, client.top, width, height) != control &&
                  hitTest(client.left, client.top - 1, width, height) != control &&
                  hitTest(client.left, client.bottom, width, height) != control,
              "a pixel just outside a control's client rectangle does not hit it");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t bytes[24] = {};
    std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);
    const std::int32_t x = Fuzz::wordLE(bytes, 0);
    const std::int32_t y = Fuzz::wordLE(bytes, 1);
    const std::int32_t width = Fuzz::wordLE(bytes, 2);
    const std::int32_t height = Fuzz::wordLE(bytes, 3);

    const ControlId hit = hitTest(x, y, width, height);
    check(hit == kNoControl || isControl(hit), "the hit test answers a control or none");
    if (width >= 1 && height >= 1)
        check(hit == expectedControl(x, y, width, height),
              "the hit test finds the control under the mapped point");

    if (size >= sizeof bytes)
    {
        const auto screenSize = [&](std::size_t word)
        {
            const auto raw = static_cast<std::uint32_t>(Fuzz::wordLE(bytes, word));
            return static_cast<std::int32_t>(raw % kLargestClient + 1);
        };
        checkClientRectangles(screenSize(4), screenSize(5));
    }
    return 0;
}
