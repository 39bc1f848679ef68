#include "editor/DisplayScale.h"

#include "editor/WindowDc.h"

namespace Jestomat
{

namespace
{

constexpr double kDpiAt100Percent = 96.0;

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Windows 10 version 1607 and later; the plug-in also loads where it is missing.
GetDpiForWindowFunction dpiForWindowFunction() noexcept
{
    static const auto function = reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return function;
}

// Before GetDpiForWindow, one DPI for the whole system, as the window's device context says.
UINT deviceContextDpi(HWND window) noexcept
{
    const WindowDc dc(window);
    const int dpi = dc ? GetDeviceCaps(dc.get(), LOGPIXELSX) : 0;
    return dpi > 0 ? static_cast<UINT>(dpi) : 0;
}

} // namespace

double displayScaleFactor(HWND window) noexcept
{
    UINT dpi = 0;
    if (const GetDpiForWindowFunction dpiForWindow = dpiForWindowFunction())
        dpi = dpiForWindow(window);
    if (dpi == 0)
        dpi = deviceContextDpi(window);
    return dpi == 0 ? 1.0 : dpi / kDpiAt100Percent;
}

} // namespace Jestomat
