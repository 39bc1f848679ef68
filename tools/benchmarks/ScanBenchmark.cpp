// What a host does when it scans a plug-in, timed: LoadLibraryW, InitDll, GetPluginFactory,
// every class info, release, ExitDll, FreeLibrary. Reported as ratios to baselines scanned in the
// same run, the modules taking turns: a module with an empty factory and, when given, a sample
// plug-in of Steinberg's SDK. Other builds of the plug-in (an earlier one, an experiment) can
// take their turns too, each reported with its ratios.
//   scan_benchmark PLUGIN_DLL EMPTY_DLL [SAMPLE_DLL] [--compare DLL]... [--rounds N]
// Like a host's scanner, the process has the system libraries that every host has loaded (user32,
// gdi32, and ole32 for COM) before the first scan, so what is timed is what each module adds.
// Modules built by the SDK's defaults with mingw (the empty module and the sample among them) keep
// a thread-local storage slot per scan, and a process has about a thousand: keep the rounds times
// the number of such modules below that.
#include "BundlePath.h"
#include "ModuleScan.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

double seconds()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct ScanTime
{
    double total = 0;
    double loadLibrary = 0;
};

// One scan; false if any step fails.
bool scan(const std::wstring& dll, ScanTime& time)
{
    const double start = seconds();
    HMODULE library = LoadLibraryW(dll.c_str());
    time.loadLibrary = seconds() - start;
    if (!library)
        return false;
    const bool ok = TestHost::scanLoadedModule(library);
    FreeLibrary(library);
    time.total = seconds() - start;
    return ok;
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

struct Subject
{
    std::string name;
    std::wstring dll;
    std::vector<double> totals;
    std::vector<double> loadLibraries;
    double medianTotal() const { return median(totals); }
    double medianLoadLibrary() const { return median(loadLibraries); }
};

} // namespace

int wmain(int argc, wchar_t** argv)
{
    std::vector<std::wstring> paths;
    std::vector<std::wstring> compared;
    int rounds = 300;
    for (int i = 1; i < argc; ++i)
    {
        const std::wstring argument = argv[i];
        if (argument == L"--rounds" && i + 1 < argc)
            rounds = std::max(1, _wtoi(argv[++i]));
        else if (argument == L"--compare" && i + 1 < argc)
            compared.push_back(TestHost::toWindowsPath(argv[++i]));
        else
            paths.push_back(TestHost::toWindowsPath(argument));
    }
    if (paths.size() < 2 || paths.size() > 3)
    {
        std::fprintf(stderr, "usage: scan_benchmark PLUGIN_DLL EMPTY_DLL [SAMPLE_DLL] "
                             "[--compare DLL]... [--rounds N]\n");
        return 2;
    }
    const char* names[] = {"Jestomat", "empty module", "SDK sample"};
    std::vector<Subject> subjects;
    for (size_t i = 0; i < paths.size(); ++i)
        subjects.push_back({names[i], paths[i], {}, {}});
    for (size_t i = 0; i < compared.size(); ++i)
        subjects.push_back({"compared " + std::to_string(i + 1), compared[i], {}, {}});

    // Held for the whole run, as a host holds them.
    for (const wchar_t* system : {L"user32.dll", L"gdi32.dll", L"ole32.dll"})
        LoadLibraryW(system);

    // Warm the file cache, then take turns, each round starting with the next module, so that
    // all see the same machine state.
    for (Subject& subject : subjects)
    {
        ScanTime time;
        if (!scan(subject.dll, time))
        {
            std::fprintf(stderr, "scan of %ls failed\n", subject.dll.c_str());
            return 1;
        }
    }
    for (int round = 0; round < rounds; ++round)
    {
        for (size_t i = 0; i < subjects.size(); ++i)
        {
            Subject& subject = subjects[(round + i) % subjects.size()];
            ScanTime time;
            scan(subject.dll, time);
            subject.totals.push_back(time.total);
            subject.loadLibraries.push_back(time.loadLibrary);
        }
    }

    std::printf("%d scans of each module; medians:\n", rounds);
    for (const Subject& subject : subjects)
        std::printf("  %-13s scan %8.1f us, of which LoadLibraryW %8.1f us; DLL %lld bytes\n",
                    subject.name.c_str(), subject.medianTotal() * 1e6,
                    subject.medianLoadLibrary() * 1e6, fileSize(subject.dll));
    for (size_t i = 0; i < compared.size(); ++i)
    {
        const Subject& other = subjects[paths.size() + i];
        std::printf("  %-13s = %ls\n", other.name.c_str(), other.dll.c_str());
        std::printf("    ratios: to Jestomat %.2f, to the empty module %.2f",
                    other.medianTotal() / subjects[0].medianTotal(),
                    other.medianTotal() / subjects[1].medianTotal());
        if (paths.size() > 2)
            std::printf(", to the SDK sample %.2f",
                        other.medianTotal() / subjects[2].medianTotal());
        std::printf("\n");
    }
    const Subject& plugin = subjects[0];
    std::printf("ratio Jestomat/empty module: %.2f (target <= 1.5)\n",
                plugin.medianTotal() / subjects[1].medianTotal());
    if (paths.size() > 2)
    {
        const Subject& sample = subjects[2];
        std::printf("ratio Jestomat/SDK sample:   %.2f (goal <= 1.0, aim <= 0.5)\n",
                    plugin.medianTotal() / sample.medianTotal());
        std::printf("DLL size Jestomat/SDK sample: %.2f (aim <= 0.3)\n",
                    static_cast<double>(fileSize(plugin.dll)) /
                        static_cast<double>(fileSize(sample.dll)));
    }
    return 0;
}
