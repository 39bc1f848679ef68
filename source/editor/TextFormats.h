#pragma once

#include <windows.h>

namespace Jestomat
{

// The DrawTextW formats of the editor's texts. Every one has DT_NOPREFIX, so "&" in a joke shows
// as itself, and none has DT_NOCLIP, so text stays inside its rectangle.
constexpr UINT kFormatPlain = DT_NOPREFIX;
constexpr UINT kFormatWrapped = DT_NOPREFIX | DT_WORDBREAK;
constexpr UINT kFormatCentred = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER | DT_CENTER;
constexpr UINT kFormatRight = DT_NOPREFIX | DT_RIGHT;

} // namespace Jestomat
