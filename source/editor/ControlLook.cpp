#include "editor/ControlLook.h"

#include "editor/Palette.h"

namespace Jestomat
{

ControlLook controlLook(bool hovered, bool active, bool primary)
{
    if (primary)
        return {kColorAccent, kColorButtonBorder, kColorBackground};
    const COLORREF fill = hovered ? kColorButtonHover : active ? kColorButtonActive : kColorButton;
    if (active)
        return {fill, kColorHighlight, kColorHighlight};
    return {fill, kColorButtonBorder, kColorText};
}

} // namespace Jestomat
