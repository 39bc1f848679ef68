#pragma once

#include "FuzzClock.h"
#include "processor/Processor.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivstmessage.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

namespace Fuzz
{

// A processor on the fuzzers' clock, as a host holds it: the host context to initialize it with
// and the interfaces it is reached through.
struct ClockedProcessor
{
    Steinberg::Vst::HostApplication host; // not reference counted: outlives the processor
    Steinberg::IPtr<Steinberg::FUnknown> unknown = Steinberg::owned(
        static_cast<Steinberg::Vst::IAudioProcessor*>(new Jestomat::Processor(&FuzzClock::now)));
    Steinberg::FUnknownPtr<Steinberg::Vst::IComponent> component{unknown};
    Steinberg::FUnknownPtr<Steinberg::Vst::IAudioProcessor> audio{unknown};
    Steinberg::FUnknownPtr<Steinberg::Vst::IConnectionPoint> connection{unknown};
};

} // namespace Fuzz
