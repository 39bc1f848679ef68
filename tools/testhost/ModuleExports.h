#pragma once

#include "pluginterfaces/base/ipluginbase.h"

#include <windows.h>

namespace TestHost
{

// The three entry points of a loaded VST 3 module, as their own function types; null where the
// module does not export one.
struct ModuleExports
{
    using BoolProc = bool (*)();
    using FactoryProc = Steinberg::IPluginFactory*(PLUGIN_API*)();

    BoolProc initDll = nullptr;
    BoolProc exitDll = nullptr;
    FactoryProc getPluginFactory = nullptr;

    bool complete() const { return initDll && exitDll && getPluginFactory; }
};

ModuleExports findModuleExports(HMODULE library);

} // namespace TestHost
