#pragma once

#include <windows.h>

namespace Jestomat
{

// The editor window's text: what the system and screen readers call the window.
inline constexpr wchar_t kEditorWindowName[] = L"Jestomat";

// Registers the editor's window class for the given module instance and window procedure. A class
// that is registered already (by an earlier editor window) counts as success.
bool registerEditorWindowClass(HINSTANCE instance, WNDPROC windowProc);

} // namespace Jestomat
