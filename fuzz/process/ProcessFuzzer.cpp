// process with fuzzed blocks, as careless or hostile hosts shape them: bus and channel counts,
// missing arrays and buffers, in-place and crossed aliasing, silence flags, 0 to 8192 frames, any
// sample size, parameter changes with any IDs, counts and values (NaN and infinities included),
// rimshot requests, restored states and suspend/resume between blocks, at any sample rate.
//
// After every block: Bypass is what the last readable Bypass point made it, the result is the
// documented one, and the buffers hold what ProcessChecks.h allows.
#include "FuzzCheck.h"
#include "FuzzedBuses.h"
#include "FuzzedParameterChanges.h"
#include "ProcessChecks.h"
#include "StateStreams.h"
#include "module/PluginIds.h"
#include "processor/Processor.h"

#include "pluginterfaces/vst/vstspeaker.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <limits>
#include <memory>

using namespace Steinberg;
using namespace Steinberg::Vst;
using Fuzz::check;

namespace
{

struct Plugin
{
    HostApplication host; // not reference counted: outlives the processor
    IPtr<FUnknown> unknown = owned(Jestomat::Processor::createInstance(nullptr));
    FUnknownPtr<IComponent> component{unknown};
    FUnknownPtr<IAudioProcessor> audio{unknown};
    FUnknownPtr<IConnectionPoint> connection{unknown};
};

double fuzzedRate(FuzzedDataProvider& input)
{
    using Limits = std::numeric_limits<double>;
    // Common rates, the edge of the voice's own fallback, and rates no host should send.
    static const double kRates[] = {44100.0,
                                    48000.0,
                                    96000.0,
                                    1000.0,
                                    1000.5,
                                    0.0,
                                    -48000.0,
                                    Limits::quiet_NaN(),
                                    Limits::infinity(),
                                    -Limits::infinity(),
                                    1e300,
                                    Limits::denorm_min()};
    constexpr std::size_t kCount = sizeof kRates / sizeof kRates[0];
    const std::size_t pick = input.ConsumeIntegralInRange<std::size_t>(0, kCount);
    return pick < kCount ? kRates[pick] : input.ConsumeFloatingPoint<double>();
}

// Mostly short blocks, so that a run gets through many; flushes and the largest too.
int32 fuzzedFrames(FuzzedDataProvider& input)
{
    switch (input.ConsumeIntegralInRange(0, 3))
    {
    case 0:
        return 0;
    case 1:
        return input.ConsumeIntegralInRange(1, 64);
    case 2:
        return input.ConsumeIntegralInRange(65, 1024);
    default:
        return input.ConsumeIntegralInRange(1025, 8192);
    }
}

// Sets up in a fuzzed sample size and rate and starts processing; answers the sample size.
int32 start(Plugin& plugin, FuzzedDataProvider& input)
{
    const int32 sampleSize = input.ConsumeBool() ? kSample64 : kSample32;
    ProcessSetup setup{kRealtime, sampleSize, input.ConsumeIntegralInRange(0, 8192),
                       fuzzedRate(input)};
    check(plugin.audio->setupProcessing(setup) == kResultOk, "both sample sizes are set up");
    plugin.audio->getTailSamples(); // any rate gives a count, without undefined conversions
    check(plugin.component->setActive(true) == kResultOk, "the processor activates");
    plugin.audio->setProcessing(true);
    return sampleSize;
}

void stop(Plugin& plugin)
{
    plugin.audio->setProcessing(false);
    check(plugin.component->setActive(false) == kResultOk, "the processor deactivates");
}

void requestRimshot(Plugin& plugin)
{
    IPtr<IMessage> message = owned(static_cast<IMessage*>(new HostMessage()));
    message->setMessageID("Rimshot");
    check(plugin.connection->notify(message) == kResultOk, "the processor takes \"Rimshot\"");
}

bool savedBypass(IComponent& component)
{
    auto stream = owned(new MemoryStream());
    check(component.getState(stream) == kResultOk, "getState succeeds");
    const TestHost::Bytes bytes = TestHost::bytesOf(*stream);
    check(bytes == TestHost::wordsLE({1, 0}) || bytes == TestHost::wordsLE({1, 1}),
          "getState writes version 1 and a Bypass of 0 or 1");
    return bytes[4] == 1;
}

// The last readable point of the last Bypass queue decides; NaN counts as below one half.
bool expectedBypass(Fuzz::FuzzedParameterChanges* changes, bool current)
{
    if (!changes)
        return current;
    for (Fuzz::FuzzedQueue* queue : changes->visibleQueues())
    {
        if (!queue || queue->getParameterId() != Jestomat::kBypassTag)
            continue;
        const int32 count = queue->getPointCount();
        ParamValue value = 0.0;
        if (count > 0 && queue->readablePoint(count - 1, value))
            current = value >= 0.5;
    }
    return current;
}

// One block; `hitPossible` says whether a hit may be sounding, before and after it.
template <typename Sample>
void processBlock(Plugin& plugin, FuzzedDataProvider& input, int32 sampleSize, bool requested,
                  bool& hitPossible)
{
    const int32 frames = fuzzedFrames(input);
    Fuzz::FuzzedBuses<Sample> buses(input, frames);
    std::unique_ptr<Fuzz::FuzzedParameterChanges> changes;
    if (input.ConsumeBool())
        changes = std::make_unique<Fuzz::FuzzedParameterChanges>(input);

    ProcessData data;
    data.processMode = kRealtime;
    data.symbolicSampleSize = sampleSize;
    data.numSamples = frames;
    buses.attach(data);
    data.inputParameterChanges = changes.get();
    buses.snapshot();

    const bool bypassBefore = savedBypass(*plugin.component);
    const tresult result = plugin.audio->process(data);
    const bool bypass = savedBypass(*plugin.component);
    check(bypass == expectedBypass(changes.get(), bypassBefore),
          "Bypass follows the last readable point of the last Bypass queue");

    const bool knownSize = sampleSize == kSample32 || sampleSize == kSample64;
    const bool audioBlock = data.numOutputs > 0 && frames > 0;
    check(result == (audioBlock && !knownSize ? kResultFalse : kResultOk),
          "process refuses only audio in an unknown sample size");

    // Bypass stops a hit and uses up a request; otherwise a request starts one.
    hitPossible = !bypass && (hitPossible || requested);
    if (audioBlock && knownSize && buses.outputArray &&
        Fuzz::FuzzedBuses<Sample>::hasChannelArray(buses.outputBuses[0]))
        Fuzz::checkAudioWritten(buses, hitPossible);
    else
        Fuzz::checkNothingWritten(buses);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    Plugin plugin;
    check(plugin.component && plugin.audio && plugin.connection, "the processor's interfaces");
    check(plugin.component->initialize(&plugin.host) == kResultOk, "the processor initializes");
    if (input.ConsumeBool())
    {
        SpeakerArrangement mono = SpeakerArr::kMono;
        check(plugin.audio->setBusArrangements(&mono, 1, &mono, 1) == kResultTrue,
              "mono to mono is accepted");
    }
    int32 sampleSize = start(plugin, input);

    bool hitPossible = false;
    const int blocks = input.ConsumeIntegralInRange(1, 6);
    for (int block = 0; block < blocks && input.remaining_bytes() > 0; ++block)
    {
        switch (input.ConsumeIntegralInRange(0, 7))
        {
        case 0: // suspend and resume, perhaps in the other sample size
            stop(plugin);
            sampleSize = start(plugin, input);
            hitPossible = false;
            break;
        case 1: // the host restores a saved Bypass between blocks
            check(plugin.component->setState(TestHost::streamOf(
                      TestHost::wordsLE({1, input.ConsumeIntegral<int32>()}))) == kResultOk,
                  "a complete state loads");
            break;
        default:
            break;
        }
        const bool requested = input.ConsumeBool();
        if (requested)
            requestRimshot(plugin);
        // Now and then a sample size that no host should send.
        const int32 blockSize =
            input.ConsumeIntegralInRange(0, 15) == 0 ? input.ConsumeIntegral<int32>() : sampleSize;
        if (blockSize == kSample64)
            processBlock<double>(plugin, input, blockSize, requested, hitPossible);
        else
            processBlock<float>(plugin, input, blockSize, requested, hitPossible);
    }

    stop(plugin);
    plugin.component->terminate();
    return 0;
}
