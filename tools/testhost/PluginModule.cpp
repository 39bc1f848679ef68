#include "PluginModule.h"

#include "ModuleExports.h"

using namespace Steinberg;

namespace TestHost
{

std::unique_ptr<PluginModule> PluginModule::load(const std::wstring& path, std::string& error)
{
    std::unique_ptr<PluginModule> module(new PluginModule());
    module->handle = LoadLibraryW(path.c_str());
    if (!module->handle)
    {
        error = "LoadLibraryW failed with error " + std::to_string(GetLastError());
        return nullptr;
    }
    if (!findModuleExports(module->handle).complete())
    {
        error = "the library lacks one of InitDll, ExitDll, GetPluginFactory";
        return nullptr;
    }
    if (!module->callInitDll())
    {
        error = "InitDll failed";
        module->callExitDll();
        return nullptr;
    }
    module->pluginFactory = module->callGetPluginFactory();
    if (!module->pluginFactory)
    {
        error = "GetPluginFactory returned null";
        return nullptr;
    }
    return module;
}

PluginModule::~PluginModule()
{
    if (pluginFactory)
    {
        pluginFactory->release();
        callExitDll();
    }
    if (handle)
        FreeLibrary(handle);
}

bool PluginModule::callInitDll() const
{
    const auto proc = findModuleExports(handle).initDll;
    return proc && proc();
}

bool PluginModule::callExitDll() const
{
    const auto proc = findModuleExports(handle).exitDll;
    return proc && proc();
}

IPluginFactory* PluginModule::callGetPluginFactory() const
{
    const auto proc = findModuleExports(handle).getPluginFactory;
    return proc ? proc() : nullptr;
}

std::string toUtf8(const char16* text)
{
    const auto* wide = reinterpret_cast<const wchar_t*>(text);
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 1)
        return std::string();
    std::string result(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, &result[0], size, nullptr, nullptr);
    result.resize(static_cast<size_t>(size - 1));
    return result;
}

} // namespace TestHost
