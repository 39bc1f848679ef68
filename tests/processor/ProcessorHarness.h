#pragma once

#include "AudioBlock.h"
#include "ParameterChanges.h"
#include "module/PluginIds.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivstmessage.h"

#include <cstdint>
#include <vector>

namespace ProcessorTests
{

// One processor as a host holds it: made as its create function makes it, but on a clock that
// only the test moves, reached only through its interfaces, initialized with a host context, set
// up and (by default) active.
class ProcessorHarness
{
public:
    explicit ProcessorHarness(double sampleRate = 44100.0,
                              Steinberg::int32 sampleSize = Steinberg::Vst::kSample32,
                              bool activate = true);
    ~ProcessorHarness();
    ProcessorHarness(const ProcessorHarness&) = delete;
    ProcessorHarness& operator=(const ProcessorHarness&) = delete;

    Steinberg::Vst::IComponent& component() { return *componentPtr; }
    Steinberg::Vst::IAudioProcessor& audio() { return *audioPtr; }
    Steinberg::Vst::IConnectionPoint& connection() { return *connectionPtr; }

    Steinberg::tresult setup(double sampleRate, Steinberg::int32 sampleSize);
    // Delivers a message with this ID (none if null) as the SDK's connection would.
    Steinberg::tresult send(const char* messageId);
    Steinberg::tresult requestRimshot() { return send("Rimshot"); }
    // Bypass as the processor would save it now.
    bool bypassInState();
    Steinberg::tresult restoreBypass(bool on);
    // Moves the processor's clock on.
    static void advanceClock(std::uint64_t milliseconds);

private:
    // The SDK's host context ignores reference counts: whoever makes it keeps it, as here.
    Steinberg::Vst::HostApplication host;
    Steinberg::IPtr<Steinberg::Vst::IComponent> componentPtr;
    Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> audioPtr;
    Steinberg::IPtr<Steinberg::Vst::IConnectionPoint> connectionPtr;
    bool active = false;
};

// Processes one 64-bit stereo block of silent input (the harness must be set up for 64 bits) and
// returns the left output, which is then the hit alone; checks that both channels agree.
std::vector<double> playSilentBlock(ProcessorHarness& harness, int frames,
                                    TestHost::ParameterChanges* changes = nullptr);

// Samples [from, from + count) of a hit, with zeros past its end.
std::vector<double> hitSlice(const std::vector<double>& hit, std::size_t from, std::size_t count);

// Makes a block switch Bypass to `on` with one point.
inline void addBypassPoint(TestHost::ParameterChanges& changes, bool on)
{
    changes.queue(Jestomat::kBypassTag).point(0, on ? 1.0 : 0.0);
}

} // namespace ProcessorTests
