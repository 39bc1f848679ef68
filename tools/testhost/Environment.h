#pragma once

// Settings that test programs take from their environment (under Wine, the Unix environment).
#include <string>

namespace TestHost
{

// The variable's value; empty when it is not set.
std::wstring environmentVariable(const wchar_t* name);

} // namespace TestHost
