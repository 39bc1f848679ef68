#include "editor/ShapeDrawing.h"

#include "editor/GdiObjects.h"

namespace Jestomat
{

void fillShape(HDC dc, const RECT& rect, COLORREF fill, int cornerSize, COLORREF border)
{
    const Brush brush(CreateSolidBrush(fill));
    const Pen pen(CreatePen(PS_SOLID, 1, border == 0 ? fill : border));
    const SelectedObject selectedBrush(dc, brush.get());
    const SelectedObject selectedPen(dc, pen.get());
    if (cornerSize > 0)
        RoundRect(dc, rect.left, rect.top, rect.right, rect.bottom, cornerSize, cornerSize);
    else
        Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

} // namespace Jestomat
