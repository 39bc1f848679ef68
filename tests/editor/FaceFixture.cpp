#include "FaceFixture.h"

#include "editor/Canvas.h"
#include "editor/EditorRenderer.h"
#include "editor/ShapeDrawing.h"

#include <algorithm>
#include <cstdio>

using namespace Jestomat;

namespace FaceFixture
{

JokeState makeJokeState(const FaceState& face)
{
    JokeState state(1234u);
    state.restore(face.language, face.category, face.joke, face.punchlineShown ? 1 : 0,
                  face.autoAdvanceSeconds);
    return state;
}

std::unique_ptr<DibCanvas> renderFace(const FaceState& face, int width, int height)
{
    auto canvas = std::make_unique<DibCanvas>(width, height);
    const JokeState state = makeJokeState(face);
    paintEditor(canvas->dc(), width, height, state, face.hovered, face.fraction);
    return canvas;
}

std::unique_ptr<DibCanvas> filledCanvas(COLORREF colour, int width, int height)
{
    auto canvas = std::make_unique<DibCanvas>(width, height);
    fillShape(canvas->dc(), RECT{0, 0, width, height}, colour);
    return canvas;
}

COLORREF colourAt(const DibCanvas& canvas, int canvasX, int canvasY)
{
    return canvas.pixel(canvasX * canvas.width() / kCanvasWidth,
                        canvasY * canvas.height() / kCanvasHeight);
}

RECT deviceRect(const DibCanvas& canvas, const RECT& canvasRect)
{
    const int w = canvas.width();
    const int h = canvas.height();
    return RECT{canvasRect.left * w / kCanvasWidth, canvasRect.top * h / kCanvasHeight,
                canvasRect.right * w / kCanvasWidth, canvasRect.bottom * h / kCanvasHeight};
}

namespace
{

// Colour of a device pixel read straight from the canvas memory (bits() has flushed GDI).
COLORREF rgbAt(const uint8_t* bits, int stride, int x, int y)
{
    const uint8_t* bgrx = bits + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4;
    return RGB(bgrx[2], bgrx[1], bgrx[0]);
}

RECT clipped(const DibCanvas& canvas, const RECT& device)
{
    return RECT{std::max(device.left, 0L), std::max(device.top, 0L),
                std::min(device.right, static_cast<LONG>(canvas.width())),
                std::min(device.bottom, static_cast<LONG>(canvas.height()))};
}

} // namespace

int pixelsNotOfColour(const DibCanvas& canvas, const RECT& device, COLORREF colour)
{
    const uint8_t* bits = canvas.bits();
    const RECT area = clipped(canvas, device);
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += rgbAt(bits, canvas.stride(), x, y) != colour ? 1 : 0;
    return count;
}

int differingPixels(const DibCanvas& a, const DibCanvas& b, const RECT& device)
{
    const uint8_t* bitsA = a.bits();
    const uint8_t* bitsB = b.bits();
    const RECT area = clipped(a, device);
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += rgbAt(bitsA, a.stride(), x, y) != rgbAt(bitsB, b.stride(), x, y) ? 1 : 0;
    return count;
}

std::string hexColour(COLORREF colour)
{
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour),
                  GetBValue(colour));
    return text;
}

} // namespace FaceFixture
