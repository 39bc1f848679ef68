#include "ImportSlot.h"

#include <cstring>

namespace TestHost
{

namespace
{

template <typename T> T* at(BYTE* base, DWORD offset)
{
    return reinterpret_cast<T*>(base + offset);
}

void** findInDescriptor(BYTE* base, const IMAGE_IMPORT_DESCRIPTOR& descriptor, const char* function)
{
    // The name table stays as linked; the address table holds the bound addresses.
    if (descriptor.OriginalFirstThunk == 0)
        return nullptr;
    auto* names = at<IMAGE_THUNK_DATA>(base, descriptor.OriginalFirstThunk);
    auto* slots = at<IMAGE_THUNK_DATA>(base, descriptor.FirstThunk);
    for (; names->u1.AddressOfData != 0; ++names, ++slots)
    {
        if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal))
            continue;
        const auto* byName =
            at<IMAGE_IMPORT_BY_NAME>(base, static_cast<DWORD>(names->u1.AddressOfData));
        if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) == 0)
            return reinterpret_cast<void**>(&slots->u1.Function);
    }
    return nullptr;
}

} // namespace

void** findImportSlot(HMODULE module, const char* dll, const char* function)
{
    if (!module)
        return nullptr;
    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    if (dos->e_magic != IMAGE_DOS_SIGNATURE)
        return nullptr;
    const auto* nt = at<IMAGE_NT_HEADERS>(base, static_cast<DWORD>(dos->e_lfanew));
    const IMAGE_DATA_DIRECTORY& imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (imports.VirtualAddress == 0)
        return nullptr;
    for (auto* descriptor = at<IMAGE_IMPORT_DESCRIPTOR>(base, imports.VirtualAddress);
         descriptor->Name != 0; ++descriptor)
    {
        if (lstrcmpiA(at<const char>(base, descriptor->Name), dll) != 0)
            continue;
        if (void** slot = findInDescriptor(base, *descriptor, function))
            return slot;
    }
    return nullptr;
}

void* replaceImportSlot(void** slot, void* target)
{
    DWORD protection = 0;
    VirtualProtect(slot, sizeof(void*), PAGE_READWRITE, &protection);
    void* previous = *slot;
    *slot = target;
    VirtualProtect(slot, sizeof(void*), protection, &protection);
    return previous;
}

} // namespace TestHost
