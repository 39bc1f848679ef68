#include "ModuleExports.h"

namespace TestHost
{

namespace
{

// GetProcAddress's generic pointer, as the export's real function type.
template <typename Function> Function exportAs(HMODULE library, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

} // namespace

ModuleExports findModuleExports(HMODULE library)
{
    ModuleExports exports;
    if (!library)
        return exports;
    exports.initDll = exportAs<ModuleExports::BoolProc>(library, "InitDll");
    exports.exitDll = exportAs<ModuleExports::BoolProc>(library, "ExitDll");
    exports.getPluginFactory = exportAs<ModuleExports::FactoryProc>(library, "GetPluginFactory");
    return exports;
}

} // namespace TestHost
