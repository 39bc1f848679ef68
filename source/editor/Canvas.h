#pragma once

namespace Jestomat
{

// The editor draws and hit-tests on one logical canvas of this size, stretched to the window.
constexpr int kCanvasWidth = 880;
constexpr int kCanvasHeight = 650;

} // namespace Jestomat
