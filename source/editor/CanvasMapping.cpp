#include "editor/CanvasMapping.h"

#include "editor/Canvas.h"

namespace Jestomat
{

namespace
{

int32_t toCanvas(int32_t client, int32_t clientSize, int32_t canvasSize)
{
    return MulDiv(client, canvasSize, clientSize);
}

// The first client coordinate whose canvas coordinate reaches `canvasValue`. The mapping never
// decreases, so the pixels mapping into [a, b) are those from firstClient(a) up to firstClient(b).
// Starting from the scaled value, the answer is at most a step or two away either way.
int32_t firstClient(int32_t canvasValue, int32_t clientSize, int32_t canvasSize)
{
    int32_t client = MulDiv(canvasValue, clientSize, canvasSize);
    while (toCanvas(client, clientSize, canvasSize) >= canvasValue)
        --client;
    while (toCanvas(client, clientSize, canvasSize) < canvasValue)
        ++client;
    return client;
}

} // namespace

POINT clientToCanvas(int32_t x, int32_t y, int32_t clientWidth, int32_t clientHeight)
{
    return POINT{toCanvas(x, clientWidth, kCanvasWidth), toCanvas(y, clientHeight, kCanvasHeight)};
}

RECT canvasRectToClient(const RECT& canvasRect, int32_t clientWidth, int32_t clientHeight)
{
    return RECT{firstClient(canvasRect.left, clientWidth, kCanvasWidth),
                firstClient(canvasRect.top, clientHeight, kCanvasHeight),
                firstClient(canvasRect.right, clientWidth, kCanvasWidth),
                firstClient(canvasRect.bottom, clientHeight, kCanvasHeight)};
}

} // namespace Jestomat
