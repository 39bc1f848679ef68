#include "editor/ButtonDrawing.h"

#include "editor/ControlLook.h"
#include "editor/LabelDrawing.h"
#include "editor/ShapeDrawing.h"
#include "editor/TextFormats.h"

namespace Jestomat
{

namespace
{
constexpr int kButtonCornerSize = 10;
}

void drawButton(HDC dc, ControlId control, std::wstring_view label, ControlId hoveredControl,
                bool active, bool primary, int size)
{
    if (!isControl(control))
        return;
    const RECT& rect = kControlTable[control];
    const ControlLook look = controlLook(hoveredControl == control, active, primary);
    fillShape(dc, rect, look.fill, kButtonCornerSize, look.border);
    drawLabel(dc, rect, label, size, look.label, true, kFormatCentred);
}

} // namespace Jestomat
