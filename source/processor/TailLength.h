#pragma once

#include "pluginterfaces/base/ftypes.h"

namespace Jestomat
{

// Samples that one hit lasts at `sampleRate`, truncated towards zero. Rates that give no
// meaningful count (NaN, zero, negative) give 0; counts beyond 32 bits are held at the maximum.
Steinberg::uint32 tailSamplesAt(double sampleRate);

} // namespace Jestomat
