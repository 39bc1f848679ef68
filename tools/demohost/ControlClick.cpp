#include "ControlClick.h"

#include "MessageLoop.h"
#include "editor/Canvas.h"

namespace DemoHost
{

POINT controlCentre(Jestomat::ControlId control, SIZE client)
{
    const RECT& bounds = Jestomat::kControlTable[control];
    const int x = (bounds.left + bounds.right) / 2;
    const int y = (bounds.top + bounds.bottom) / 2;
    return POINT{MulDiv(x, client.cx, Jestomat::kCanvasWidth),
                 MulDiv(y, client.cy, Jestomat::kCanvasHeight)};
}

void clickAt(HWND window, POINT client)
{
    const LPARAM position = MAKELPARAM(client.x, client.y);
    PostMessageW(window, WM_MOUSEMOVE, 0, position);
    PostMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, position);
    PostMessageW(window, WM_LBUTTONUP, 0, position);
    TestHost::pumpMessages();
}

} // namespace DemoHost
