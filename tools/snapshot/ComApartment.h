#pragma once

#include <objbase.h>

namespace Snapshot
{

// COM on the calling thread for the life of the object, as the Windows Imaging Component needs
// it: multithreaded for tools and tests, single-threaded where the thread also runs windows.
class ComApartment
{
public:
    explicit ComApartment(DWORD model = COINIT_MULTITHREADED) noexcept
        : result(CoInitializeEx(nullptr, model))
    {
    }
    ~ComApartment()
    {
        if (SUCCEEDED(result))
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    bool ready() const noexcept { return SUCCEEDED(result); }

private:
    HRESULT result;
};

} // namespace Snapshot
