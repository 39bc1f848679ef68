#pragma once

#include <windows.h>

namespace Jestomat
{

// A call that arrives on some thread and has to run on the thread of a window, where the state
// it reads and changes lives. The caller sends the window a private message and waits; the
// window procedure runs the call. Sent, not posted and waited for: a thread that waits in
// SendMessage still handles what other threads send to its own windows, so when the window's
// thread is itself waiting in a SendMessage to the caller's thread, both go through.
constexpr UINT kWindowThreadCallMessage = WM_APP + 1;

class WindowThreadCall
{
public:
    // `function` (called without arguments, noexcept) must outlive runOn.
    template <typename Function>
    explicit WindowThreadCall(Function& function) noexcept
        : context(&function),
          invoke([](void* callable) noexcept { (*static_cast<Function*>(callable))(); })
    {
    }
    WindowThreadCall(const WindowThreadCall&) = delete;
    WindowThreadCall& operator=(const WindowThreadCall&) = delete;

    // Runs the call on `window`'s thread, which must be `windowThread`, and returns once it has
    // run; false when it did not run because the window has gone.
    bool runOn(HWND window, DWORD windowThread) noexcept;

private:
    friend LRESULT runWindowThreadCall(LPARAM lParam) noexcept;

    void* context;
    void (*invoke)(void*) noexcept;
    bool ran = false;
};

// The window procedure's side of kWindowThreadCallMessage: runs the call that the message
// carries, if it is one that runOn sent.
LRESULT runWindowThreadCall(LPARAM lParam) noexcept;

} // namespace Jestomat
