#include "editor/LiveRegionMarks.h"

namespace Jestomat
{

namespace
{

// The annotation service's class and interface, and the UI Automation property that says how a
// live region is read out. oleacc.h declares the first two, but only oleacc's import library,
// which the plug-in does not link, defines them.
constexpr CLSID kAccPropServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kAccPropServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
// The property's values: 0 off, 1 polite (read out when the reader is done speaking), 2
// assertive.
constexpr LONG kLivePolite = 1;

} // namespace

void LiveRegionMarks::mark(HWND window, const Children& marking) noexcept
{
    if (service || !window)
        return;
    IAccPropServices* found = nullptr;
    if (FAILED(CoCreateInstance(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                                kAccPropServicesInterface, reinterpret_cast<void**>(&found))) ||
        !found)
        return;
    service = ComRef<IAccPropServices>(found);
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = kLivePolite;
    bool anyMarked = false;
    for (LONG child : marking)
    {
        anyMarked = SUCCEEDED(service->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT),
                                                   static_cast<DWORD>(child), kLiveSettingProperty,
                                                   polite)) ||
                    anyMarked;
    }
    // A service that annotates nothing (Wine's does not yet) has nothing to take off either.
    if (!anyMarked)
    {
        service.reset();
        return;
    }
    marked = window;
    children = marking;
}

void LiveRegionMarks::clear() noexcept
{
    if (!service)
        return;
    for (LONG child : children)
        service->ClearHwndProps(marked, static_cast<DWORD>(OBJID_CLIENT), static_cast<DWORD>(child),
                                &kLiveSettingProperty, 1);
    service.reset();
    marked = nullptr;
}

} // namespace Jestomat
