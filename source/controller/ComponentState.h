#pragma once

#include "pluginterfaces/base/ibstream.h"

namespace Jestomat
{

// Reads the processor's state stream as the host hands it over: the format version (1) and the
// Bypass word, both little-endian 32 bits. Sets `bypassOn` (any non-zero word is on) only when
// both words were read and the version matched.
bool readComponentBypass(Steinberg::IBStream& stream, bool& bypassOn);

} // namespace Jestomat
