#pragma once

#include <windows.h>

#include <string_view>

namespace Jestomat
{

// Draws text in a rectangle with the editor's font of the given size and weight, in the colour,
// on a transparent background, with the DrawTextW flags (one of the TextFormats). The font lives
// for this one text.
void drawLabel(HDC dc, const RECT& rect, std::wstring_view text, int size, COLORREF colour,
               bool bold, UINT flags);

} // namespace Jestomat
