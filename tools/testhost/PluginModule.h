#pragma once

#include "pluginterfaces/base/ipluginbase.h"

#include <windows.h>

#include <memory>
#include <string>

namespace TestHost
{

// A VST 3 module loaded the way a host loads one: LoadLibraryW, InitDll, GetPluginFactory.
// Destruction releases the factory, calls ExitDll and unloads the library.
class PluginModule
{
public:
    static std::unique_ptr<PluginModule> load(const std::wstring& path, std::string& error);
    ~PluginModule();
    PluginModule(const PluginModule&) = delete;
    PluginModule& operator=(const PluginModule&) = delete;

    HMODULE library() const { return handle; }
    // The factory obtained at load time; this object owns that reference.
    Steinberg::IPluginFactory* factory() const { return pluginFactory; }

    // Direct calls of the exports, for tests of the module's own lifecycle.
    bool callInitDll() const;
    bool callExitDll() const;
    Steinberg::IPluginFactory* callGetPluginFactory() const; // returns a new reference

    FARPROC symbol(const char* name) const { return GetProcAddress(handle, name); }

private:
    PluginModule() = default;
    HMODULE handle = nullptr;
    Steinberg::IPluginFactory* pluginFactory = nullptr;
};

// Converts a UTF-16 string from the SDK's info records to UTF-8.
std::string toUtf8(const Steinberg::char16* text);

} // namespace TestHost
