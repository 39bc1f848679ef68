// Stand-in for the VST 3 SDK's Windows main module (see sdk-completion/README.md).
#include "pluginterfaces/base/fplatform.h"
#include "pluginterfaces/base/ftypes.h"

#include <windows.h>
#include <cwchar>

// Defined by the plug-in: called on the first InitDll and on the ExitDll that balances it.
extern bool InitModule();
extern bool DeinitModule();

HINSTANCE ghInst = nullptr;
void* moduleHandle = nullptr;
Steinberg::tchar gPath[MAX_PATH] = {0};

namespace
{
// InitDll calls not yet matched by ExitDll.
Steinberg::int32 moduleCounter = 0;
} // namespace

extern "C"
{

    SMTG_EXPORT_SYMBOL bool InitDll()
    {
        if (++moduleCounter == 1)
            return InitModule();
        return true;
    }

    SMTG_EXPORT_SYMBOL bool ExitDll()
    {
        if (--moduleCounter == 0)
            return DeinitModule();
        return moduleCounter > 0;
    }

} // extern "C"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        ghInst = instance;
        moduleHandle = instance;
        // Keep the library's folder, up to and including its last backslash.
        if (GetModuleFileNameW(instance, reinterpret_cast<wchar_t*>(gPath), MAX_PATH) > 0)
        {
            if (wchar_t* slash = std::wcsrchr(reinterpret_cast<wchar_t*>(gPath), L'\\'))
                slash[1] = L'\0';
        }
    }
    return TRUE;
}
