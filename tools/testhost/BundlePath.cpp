#include "BundlePath.h"

#include <windows.h>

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
    const wchar_t* const variable = L"JESTOMAT_BUNDLE";
    const DWORD size = GetEnvironmentVariableW(variable, nullptr, 0);
    if (size > 1)
    {
        std::wstring value(size, L'\0');
        const DWORD length = GetEnvironmentVariableW(variable, &value[0], size);
        if (length > 0 && length < size)
        {
            value.resize(length);
            return toWindowsPath(value);
        }
    }
    // Set by the build: its own bundle as a Windows path.
    return JESTOMAT_BUILT_BUNDLE_WIN;
}

std::wstring pluginUnderTest()
{
    return bundleDll(bundleUnderTest());
}

} // namespace TestHost
