#include "module/ModuleHandle.h"

#include "module/WindowClassName.h"

namespace Jestomat
{

const wchar_t kWindowClassName[] = JESTOMAT_WINDOW_CLASS_NAME;

namespace
{
HMODULE storedHandle = nullptr;
} // namespace

HMODULE moduleHandle()
{
    return storedHandle;
}

bool acquireModuleHandle()
{
    if (storedHandle)
        return true;
    // Any address inside this library identifies it; this function's own will do.
    HMODULE handle = nullptr;
    const DWORD flags =
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    if (GetModuleHandleExW(flags, reinterpret_cast<LPCWSTR>(&acquireModuleHandle), &handle) &&
        handle)
        storedHandle = handle;
    return storedHandle != nullptr;
}

void unregisterWindowClass()
{
    if (storedHandle)
        UnregisterClassW(kWindowClassName, storedHandle);
    storedHandle = nullptr;
}

} // namespace Jestomat
