#pragma once

#include "Take.h"

#include <cstdint>
#include <string>
#include <vector>

namespace DemoHost
{

// The take's output as a stereo WAV file of 32-bit floating-point samples (format tag 3, with the
// fact chunk that non-PCM formats carry): exactly the values the processor produced.
std::vector<uint8_t> encodeWav(const Take& take);

// Writes bytes to a file, replacing it. False on any failure.
bool writeFile(const std::wstring& path, const std::vector<uint8_t>& bytes);

} // namespace DemoHost
