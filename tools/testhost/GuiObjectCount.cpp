#include "GuiObjectCount.h"

#include <windows.h>

namespace TestHost
{

namespace
{

size_t probeGdiHandleTable()
{
    size_t count = 0;
    for (ULONG_PTR index = 1; index <= 0xFFFF; ++index)
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0)
            ++count;
    return count;
}

bool ownedByThisProcess(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

BOOL CALLBACK countChild(HWND, LPARAM counter)
{
    ++*reinterpret_cast<size_t*>(counter);
    return TRUE;
}

// The window itself and all its descendants.
size_t windowAndDescendants(HWND window)
{
    size_t count = 1;
    EnumChildWindows(window, countChild, reinterpret_cast<LPARAM>(&count));
    return count;
}

BOOL CALLBACK countTopLevel(HWND window, LPARAM counter)
{
    if (ownedByThisProcess(window))
        *reinterpret_cast<size_t*>(counter) += windowAndDescendants(window);
    return TRUE;
}

size_t countProcessWindows()
{
    size_t count = 0;
    EnumWindows(countTopLevel, reinterpret_cast<LPARAM>(&count));
    // Message-only windows are not top-level windows; they hang under HWND_MESSAGE.
    for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window;
         window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr))
        if (ownedByThisProcess(window))
            count += windowAndDescendants(window);
    return count;
}

} // namespace

size_t gdiObjectCount()
{
    const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    return reported != 0 ? reported : probeGdiHandleTable();
}

size_t userObjectCount()
{
    const DWORD reported = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    return reported != 0 ? reported : countProcessWindows();
}

} // namespace TestHost
