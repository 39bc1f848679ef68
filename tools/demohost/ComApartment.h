#pragma once

#include <objbase.h>

namespace DemoHost
{

// COM on the calling thread for the life of the object (the Windows Imaging Component needs it).
class ComApartment
{
public:
    ComApartment() noexcept : result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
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

} // namespace DemoHost
