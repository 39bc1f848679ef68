#pragma once

#include <windows.h>

namespace Jestomat
{

// The editor's colours. None is pure black, which fillShape reserves for "border as fill".
constexpr COLORREF kColorBackground = RGB(13, 18, 25);
constexpr COLORREF kColorAccent = RGB(255, 179, 76);
constexpr COLORREF kColorHighlight = RGB(77, 212, 214);
constexpr COLORREF kColorText = RGB(238, 241, 244);
constexpr COLORREF kColorTextMuted = RGB(139, 157, 173);
constexpr COLORREF kColorButton = RGB(21, 29, 39);
constexpr COLORREF kColorButtonHover = RGB(43, 56, 69);
constexpr COLORREF kColorButtonActive = RGB(34, 76, 84);
constexpr COLORREF kColorButtonBorder = RGB(52, 66, 81);
constexpr COLORREF kColorCard = RGB(7, 12, 18);
constexpr COLORREF kColorCardBorder = RGB(48, 62, 76);
constexpr COLORREF kColorDivider = RGB(42, 54, 67);
constexpr COLORREF kColorScrew = RGB(49, 61, 73);

} // namespace Jestomat
