#include "WindowCapture.h"

#include "WindowDc.h"

namespace TestHost
{

std::unique_ptr<Jestomat::DibCanvas> captureClientArea(HWND window)
{
    RECT client;
    if (!GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0)
        return nullptr;
    auto canvas = std::make_unique<Jestomat::DibCanvas>(client.right, client.bottom);
    const WindowDc source(window);
    if (!canvas->valid() || !source ||
        !BitBlt(canvas->dc(), 0, 0, client.right, client.bottom, source.get(), 0, 0, SRCCOPY))
        return nullptr;
    return canvas;
}

} // namespace TestHost
