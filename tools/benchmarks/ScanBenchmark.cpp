// What a host does when it scans a plug-in, timed: LoadLibraryW, InitDll, GetPluginFactory,
// every class info, release, ExitDll, FreeLibrary. Reported as a ratio to the same scan of a
// module with an empty factory, measured in the same run.
//   scan_benchmark PLUGIN_DLL BASELINE_DLL [ROUNDS]
#include "pluginterfaces/base/ipluginbase.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace Steinberg;

namespace
{

using BoolProc = bool (*)();
using FactoryProc = IPluginFactory*(PLUGIN_API*)();

template <typename Function> Function exportAs(FARPROC proc)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(proc));
}

std::wstring windowsPath(std::wstring path)
{
    if (!path.empty() && path[0] == L'/')
        path = L"Z:" + path;
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

// One scan; false if any step fails.
bool scan(const std::wstring& dll)
{
    HMODULE library = LoadLibraryW(dll.c_str());
    if (!library)
        return false;
    auto initDll = exportAs<BoolProc>(GetProcAddress(library, "InitDll"));
    auto exitDll = exportAs<BoolProc>(GetProcAddress(library, "ExitDll"));
    auto getFactory = exportAs<FactoryProc>(GetProcAddress(library, "GetPluginFactory"));
    bool ok = initDll && exitDll && getFactory && initDll();
    if (ok)
    {
        if (IPluginFactory* factory = getFactory())
        {
            PFactoryInfo info;
            factory->getFactoryInfo(&info);
            FUnknownPtr<IPluginFactory2> factory2(factory);
            FUnknownPtr<IPluginFactory3> factory3(factory);
            for (int32 i = 0; i < factory->countClasses(); ++i)
            {
                PClassInfo info1;
                factory->getClassInfo(i, &info1);
                PClassInfo2 info2;
                if (factory2)
                    factory2->getClassInfo2(i, &info2);
                PClassInfoW infoW;
                if (factory3)
                    factory3->getClassInfoUnicode(i, &infoW);
            }
            factory2 = nullptr;
            factory3 = nullptr;
            factory->release();
        }
        else
            ok = false;
        ok = exitDll() && ok;
    }
    FreeLibrary(library);
    return ok;
}

double seconds()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

long long fileSize(const std::wstring& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: scan_benchmark PLUGIN_DLL BASELINE_DLL [ROUNDS]\n");
        return 2;
    }
    const std::wstring plugin = windowsPath(argv[1]);
    const std::wstring baseline = windowsPath(argv[2]);
    const int rounds = argc > 3 ? std::max(1, _wtoi(argv[3])) : 200;

    // Warm the file cache, then alternate so both see the same machine state.
    if (!scan(plugin) || !scan(baseline))
    {
        std::fprintf(stderr, "scan failed\n");
        return 1;
    }
    std::vector<double> pluginTimes, baselineTimes;
    for (int i = 0; i < rounds; ++i)
    {
        double start = seconds();
        scan(plugin);
        pluginTimes.push_back(seconds() - start);
        start = seconds();
        scan(baseline);
        baselineTimes.push_back(seconds() - start);
    }
    const double pluginMedian = median(pluginTimes);
    const double baselineMedian = median(baselineTimes);
    std::printf("scan of the plug-in:    median %.1f us over %d scans\n", pluginMedian * 1e6,
                rounds);
    std::printf("scan of the baseline:   median %.1f us\n", baselineMedian * 1e6);
    std::printf("ratio plug-in/baseline: %.2f (target <= 1.5)\n", pluginMedian / baselineMedian);
    std::printf("plug-in DLL size:       %lld bytes (baseline %lld bytes)\n", fileSize(plugin),
                fileSize(baseline));
    return 0;
}
