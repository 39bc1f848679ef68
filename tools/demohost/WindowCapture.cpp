#include "WindowCapture.h"

#include "WindowHandles.h"

namespace DemoHost
{

std::unique_ptr<Jestomat::DibCanvas> captureClientArea(HWND window)
{
    RECT client;
    if (!GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0)
        return nullptr;
    // Whatever is still queued for painting goes on the screen first.
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

    auto canvas = std::make_unique<Jestomat::DibCanvas>(client.right, client.bottom);
    const WindowDc source(window);
    if (!canvas->valid() || !source ||
        !BitBlt(canvas->dc(), 0, 0, client.right, client.bottom, source.get(), 0, 0, SRCCOPY))
        return nullptr;
    return canvas;
}

} // namespace DemoHost
