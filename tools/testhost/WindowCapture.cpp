#include "WindowCapture.h"

#include "editor/WindowDc.h"

namespace TestHost
{

namespace
{

using Jestomat::WindowDc;

std::unique_ptr<Jestomat::DibCanvas> copyArea(HWND window, WindowDc::Area area, const RECT& rect)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return nullptr;
    auto canvas = std::make_unique<Jestomat::DibCanvas>(width, height);
    const WindowDc source(window, area);
    if (!canvas->valid() || !source ||
        !BitBlt(canvas->dc(), 0, 0, width, height, source.get(), 0, 0, SRCCOPY))
        return nullptr;
    return canvas;
}

} // namespace

std::unique_ptr<Jestomat::DibCanvas> captureClientArea(HWND window)
{
    RECT client;
    if (!GetClientRect(window, &client))
        return nullptr;
    return copyArea(window, WindowDc::Client, client);
}

std::unique_ptr<Jestomat::DibCanvas> captureWindow(HWND window)
{
    RECT whole;
    if (!GetWindowRect(window, &whole))
        return nullptr;
    return copyArea(window, WindowDc::Whole, whole);
}

} // namespace TestHost
