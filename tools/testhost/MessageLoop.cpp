#include "MessageLoop.h"

#include <algorithm>

namespace TestHost
{

namespace
{

constexpr ULONGLONG kPollMilliseconds = 10;

// Dispatches one waiting message; false if there was none.
bool dispatchOne()
{
    MSG message;
    if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        return false;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

} // namespace

void pumpMessages()
{
    while (dispatchOne())
    {
    }
}

bool pumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMilliseconds)
{
    const ULONGLONG end = GetTickCount64() + timeoutMilliseconds;
    for (;;)
    {
        if (done())
            return true;
        const ULONGLONG now = GetTickCount64();
        if (now >= end)
            return false;
        if (!dispatchOne())
            MsgWaitForMultipleObjects(0, nullptr, FALSE,
                                      static_cast<DWORD>(std::min(kPollMilliseconds, end - now)),
                                      QS_ALLINPUT);
    }
}

void pumpMessagesFor(DWORD milliseconds)
{
    pumpMessagesUntil([] { return false; }, milliseconds);
}

} // namespace TestHost
