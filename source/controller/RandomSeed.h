#pragma once

#include <cstdint>

namespace Jestomat
{

// One value from the platform's non-deterministic random device, to give each controller its own
// shuffle. Never throws: if the device fails, the clock stands in for it.
uint32_t randomSeed() noexcept;

} // namespace Jestomat
