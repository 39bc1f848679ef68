#pragma once

#include <windows.h>

namespace Jestomat
{

// Registers the editor's window class for the given module instance and window procedure. A class
// that is registered already (by an earlier editor window) counts as success.
bool registerEditorWindowClass(HINSTANCE instance, WNDPROC windowProc);

} // namespace Jestomat
