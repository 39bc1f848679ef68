#pragma once

#include <windows.h>

#include <cstdint>

namespace Jestomat
{

// Index of one of the editor's ten painted controls, or kNoControl.
using ControlId = int32_t;

constexpr ControlId kNoControl = -1;
// Tab i selects joke category i, so the four tabs come first, in category order.
constexpr ControlId kControlCategoryAll = 0;
constexpr ControlId kControlCategorySoundEngineers = 1;
constexpr ControlId kControlCategoryMusicians = 2;
constexpr ControlId kControlCategorySynthsStudio = 3;
constexpr ControlId kControlDropJoke = 4;
constexpr ControlId kControlPunchline = 5;
constexpr ControlId kControlRimshot = 6;
constexpr ControlId kControlCopy = 7;
constexpr ControlId kControlAuto = 8;
constexpr ControlId kControlLanguage = 9;
constexpr int kControlCount = 10;

// Rectangle of every control on the logical canvas, indexed by ControlId. Drawing and hit
// testing both use this table, so what is drawn is what can be clicked.
inline constexpr RECT kControlTable[kControlCount] = {
    {32, 164, 222, 202},  // category tab: all jokes
    {232, 164, 430, 202}, // category tab: sound engineers
    {440, 164, 638, 202}, // category tab: musicians
    {648, 164, 848, 202}, // category tab: synths and studio
    {32, 478, 456, 536},  // DROP A JOKE
    {470, 478, 670, 536}, // PUNCHLINE!
    {684, 478, 848, 536}, // BA-DUM-TSS
    {32, 555, 166, 592},  // COPY
    {180, 555, 390, 592}, // AUTO
    {714, 34, 848, 71},   // language
};

constexpr bool isControl(ControlId control)
{
    return control >= 0 && control < kControlCount;
}

// The control under a point of the client area (pixels; negative or beyond the client while the
// mouse is captured), for a client area of the given size (each at least 1). kNoControl when the
// point lies on none.
ControlId hitTest(int32_t x, int32_t y, int32_t clientWidth, int32_t clientHeight);

} // namespace Jestomat
