#include "processor/ProcessorState.h"

#include "base/source/fstreamer.h"

namespace Jestomat
{

namespace
{
constexpr Steinberg::int32 kStateVersion = 1;
}

Steinberg::tresult writeProcessorState(Steinberg::IBStream& stream, bool bypass)
{
    Steinberg::IBStreamer streamer(&stream, kLittleEndian);
    // A partial version word would make the rest unreadable: stop there.
    if (!streamer.writeInt32(kStateVersion))
        return Steinberg::kResultFalse;
    if (!streamer.writeInt32(bypass ? 1 : 0))
        return Steinberg::kResultFalse;
    return Steinberg::kResultOk;
}

Steinberg::tresult readProcessorState(Steinberg::IBStream& stream, bool& bypass)
{
    Steinberg::IBStreamer streamer(&stream, kLittleEndian);
    Steinberg::int32 version = 0;
    if (!streamer.readInt32(version) || version != kStateVersion)
        return Steinberg::kResultFalse;
    Steinberg::int32 bypassWord = 0;
    if (!streamer.readInt32(bypassWord))
        return Steinberg::kResultFalse;
    bypass = bypassWord != 0;
    return Steinberg::kResultOk;
}

} // namespace Jestomat
