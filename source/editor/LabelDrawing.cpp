#include "editor/LabelDrawing.h"

#include "editor/FaceFont.h"

#include <climits>

namespace Jestomat
{

void drawLabel(HDC dc, const RECT& rect, std::wstring_view text, int size, COLORREF colour,
               bool bold, UINT flags)
{
    const Font font = createFaceFont(size, bold);
    const SelectedObject selectedFont(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    if (text.empty() || text.size() > INT_MAX)
        return;
    RECT box = rect; // DrawTextW takes a writable rectangle
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &box, flags);
}

} // namespace Jestomat
