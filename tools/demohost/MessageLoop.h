#pragma once

#include <windows.h>

#include <functional>

namespace DemoHost
{

// Dispatches every message waiting for this thread's windows.
void dispatchPending();

// Dispatches messages as they come until `done` holds or the time is up; whether it held.
// `done` is asked after every wake-up and at least every `pollMilliseconds`.
bool dispatchUntil(const std::function<bool()>& done, DWORD timeoutMilliseconds,
                   DWORD pollMilliseconds = 10);

// Dispatches messages for the given time.
void dispatchFor(DWORD milliseconds);

} // namespace DemoHost
