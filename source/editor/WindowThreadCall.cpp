#include "editor/WindowThreadCall.h"

namespace Jestomat
{

bool WindowThreadCall::runOn(HWND window, DWORD windowThread) noexcept
{
    // A window that has gone may have left its handle to another thread's window.
    if (!window || GetWindowThreadProcessId(window, nullptr) != windowThread)
        return false;
    // The process id tells the window procedure that the pointer is one of this process's.
    SendMessageW(window, kWindowThreadCallMessage, GetCurrentProcessId(),
                 reinterpret_cast<LPARAM>(this));
    return ran;
}

LRESULT runWindowThreadCall(WPARAM wParam, LPARAM lParam) noexcept
{
    // Only a call sent from this process carries a pointer that means something here.
    if (wParam != GetCurrentProcessId() || InSendMessageEx(nullptr) == ISMEX_NOSEND)
        return 0;
    auto* call = reinterpret_cast<WindowThreadCall*>(lParam);
    call->invoke(call->context);
    call->ran = true;
    return 1;
}

} // namespace Jestomat
