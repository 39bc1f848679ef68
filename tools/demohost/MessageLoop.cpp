#include "MessageLoop.h"

#include <algorithm>

namespace DemoHost
{

void dispatchPending()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool dispatchUntil(const std::function<bool()>& done, DWORD timeoutMilliseconds,
                   DWORD pollMilliseconds)
{
    const ULONGLONG start = GetTickCount64();
    for (;;)
    {
        dispatchPending();
        if (done())
            return true;
        const ULONGLONG elapsed = GetTickCount64() - start;
        if (elapsed >= timeoutMilliseconds)
            return false;
        const DWORD wait = static_cast<DWORD>(
            std::min<ULONGLONG>(pollMilliseconds, timeoutMilliseconds - elapsed));
        MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
}

void dispatchFor(DWORD milliseconds)
{
    dispatchUntil([] { return false; }, milliseconds);
}

} // namespace DemoHost
