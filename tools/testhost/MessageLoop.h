#pragma once

#include <windows.h>

#include <functional>

namespace TestHost
{

// Dispatches every message waiting for this thread's windows (paints and timers included).
void pumpMessages();

// Dispatches this thread's messages until `done` holds or the time is up; whether it held.
// `done` is asked before every message, because with auto-advance on the timer's ticks and the
// repaints they ask for can follow each other so closely that the queue never runs empty, and
// at least every 10 ms while the queue is empty, for conditions that other threads make true.
bool pumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMilliseconds);

// A bound for waits on what normally takes milliseconds (a timer's tick, a message from the
// system), generous for a machine busy with other tests: the wait ends as soon as it holds.
constexpr DWORD kPatientWaitMilliseconds = 30000;

// Keeps dispatching for the given time.
void pumpMessagesFor(DWORD milliseconds);

} // namespace TestHost
