#include "ModuleScan.h"

#include "ModuleExports.h"

#include "pluginterfaces/base/ipluginbase.h"

using namespace Steinberg;

namespace TestHost
{

namespace
{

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
    const ModuleExports exports = findModuleExports(library);
    if (!exports.complete() || !exports.initDll())
        return false;
    bool ok = false;
    if (IPluginFactory* factory = exports.getPluginFactory())
    {
        ok = readFactory(*factory);
        factory->release();
    }
    return exports.exitDll() && ok;
}

} // namespace TestHost
