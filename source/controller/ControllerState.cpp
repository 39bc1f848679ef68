#include "controller/ControllerState.h"

#include "base/source/fstreamer.h"

namespace Jestomat
{

namespace
{
constexpr Steinberg::int32 kStateVersion = 1;
}

Steinberg::tresult writeControllerState(Steinberg::IBStream& stream, const JokeState& jokes)
{
    const Steinberg::int32 words[] = {kStateVersion,
                                      jokes.language,
                                      jokes.category,
                                      jokes.currentJoke,
                                      jokes.punchlineShown ? 1 : 0,
                                      jokes.autoAdvanceSeconds};
    Steinberg::IBStreamer streamer(&stream, kLittleEndian);
    for (const Steinberg::int32 word : words)
    {
        if (!streamer.writeInt32(word))
            return Steinberg::kResultFalse;
    }
    return Steinberg::kResultOk;
}

Steinberg::tresult readControllerState(Steinberg::IBStream& stream, JokeState& jokes)
{
    Steinberg::IBStreamer streamer(&stream, kLittleEndian);
    Steinberg::int32 version = 0;
    if (!streamer.readInt32(version) || version != kStateVersion)
        return Steinberg::kResultFalse;

    Steinberg::int32 language = 0, category = 0, joke = 0, punchlineShown = 0, autoAdvance = 0;
    if (!streamer.readInt32(language) || !streamer.readInt32(category) ||
        !streamer.readInt32(joke) || !streamer.readInt32(punchlineShown) ||
        !streamer.readInt32(autoAdvance))
        return Steinberg::kResultFalse;

    jokes.restore(language, category, joke, punchlineShown, autoAdvance);
    return Steinberg::kResultOk;
}

} // namespace Jestomat
