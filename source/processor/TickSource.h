#pragma once

#include <cstdint>

namespace Jestomat
{

// Milliseconds of a steady clock, read on the audio thread too: no lock, no system call.
using TickSource = std::uint64_t (*)();

// The system's clock: GetTickCount64 on Windows, which reads a count that the kernel keeps in
// the process's memory; the steady clock of the standard library elsewhere.
std::uint64_t systemTicks();

} // namespace Jestomat
