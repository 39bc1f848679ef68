#pragma once

// Where a VST 3 bundle and its DLL are, as Windows programs under Wine name them.
#include <string>

namespace TestHost
{

// A path as Windows programs take it: a Unix path (as given on the command line under Wine) is
// reached through drive Z:, and every separator becomes a backslash. No trailing separator.
std::wstring toWindowsPath(const std::wstring& path);

// The plug-in DLL inside a VST 3 bundle folder (Contents/x86_64-win/<name>.vst3).
std::wstring bundleDll(const std::wstring& bundle);

// The bundle that test programs load: the folder named by the environment variable
// JESTOMAT_BUNDLE (a Unix or a Windows path) when it is set, otherwise the bundle that this build
// produced. One test program can so check bundles built in other trees, or installed copies.
std::wstring bundleUnderTest();

// The DLL of bundleUnderTest().
std::wstring pluginUnderTest();

} // namespace TestHost
