// process with fuzzed blocks, as careless or hostile hosts shape them: bus and channel counts,
// missing arrays and buffers, in-place and crossed aliasing, silence flags, 0 to 8192 frames, any
// sample size, parameter changes with any IDs, counts and values (NaN and infinities included),
// rimshot requests (taken at once, or after a fuzzed wait on the processor's clock) and other
// messages, restored states and suspend/resume between blocks, at any sample rate; before them, a
// bus arrangement request of any counts, arrays and arrangements, and set-ups with any sample
// size and process mode.
//
// A refused arrangement leaves the buses as they were, and a refused set-up leaves the blocks in
// the sample size set up before. After every block: Bypass is what the last readable Bypass point
// made it, the result is the documented one, and the buffers hold what ProcessChecks.h allows,
// where only a request taken within 400 ms may add a hit.
#include "AwkwardValues.h"
#include "ByteInput.h"
#include "ClockedProcessor.h"
#include "FuzzCheck.h"
#include "FuzzClock.h"
#include "FuzzedArrangements.h"
#include "FuzzedMessage.h"
#include "FuzzedBuses.h"
#include "FuzzedParameterChanges.h"
#include "ProcessChecks.h"
#include "StateStreams.h"
#include "module/PluginIds.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <initializer_list>
#include <memory>
#include <type_traits>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;
using Fuzz::check;
using Fuzz::FuzzClock;

namespace
{

using Plugin = Fuzz::ClockedProcessor;

// One of the table's entries, or past its end any value of type Any.
template <typename Any, typename T, std::size_t N>
T pickOrAny(FuzzedDataProvider& input, const T (&table)[N])
{
    const std::size_t pick = input.ConsumeIntegralInRange<std::size_t>(0, N);
    if (pick < N)
        return table[pick];
    if constexpr (std::is_floating_point<Any>::value)
        return input.ConsumeFloatingPoint<Any>();
    else
        return input.ConsumeIntegral<Any>();
}

double fuzzedRate(FuzzedDataProvider& input)
{
    return pickOrAny<double>(input, Fuzz::kAwkwardRates);
}

std::uint64_t fuzzedDelay(FuzzedDataProvider& input)
{
    return pickOrAny<std::uint32_t>(input, Fuzz::kAwkwardDelays);
}

// Mostly one of the valid values, now and then any 32-bit value.
int32 mostlyOneOf(FuzzedDataProvider& input, std::initializer_list<int32> valid)
{
    if (input.ConsumeIntegralInRange(0, 7) == 0)
        return input.ConsumeIntegral<int32>();
    return valid.begin()[input.ConsumeIntegralInRange<std::size_t>(0, valid.size() - 1)];
}

// A few bytes of the input, for the helpers that read from the front.
std::vector<std::uint8_t> someBytes(FuzzedDataProvider& input, std::size_t most)
{
    return input.ConsumeBytes<std::uint8_t>(input.ConsumeIntegralInRange<std::size_t>(0, most));
}

void requestArrangements(Plugin& plugin, FuzzedDataProvider& input)
{
    const std::vector<std::uint8_t> bytes = someBytes(input, 24);
    Fuzz::ByteInput in(bytes);
    Fuzz::FuzzedArrangements request(in);
    const tresult result = plugin.audio->setBusArrangements(request.inputs(), request.inputCount,
                                                            request.outputs(), request.outputCount);
    check(result == (request.acceptable() ? kResultTrue : kResultFalse),
          "only mono or stereo both ways is taken");
    const SpeakerArrangement expected =
        request.acceptable() ? request.requested() : SpeakerArr::kStereo;
    for (BusDirection direction : {kInput, kOutput})
    {
        SpeakerArrangement arrangement = 0;
        check(plugin.audio->getBusArrangement(direction, 0, arrangement) == kResultTrue &&
                  arrangement == expected,
              "a refused arrangement leaves the buses as they were");
    }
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

// Sets up with a fuzzed sample size, process mode and rate, and starts processing; answers the
// sample size that the blocks use: the new one, or the one before if it was refused.
int32 start(Plugin& plugin, FuzzedDataProvider& input, int32 sampleSize)
{
    ProcessSetup setup{mostlyOneOf(input, {kRealtime, kPrefetch, kOffline}),
                       mostlyOneOf(input, {kSample32, kSample64}),
                       input.ConsumeIntegralInRange(0, 8192), fuzzedRate(input)};
    const bool known =
        setup.symbolicSampleSize == kSample32 || setup.symbolicSampleSize == kSample64;
    check(plugin.audio->setupProcessing(setup) == (known ? kResultOk : kResultFalse),
          "both sample sizes are set up, and no other");
    plugin.audio->getTailSamples(); // any rate gives a count, without undefined conversions
    check(plugin.audio->getLatencySamples() == 0, "no latency");
    check(plugin.component->setActive(true) == kResultOk, "the processor activates");
    plugin.audio->setProcessing(true);
    return known ? setup.symbolicSampleSize : sampleSize;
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

// A message of any shape; answers whether it was a rimshot request.
bool sendMessage(Plugin& plugin, FuzzedDataProvider& input)
{
    const std::vector<std::uint8_t> bytes = someBytes(input, 32);
    Fuzz::ByteInput in(bytes);
    Fuzz::FuzzedMessage message(in);
    check(message.allowsAnswer(plugin.connection->notify(message.get()), true),
          "notify answers as the message allows");
    return message.isRimshot();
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

// One block; `hitPossible` says whether a hit may be sounding, before and after it;
// `freshRequest`, whether the block takes a request made at most 400 ms before.
template <typename Sample>
void processBlock(Plugin& plugin, FuzzedDataProvider& input, int32 sampleSize, bool freshRequest,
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

    // Bypass stops a hit and uses up a request; otherwise a fresh request starts one, and a stale
    // one is dropped.
    hitPossible = !bypass && (hitPossible || freshRequest);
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
    FuzzClock::restart();
    Plugin plugin;
    check(plugin.component && plugin.audio && plugin.connection, "the processor's interfaces");
    check(plugin.component->initialize(&plugin.host) == kResultOk, "the processor initializes");
    requestArrangements(plugin, input);
    int32 sampleSize = start(plugin, input, kSample32);

    bool hitPossible = false;
    const int blocks = input.ConsumeIntegralInRange(1, 6);
    for (int block = 0; block < blocks && input.remaining_bytes() > 0; ++block)
    {
        switch (input.ConsumeIntegralInRange(0, 7))
        {
        case 0: // suspend and resume, perhaps in the other sample size
            stop(plugin);
            sampleSize = start(plugin, input, sampleSize);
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
        bool requested = false;
        const std::uint64_t requestedAt = FuzzClock::now();
        switch (input.ConsumeIntegralInRange(0, 3))
        {
        case 0:
            break;
        case 1:
            requested = sendMessage(plugin, input);
            break;
        case 2:
            requestRimshot(plugin);
            requested = true;
            break;
        default: // the request waits for the block
            requestRimshot(plugin);
            requested = true;
            FuzzClock::advance(fuzzedDelay(input));
            break;
        }
        const bool freshRequest = requested && Fuzz::playable(requestedAt, FuzzClock::now());
        // Now and then a sample size that no host should send.
        const int32 blockSize =
            input.ConsumeIntegralInRange(0, 15) == 0 ? input.ConsumeIntegral<int32>() : sampleSize;
        if (blockSize == kSample64)
            processBlock<double>(plugin, input, blockSize, freshRequest, hitPossible);
        else
            processBlock<float>(plugin, input, blockSize, freshRequest, hitPossible);
    }

    stop(plugin);
    plugin.component->terminate();
    return 0;
}
