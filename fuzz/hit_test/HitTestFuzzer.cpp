// The editor's hit test with any client point and any client size. Input: x, y, client width
// and client height, 32-bit little-endian each (missing bytes are zeros).
//
// For a real client size (both at least 1) the answer must be the first control whose rectangle
// holds the point mapped to the canvas, rounding halves away from zero. That is checked without
// rounding: a coordinate v maps into [lo, hi) exactly when lo - 1/2 <= v < hi - 1/2, so in
// integers (2 lo - 1) size <= 2 canvas x < (2 hi - 1) size. Every edge of the table is positive,
// where that equivalence holds.
#include "FuzzCheck.h"
#include "LittleEndian.h"
#include "editor/Canvas.h"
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t bytes[16] = {};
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
    return 0;
}
