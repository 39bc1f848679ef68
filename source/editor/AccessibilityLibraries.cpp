#include "editor/AccessibilityLibraries.h"

namespace Jestomat
{

namespace
{

// A system library, from the system folder only: never a file of that name beside the host or
// in the current folder.
class SystemLibrary
{
public:
    explicit SystemLibrary(const wchar_t* name) noexcept
        : module(LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32))
    {
    }
    ~SystemLibrary()
    {
        if (module)
            FreeLibrary(module);
    }
    SystemLibrary(const SystemLibrary&) = delete;
    SystemLibrary& operator=(const SystemLibrary&) = delete;

    template <typename Function> bool resolve(const char* name, Function& function) const noexcept
    {
        function =
            module
                ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                : nullptr;
        return function != nullptr;
    }

    // Keeps the library loaded until the process ends, whatever becomes of this module.
    bool pin() noexcept
    {
        HMODULE pinned = nullptr;
        if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                    GET_MODULE_HANDLE_EX_FLAG_PIN,
                                reinterpret_cast<LPCWSTR>(module), &pinned))
            return false;
        // The pin holds the library now; this reference is not needed any more.
        FreeLibrary(module);
        module = nullptr;
        return true;
    }

private:
    HMODULE module;
};

// Empty until both libraries are loaded and every function resolved.
AccessibilityFunctions functions{};

} // namespace

const AccessibilityFunctions* accessibilityFunctions()
{
    if (functions.lresultFromObject)
        return &functions;
    SystemLibrary oleacc(L"oleacc.dll");
    SystemLibrary oleaut32(L"oleaut32.dll");
    AccessibilityFunctions found{};
    if (!oleacc.resolve("LresultFromObject", found.lresultFromObject) ||
        !oleacc.resolve("AccessibleObjectFromWindow", found.accessibleObjectFromWindow) ||
        !oleaut32.resolve("SysAllocStringLen", found.sysAllocStringLen) || !oleacc.pin() ||
        !oleaut32.pin())
        return nullptr;
    functions = found;
    return &functions;
}

} // namespace Jestomat
