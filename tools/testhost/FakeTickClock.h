#pragma once

#include <windows.h>

#include <cstdint>

namespace TestHost
{

// Replaces GetTickCount64 for one loaded module with a clock that moves only when told to, by
// rewriting the module's import address table entry for it; the plug-in's code is untouched.
// The real function comes back when this goes. One fake clock at a time.
class FakeTickClock
{
public:
    FakeTickClock(HMODULE module, uint64_t startMilliseconds);
    ~FakeTickClock();
    FakeTickClock(const FakeTickClock&) = delete;
    FakeTickClock& operator=(const FakeTickClock&) = delete;

    // False when the module imports no GetTickCount64 from kernel32.
    bool installed() const { return slot != nullptr; }

    uint64_t now() const;
    void set(uint64_t milliseconds);
    void advance(uint64_t milliseconds);

private:
    void** slot = nullptr;
    void* original = nullptr;
};

} // namespace TestHost
