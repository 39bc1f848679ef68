// Stand-in for the VST 3 SDK's AudioEffect (see sdk-completion/README.md).
#include "public.sdk/source/vst/vstaudioeffect.h"

namespace Steinberg
{
namespace Vst
{

// Gives processSetup usable values for code that reads it before the first setupProcessing.
AudioEffect::AudioEffect()
{
    processSetup.maxSamplesPerBlock = 1024;
    processSetup.processMode = kRealtime;
    processSetup.sampleRate = 44100.0;
    processSetup.symbolicSampleSize = kSample32;
}

AudioBus* AudioEffect::addAudioInput(const TChar* name, SpeakerArrangement arr, BusType busType,
                                     int32 flags)
{
    auto* bus = new AudioBus(name, busType, flags, arr);
    // The false makes the list take over the creation reference instead of adding a second, which
    // would leak the bus. The returned pointer is borrowed: the list keeps the bus alive.
    audioInputs.push_back(IPtr<Bus>(bus, false));
    return bus;
}

AudioBus* AudioEffect::addAudioOutput(const TChar* name, SpeakerArrangement arr, BusType busType,
                                      int32 flags)
{
    auto* bus = new AudioBus(name, busType, flags, arr);
    audioOutputs.push_back(IPtr<Bus>(bus, false));
    return bus;
}

namespace
{
// Shared by the four bus getters. With two buses, indices -1 and 2 give null; so does a bus that
// is not of the requested type, because FCast checks the class.
template <typename BusType> BusType* busAt(BusList& list, int32 index)
{
    if (index < 0 || index >= static_cast<int32>(list.size()))
        return nullptr;
    return FCast<BusType>(list.at(index).get());
}
} // namespace

AudioBus* AudioEffect::getAudioInput(int32 index)
{
    return busAt<AudioBus>(audioInputs, index);
}

AudioBus* AudioEffect::getAudioOutput(int32 index)
{
    return busAt<AudioBus>(audioOutputs, index);
}

EventBus* AudioEffect::addEventInput(const TChar* name, int32 channels, BusType busType,
                                     int32 flags)
{
    // The channel count takes the place that the speaker arrangement has in an audio bus;
    // ownership works the same way.
    auto* bus = new EventBus(name, busType, flags, channels);
    eventInputs.push_back(IPtr<Bus>(bus, false));
    return bus;
}

EventBus* AudioEffect::addEventOutput(const TChar* name, int32 channels, BusType busType,
                                      int32 flags)
{
    auto* bus = new EventBus(name, busType, flags, channels);
    eventOutputs.push_back(IPtr<Bus>(bus, false));
    return bus;
}

EventBus* AudioEffect::getEventInput(int32 index)
{
    return busAt<EventBus>(eventInputs, index);
}

EventBus* AudioEffect::getEventOutput(int32 index)
{
    return busAt<EventBus>(eventOutputs, index);
}

tresult PLUGIN_API AudioEffect::setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                                   SpeakerArrangement* outputs, int32 numOuts)
{
    if (numIns < 0 || numOuts < 0)
        return kInvalidArgument;
    // Fewer arrangements than buses are accepted, and the remaining buses keep theirs. With one
    // input bus, numIns 2 is refused.
    if (numIns > static_cast<int32>(audioInputs.size()) ||
        numOuts > static_cast<int32>(audioOutputs.size()))
        return kResultFalse;
    // A null array is fine only with a count of 0. All checks come before the first change, so a
    // refused call leaves every bus as it was.
    if ((numIns > 0 && !inputs) || (numOuts > 0 && !outputs))
        return kInvalidArgument;

    for (int32 i = 0; i < numIns; ++i)
    {
        if (auto* bus = FCast<AudioBus>(audioInputs.at(i).get()))
            bus->setArrangement(inputs[i]);
    }
    for (int32 i = 0; i < numOuts; ++i)
    {
        if (auto* bus = FCast<AudioBus>(audioOutputs.at(i).get()))
            bus->setArrangement(outputs[i]);
    }
    return kResultTrue;
}

tresult PLUGIN_API AudioEffect::getBusArrangement(BusDirection dir, int32 index,
                                                  SpeakerArrangement& arr)
{
    BusList* list = getBusList(kAudio, dir);
    if (!list || index < 0 || index >= static_cast<int32>(list->size()))
        return kInvalidArgument;
    // An index in range whose bus is not an audio bus answers kResultFalse and leaves arr
    // untouched.
    if (auto* bus = FCast<AudioBus>(list->at(index).get()))
    {
        arr = bus->getArrangement();
        return kResultTrue;
    }
    return kResultFalse;
}

// The base accepts 32-bit samples only. A processor that also handles 64-bit overrides this, and
// setupProcessing follows the override through the virtual call.
tresult PLUGIN_API AudioEffect::canProcessSampleSize(int32 symbolicSampleSize)
{
    return symbolicSampleSize == kSample32 ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API AudioEffect::setupProcessing(ProcessSetup& setup)
{
    // Mode, block size and rate are taken even when the sample size is refused.
    processSetup.maxSamplesPerBlock = setup.maxSamplesPerBlock;
    processSetup.processMode = setup.processMode;
    processSetup.sampleRate = setup.sampleRate;

    if (canProcessSampleSize(setup.symbolicSampleSize) != kResultTrue)
        return kResultFalse;

    // Reached only with an accepted size, so after a refusal the previous one stays: kSample64
    // refused on a new object leaves kSample32.
    processSetup.symbolicSampleSize = setup.symbolicSampleSize;
    return kResultOk;
}

} // namespace Vst
} // namespace Steinberg
