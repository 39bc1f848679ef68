#include "controller/ComponentState.h"

#include "base/source/fstreamer.h"

namespace Jestomat
{

bool readComponentBypass(Steinberg::IBStream& stream, bool& bypassOn)
{
    Steinberg::IBStreamer streamer(&stream, kLittleEndian);
    Steinberg::int32 version = 0, bypassWord = 0;
    if (!streamer.readInt32(version) || !streamer.readInt32(bypassWord) || version != 1)
        return false;
    bypassOn = bypassWord != 0;
    return true;
}

} // namespace Jestomat
