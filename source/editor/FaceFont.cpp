#include "editor/FaceFont.h"

namespace Jestomat
{

Font createFaceFont(int size, bool bold)
{
    // A negative height asks for the character height rather than the cell height.
    return Font(CreateFontW(-size, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                            DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Segoe UI"));
}

} // namespace Jestomat
