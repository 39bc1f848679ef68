#include "editor/WindowClass.h"

#include "module/ModuleHandle.h"

namespace Jestomat
{

bool registerEditorWindowClass(HINSTANCE instance, WNDPROC windowProc)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // No background brush: every paint covers the whole client area.
    windowClass.lpszClassName = kWindowClassName;
    if (RegisterClassW(&windowClass) != 0)
        return true;
    // The class stays registered until the module's last ExitDll, so later windows find it.
    return GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

} // namespace Jestomat
