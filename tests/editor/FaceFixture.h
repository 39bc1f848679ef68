#pragma once

// Renders the editor's face off screen and reads it back in canvas units.
#include "editor/Canvas.h"
#include "editor/ControlTable.h"
#include "editor/DibCanvas.h"
#include "jokes/JokeState.h"

#include <memory>
#include <string>

namespace FaceFixture
{

// What a paint shows: the joke state's fields and the window's inputs. Row 12 belongs to every
// category selection used here (all jokes, sound engineers).
struct FaceState
{
    int32_t language = Jestomat::kLanguageEnglish;
    int32_t category = Jestomat::kCategoryAll;
    int32_t joke = 12;
    bool punchlineShown = false;
    int32_t autoAdvanceSeconds = 0;
    Jestomat::ControlId hovered = Jestomat::kNoControl;
    double fraction = 0.0;
};

Jestomat::JokeState makeJokeState(const FaceState& face);

// A canvas of the given client size with the face painted into it.
std::unique_ptr<Jestomat::DibCanvas> renderFace(const FaceState& face,
                                                int width = Jestomat::kCanvasWidth,
                                                int height = Jestomat::kCanvasHeight);

// A canvas of the given size filled with one colour.
std::unique_ptr<Jestomat::DibCanvas> filledCanvas(COLORREF colour,
                                                  int width = Jestomat::kCanvasWidth,
                                                  int height = Jestomat::kCanvasHeight);

// The device pixel that a canvas point falls on, for the canvas's client size.
COLORREF colourAt(const Jestomat::DibCanvas& canvas, int canvasX, int canvasY);

// Device rectangle that a canvas rectangle covers.
RECT deviceRect(const Jestomat::DibCanvas& canvas, const RECT& canvasRect);

// Number of device pixels inside a device rectangle whose colour is not the given one.
int pixelsNotOfColour(const Jestomat::DibCanvas& canvas, const RECT& device, COLORREF colour);

// Number of device pixels inside a device rectangle that differ between two canvases.
int differingPixels(const Jestomat::DibCanvas& a, const Jestomat::DibCanvas& b, const RECT& device);

std::string hexColour(COLORREF colour);

} // namespace FaceFixture
