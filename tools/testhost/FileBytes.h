#pragma once

// Whole files read into memory, for tests that compare what the build or an install wrote.
#include <cstdint>
#include <string>
#include <vector>

namespace TestHost
{

// The file's bytes; empty when it cannot be read.
std::vector<uint8_t> readFileBytes(const std::wstring& path);

// The same bytes as a string, for text files.
std::string readFileText(const std::wstring& path);

} // namespace TestHost
