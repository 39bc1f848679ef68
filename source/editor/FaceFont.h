#pragma once

#include "editor/GdiObjects.h"

namespace Jestomat
{

// The font of one editor text: "Segoe UI" with a character height of size logical units, bold
// (700) or normal (400).
Font createFaceFont(int size, bool bold);

} // namespace Jestomat
