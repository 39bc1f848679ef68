#include "editor/WindowThreadCall.h"

#include "editor/MessagePointers.h"

namespace Jestomat
{

namespace
{
// The calls that wait in runOn for a window to run them.
MessagePointers sentCalls;
} // namespace

bool WindowThreadCall::runOn(HWND window, DWORD windowThread) noexcept
{
    // A window that has gone may have left its handle to another thread's window.
    if (!window || GetWindowThreadProcessId(window, nullptr) != windowThread)
        return false;
    if (!sentCalls.keep(this))
        return false;
    SendMessageW(window, kWindowThreadCallMessage, 0, reinterpret_cast<LPARAM>(this));
    // Still kept when the window went before it ran the call.
    sentCalls.take(this);
    return ran;
}

LRESULT runWindowThreadCall(LPARAM lParam) noexcept
{
    // Only a call that runOn is waiting for, and only once: anyone may send this message.
    auto* call = reinterpret_cast<WindowThreadCall*>(lParam);
    if (InSendMessageEx(nullptr) == ISMEX_NOSEND || !sentCalls.take(call))
        return 0;
    call->invoke(call->context);
    call->ran = true;
    return 1;
}

} // namespace Jestomat
