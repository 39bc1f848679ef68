#include "editor/ControlTable.h"

#include "editor/CanvasMapping.h"

namespace Jestomat
{

ControlId hitTest(int32_t x, int32_t y, int32_t clientWidth, int32_t clientHeight)
{
    // MulDiv rounds halves away from zero, so a point on the boundary between two canvas units
    // goes to the unit farther from the origin.
    const POINT canvasPoint = clientToCanvas(x, y, clientWidth, clientHeight);
    for (ControlId control = 0; control < kControlCount; ++control)
    {
        if (PtInRect(&kControlTable[control], canvasPoint))
            return control;
    }
    return kNoControl;
}

} // namespace Jestomat
