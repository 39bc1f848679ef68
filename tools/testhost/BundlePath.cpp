#include "BundlePath.h"

#include "Environment.h"

#include <algorithm>

namespace TestHost
{

std::wstring toWindowsPath(const std::wstring& path)
{
    std::wstring result = path;
    if (!result.empty() && result[0] == L'/')
        result = L"Z:" + result;
    std::replace(result.begin(), result.end(), L'/', L'\\');
    while (result.size() > 3 && result.back() == L'\\')
        result.pop_back();
    return result;
}

std::wstring bundleDll(const std::wstring& bundle)
{
    const std::wstring folder = toWindowsPath(bundle);
    const std::wstring name = folder.substr(folder.find_last_of(L'\\') + 1);
    return folder + L"\\Contents\\x86_64-win\\" + name;
}

std::wstring bundleUnderTest()
{
    const std::wstring named = environmentVariable(L"JESTOMAT_BUNDLE");
    if (!named.empty())
        return toWindowsPath(named);
    // Set by the build: its own bundle as a Windows path.
    return JESTOMAT_BUILT_BUNDLE_WIN;
}

std::wstring pluginUnderTest()
{
    return bundleDll(bundleUnderTest());
}

} // namespace TestHost
