#include "processor/Processor.h"

#include "processor/BypassChanges.h"
#include "processor/ProcessBlock.h"
#include "processor/ProcessorState.h"
#include "processor/UnhandledMessage.h"
#include "module/PluginIds.h"

#include <cmath>
#include <cstring>
#include <new>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace Jestomat
{

namespace
{

// The voice needs a usable clock even when the host reports none.
constexpr double kMinimumVoiceRate = 1000.0;
constexpr double kFallbackVoiceRate = 44100.0;

} // namespace

Processor::Processor(TickSource ticks) : ticks(ticks)
{
    setControllerClass(kControllerClassId);
}

FUnknown* Processor::createInstance(void* /*context*/)
{
    auto* processor = new (std::nothrow) Processor();
    return processor ? static_cast<IAudioProcessor*>(processor) : nullptr;
}

tresult PLUGIN_API Processor::initialize(FUnknown* context)
{
    // The base refuses a second initialize only when the first one had a host context; the
    // buses, which only terminate removes, tell whatever the contexts.
    if (!audioInputs.empty() || !audioOutputs.empty())
        return kResultFalse;
    const tresult result = AudioEffect::initialize(context);
    if (result != kResultOk)
        return result;
    try
    {
        addAudioInput(STR16("Input"), SpeakerArr::kStereo, kMain, BusInfo::kDefaultActive);
        addAudioOutput(STR16("Output"), SpeakerArr::kStereo, kMain, BusInfo::kDefaultActive);
    }
    catch (...) // out of memory must not cross the interface
    {
        removeAllBusses(); // no half set of buses
        return kOutOfMemory;
    }
    return kResultOk;
}

tresult PLUGIN_API Processor::notify(IMessage* message)
{
    const char* id = message ? message->getMessageID() : nullptr;
    if (id && std::strcmp(id, kRimshotMessageId) == 0)
    {
        rimshotRequest.post(ticks());
        return kResultOk;
    }
    return answerUnhandledMessage(*this, message);
}

tresult PLUGIN_API Processor::setActive(TBool state)
{
    // A hit or a request never outlives an activation change.
    voice.stop();
    rimshotRequest.drop();
    return AudioEffect::setActive(state);
}

tresult PLUGIN_API Processor::setState(IBStream* state)
{
    if (!state)
        return kInvalidArgument;
    bool restored = bypass.load(std::memory_order_relaxed);
    const tresult result = readProcessorState(*state, restored);
    if (result == kResultOk)
        bypass.store(restored, std::memory_order_relaxed);
    return result;
}

tresult PLUGIN_API Processor::getState(IBStream* state)
{
    if (!state)
        return kInvalidArgument;
    return writeProcessorState(*state, bypass.load(std::memory_order_relaxed));
}

tresult PLUGIN_API Processor::setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                                 SpeakerArrangement* outputs, int32 numOuts)
{
    // Stereo to stereo or mono to mono, never mixed.
    const bool accepted = numIns == 1 && numOuts == 1 && inputs && outputs &&
                          inputs[0] == outputs[0] &&
                          (inputs[0] == SpeakerArr::kStereo || inputs[0] == SpeakerArr::kMono);
    if (!accepted)
        return kResultFalse;
    return AudioEffect::setBusArrangements(inputs, 1, outputs, 1);
}

tresult PLUGIN_API Processor::canProcessSampleSize(int32 symbolicSampleSize)
{
    return symbolicSampleSize == kSample32 || symbolicSampleSize == kSample64 ? kResultTrue
                                                                              : kResultFalse;
}

uint32 PLUGIN_API Processor::getLatencySamples()
{
    return 0;
}

tresult PLUGIN_API Processor::setupProcessing(ProcessSetup& setup)
{
    const double rate = setup.sampleRate;
    // NaN fails the comparison; an infinite rate would freeze the voice's clock at t = 0.
    voice.sampleRate = std::isfinite(rate) && rate > kMinimumVoiceRate ? rate : kFallbackVoiceRate;
    voice.stop();
    return AudioEffect::setupProcessing(setup);
}

tresult PLUGIN_API Processor::setProcessing(TBool state)
{
    // A click while the host does not process belongs to no block; may run on the audio thread.
    if (!state)
        rimshotRequest.drop();
    return AudioEffect::setProcessing(state);
}

tresult PLUGIN_API Processor::process(ProcessData& data)
{
    bool bypassOn = bypass.load(std::memory_order_relaxed);
    // Stored only when the block set it: a restore on the main thread (setState) that lands
    // between the load above and a store would otherwise be undone by the value loaded before it.
    if (readBypassChange(data.inputParameterChanges, bypassOn))
        bypass.store(bypassOn, std::memory_order_relaxed);

    // One exchange per block: each request starts at most one hit, even while bypassed.
    const bool requested = rimshotRequest.takeFresh(ticks);
    if (bypassOn)
        voice.stop();
    else if (requested)
        voice.start();

    if (data.numOutputs <= 0 || data.numSamples <= 0)
        return kResultOk;

    switch (data.symbolicSampleSize)
    {
    case kSample32:
        processBlock<float>(data, voice);
        return kResultOk;
    case kSample64:
        processBlock<double>(data, voice);
        return kResultOk;
    default:
        return kResultFalse;
    }
}

uint32 PLUGIN_API Processor::getTailSamples()
{
    // A click can start a hit at any moment, whatever the input: hosts that stop processing a
    // track once its input has been silent for the tail must never stop this one.
    return kInfiniteTail;
}

} // namespace Jestomat
