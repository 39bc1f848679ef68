#include "WindowsPath.h"

#include <windows.h>

#include <algorithm>

namespace DemoHost
{

std::wstring parentFolder(const std::wstring& path)
{
    const size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator);
}

std::wstring joinPath(const std::wstring& folder, const std::wstring& name)
{
    if (folder.empty())
        return name;
    const bool windowsStyle =
        folder.find(L'\\') != std::wstring::npos && folder.find(L'/') == std::wstring::npos;
    const wchar_t separator = windowsStyle ? L'\\' : L'/';
    return folder.back() == separator ? folder + name : folder + separator + name;
}

bool makeFolders(const std::wstring& path)
{
    const std::wstring folder = toWindowsPath(path);
    // Past the drive ("Z:\"), every separator ends an ancestor that may be missing.
    for (size_t end = folder.find(L'\\', 3); end != std::wstring::npos;
         end = folder.find(L'\\', end + 1))
        CreateDirectoryW(folder.substr(0, end).c_str(), nullptr);
    CreateDirectoryW(folder.c_str(), nullptr);
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring programFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::wstring();
        if (length < path.size())
        {
            path.resize(length);
            return parentFolder(path);
        }
        path.resize(path.size() * 2);
    }
}

std::string toUtf8(const std::wstring& text)
{
    if (text.empty())
        return std::string();
    const int wideLength = static_cast<int>(text.size());
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<size_t>(std::max(size, 0)), '\0');
    if (size > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), wideLength, &result[0], size, nullptr,
                            nullptr);
    return result;
}

} // namespace DemoHost
