#pragma once

#include <windows.h>

namespace Jestomat
{

// The scale factor that Windows' display settings give a window: its DPI over the 96 of 100 %.
// A window that Windows stretches (one of a DPI-unaware host) reads 1.
double displayScaleFactor(HWND window) noexcept;

} // namespace Jestomat
