#pragma once

#include "processor/RimshotRequest.h"
#include "processor/RimshotVoice.h"
#include "processor/TickSource.h"

#include "public.sdk/source/vst/vstaudioeffect.h"

#include <atomic>

namespace Jestomat
{

// The plug-in's realtime component: passes its input bus to its output bus untouched and adds
// a rimshot when the controller sends "Rimshot". It follows the controller's Bypass parameter.
class Processor : public Steinberg::Vst::AudioEffect
{
public:
    // `ticks` is the clock that decides whether a rimshot request is still fresh.
    explicit Processor(TickSource ticks = systemTicks);

    // For the class factory: a new processor with one reference, as IAudioProcessor.
    static Steinberg::FUnknown* createInstance(void* context);

    // IPluginBase
    Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override;

    // IConnectionPoint
    Steinberg::tresult PLUGIN_API notify(Steinberg::Vst::IMessage* message) override;

    // IComponent
    Steinberg::tresult PLUGIN_API setActive(Steinberg::TBool state) override;
    Steinberg::tresult PLUGIN_API setState(Steinberg::IBStream* state) override;
    Steinberg::tresult PLUGIN_API getState(Steinberg::IBStream* state) override;

    // IAudioProcessor
    Steinberg::tresult PLUGIN_API setBusArrangements(Steinberg::Vst::SpeakerArrangement* inputs,
                                                     Steinberg::int32 numIns,
                                                     Steinberg::Vst::SpeakerArrangement* outputs,
                                                     Steinberg::int32 numOuts) override;
    Steinberg::tresult PLUGIN_API
    canProcessSampleSize(Steinberg::int32 symbolicSampleSize) override;
    Steinberg::uint32 PLUGIN_API getLatencySamples() override;
    Steinberg::tresult PLUGIN_API setupProcessing(Steinberg::Vst::ProcessSetup& setup) override;
    Steinberg::tresult PLUGIN_API setProcessing(Steinberg::TBool state) override;
    Steinberg::tresult PLUGIN_API process(Steinberg::Vst::ProcessData& data) override;
    Steinberg::uint32 PLUGIN_API getTailSamples() override;

private:
    const TickSource ticks;
    RimshotVoice voice;
    // Posted by notify on the main thread, taken once per block by process.
    RimshotRequest rimshotRequest;
    // Shared with no ordering towards other data: written by process and setState.
    std::atomic<bool> bypass{false};

    static_assert(std::atomic<bool>::is_always_lock_free, "process must take no lock");
};

} // namespace Jestomat
