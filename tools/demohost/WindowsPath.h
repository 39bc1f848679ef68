#pragma once

#include "BundlePath.h"

#include <string>

namespace DemoHost
{

using TestHost::bundleDll;
using TestHost::toWindowsPath;

// The folder that holds a file, or an empty string for a bare name.
std::wstring parentFolder(const std::wstring& path);

// A name inside a folder, joined with the separator the folder's path already uses ("/" if none).
std::wstring joinPath(const std::wstring& folder, const std::wstring& name);

// Creates the folder and every missing folder above it. True when it exists afterwards.
bool makeFolders(const std::wstring& path);

// The folder of the running program.
std::wstring programFolder();

// A wide string as UTF-8, for printing.
std::string toUtf8(const std::wstring& text);

} // namespace DemoHost
