#pragma once

#include <windows.h>

namespace Jestomat
{

// The colours a control is drawn in.
struct ControlLook
{
    COLORREF fill;
    COLORREF border;
    COLORREF label;
};

// The one look rule of all controls. The primary control always looks the same; for the others,
// hovering changes only the fill, so an active control keeps its highlighted border and label.
ControlLook controlLook(bool hovered, bool active, bool primary);

} // namespace Jestomat
