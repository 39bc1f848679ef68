#include "FakeTickClock.h"

#include "ImportSlot.h"

#include <atomic>

namespace TestHost
{

namespace
{

std::atomic<uint64_t> fakeNow{0};

ULONGLONG WINAPI fakeGetTickCount64()
{
    return fakeNow.load();
}

} // namespace

FakeTickClock::FakeTickClock(HMODULE module, uint64_t startMilliseconds)
{
    fakeNow = startMilliseconds;
    slot = findImportSlot(module, "kernel32.dll", "GetTickCount64");
    if (slot)
        original = replaceImportSlot(slot, reinterpret_cast<void*>(&fakeGetTickCount64));
}

FakeTickClock::~FakeTickClock()
{
    if (slot)
        replaceImportSlot(slot, original);
}

uint64_t FakeTickClock::now() const
{
    return fakeNow.load();
}

void FakeTickClock::set(uint64_t milliseconds)
{
    fakeNow = milliseconds;
}

void FakeTickClock::advance(uint64_t milliseconds)
{
    fakeNow += milliseconds;
}

} // namespace TestHost
