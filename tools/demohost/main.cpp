// Demo host: loads a Jestomat.vst3 bundle the way a VST 3 host does and shows what it offers.
//   demohost BUNDLE
#include "PluginModule.h"

#include <cstdio>
#include <string>

using namespace Steinberg;

namespace
{

// Accepts a Windows path or, under Wine, a Unix one (as seen through drive Z:).
std::wstring windowsPath(const wchar_t* path)
{
    std::wstring result = path;
    if (!result.empty() && result[0] == L'/')
        result = L"Z:" + result;
    for (auto& c : result)
        if (c == L'/')
            c = L'\\';
    while (!result.empty() && result.back() == L'\\')
        result.pop_back();
    return result;
}

std::wstring bundleDll(const std::wstring& bundle)
{
    return bundle + L"\\Contents\\x86_64-win\\Jestomat.vst3";
}

void printFactory(IPluginFactory* factory)
{
    PFactoryInfo info;
    if (factory->getFactoryInfo(&info) == kResultOk)
        std::printf("Factory: %s (%s)\n", info.vendor, info.url);

    FUnknownPtr<IPluginFactory2> factory2(factory);
    const int32 count = factory->countClasses();
    std::printf("%d class(es)\n", static_cast<int>(count));
    for (int32 i = 0; i < count; ++i)
    {
        PClassInfo2 classInfo;
        if (factory2 && factory2->getClassInfo2(i, &classInfo) == kResultOk)
            std::printf("  [%d] %s | %s | %s | version %s | %s\n", static_cast<int>(i),
                        classInfo.name, classInfo.category, classInfo.subCategories,
                        classInfo.version, classInfo.sdkVersion);
    }
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: demohost BUNDLE\n");
        return 2;
    }
    std::string error;
    auto module = TestHost::PluginModule::load(bundleDll(windowsPath(argv[1])), error);
    if (!module)
    {
        std::fprintf(stderr, "cannot load the plug-in: %s\n", error.c_str());
        return 1;
    }
    printFactory(module->factory());
    return 0;
}
