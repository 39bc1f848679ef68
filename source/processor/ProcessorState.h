#pragma once

#include "pluginterfaces/base/ibstream.h"

namespace Jestomat
{

// The processor's state stream: two little-endian 32-bit words, the format version (1) and
// Bypass (1 on, 0 off; any non-zero value reads as on).

// Writes both words; kResultFalse unless both went out whole. The stream must be present.
Steinberg::tresult writeProcessorState(Steinberg::IBStream& stream, bool bypass);

// Reads both words and only then sets `bypass`; a short stream or another version answers
// kResultFalse and leaves `bypass` alone. The stream must be present.
Steinberg::tresult readProcessorState(Steinberg::IBStream& stream, bool& bypass);

} // namespace Jestomat
