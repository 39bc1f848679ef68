#include "ModuleScan.h"

#include "pluginterfaces/base/ipluginbase.h"

using namespace Steinberg;

namespace TestHost
{

namespace
{

using BoolProc = bool (*)();
using FactoryProc = IPluginFactory*(PLUGIN_API*)();

template <typename Function> Function exportAs(FARPROC proc)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(proc));
}

bool readFactory(IPluginFactory& factory)
{
    PFactoryInfo info;
    bool ok = factory.getFactoryInfo(&info) == kResultOk;
    FUnknownPtr<IPluginFactory2> factory2(&factory);
    FUnknownPtr<IPluginFactory3> factory3(&factory);
    for (int32 i = 0; i < factory.countClasses(); ++i)
    {
        PClassInfo info1;
        PClassInfo2 info2;
        PClassInfoW infoW;
        ok = factory.getClassInfo(i, &info1) == kResultOk && ok;
        ok = (!factory2 || factory2->getClassInfo2(i, &info2) == kResultOk) && ok;
        ok = (!factory3 || factory3->getClassInfoUnicode(i, &infoW) == kResultOk) && ok;
    }
    return ok;
}

} // namespace

bool scanLoadedModule(HMODULE library)
{
    auto initDll = exportAs<BoolProc>(GetProcAddress(library, "InitDll"));
    auto exitDll = exportAs<BoolProc>(GetProcAddress(library, "ExitDll"));
    auto getFactory = exportAs<FactoryProc>(GetProcAddress(library, "GetPluginFactory"));
    if (!initDll || !exitDll || !getFactory || !initDll())
        return false;
    bool ok = false;
    if (IPluginFactory* factory = getFactory())
    {
        ok = readFactory(*factory);
        factory->release();
    }
    return exitDll() && ok;
}

} // namespace TestHost
