// The processor driven by a host's calls in any order: initialize and terminate, bus
// arrangements, set-ups with any sample size, process mode and rate, activation, processing,
// state, messages of every shape, and blocks of silent input before, during and after all of
// them, on a clock that moves only when the input says. A model of what the calls so far allow
// gives each call's answer, the arrangement and Bypass; the tail is infinite; every block's
// samples must be exactly the hits that the requests and their ages call for (ExpectedVoice).
//
// Input: up to 64 steps, each an opcode byte (mod 16) followed by its operands:
//   0 initialize (byte, bit 0: with a host context), 1 terminate,
//   2 setBusArrangements (as FuzzedArrangements reads them),
//   3 setupProcessing: process mode and sample size (a byte each: mod 8 below 3 a valid value
//     (32-bit, 64-bit, 32-bit for the size), else a word), the block size (word), the rate (as
//     awkwardRate reads it),
//   4 setActive, 5 setProcessing (byte, bit 0: true), 6 notify (a message as FuzzedMessage reads
//   it), 7 and 11 process: frames (byte, times 2), sample size (byte: mod 8 below 6 the set-up's,
//   else a word), Bypass (byte: odd, a point whose value awkwardValue reads),
//   8 state calls (byte mod 3: setState or getState with no stream, setState with version 1 and
//   the next word), 9 canProcessSampleSize (word), 10 getLatencySamples, 12 to 15 the clock
//   moves on (as awkwardDelay reads the milliseconds)
#include "AudioBlock.h"
#include "AwkwardValues.h"
#include "ByteInput.h"
#include "ClockedProcessor.h"
#include "ExpectedVoice.h"
#include "FuzzCheck.h"
#include "FuzzClock.h"
#include "FuzzedArrangements.h"
#include "FuzzedMessage.h"
#include "ParameterChanges.h"
#include "StateStreams.h"
#include "module/PluginIds.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;
using Fuzz::check;
using Fuzz::FuzzClock;

namespace
{

constexpr int kMostSteps = 64;

// What the calls so far allow the processor to be.
struct Expected
{
    bool initialized = false; // the buses exist
    SpeakerArrangement arrangement = SpeakerArr::kStereo;
    int32 sampleSize = kSample32; // of the last accepted set-up
    bool bypass = false;
    Fuzz::ExpectedVoice voice;
};

struct Session : Fuzz::ClockedProcessor
{
    Session(const std::uint8_t* data, std::size_t size) : in(data, size) {}

    Fuzz::ByteInput in;
    Expected expected;
};

int32 fuzzedWordOr(Fuzz::ByteInput& in, int below, const int32 (&valid)[3])
{
    const int pick = in.byte() % 8;
    return pick < below ? valid[pick % 3] : in.word();
}

// The rate the voice keeps time with: the host's, unless that is unusable.
double voiceRate(double hostRate)
{
    return std::isfinite(hostRate) && hostRate > 1000.0 ? hostRate : 44100.0;
}

void initialize(Session& s)
{
    const bool withContext = (s.in.byte() & 1) != 0;
    const tresult result = s.component->initialize(withContext ? &s.host : nullptr);
    check(result == (s.expected.initialized ? kResultFalse : kResultOk),
          "initialize is refused while the buses exist");
    if (result != kResultOk)
        return;
    s.expected.initialized = true;
    s.expected.arrangement = SpeakerArr::kStereo;
}

void terminate(Session& s)
{
    check(s.component->terminate() == kResultOk, "terminate succeeds");
    s.expected.initialized = false;
}

void arrangements(Session& s)
{
    Fuzz::FuzzedArrangements request(s.in);
    const tresult result = s.audio->setBusArrangements(request.inputs(), request.inputCount,
                                                       request.outputs(), request.outputCount);
    const bool taken = request.acceptable() && s.expected.initialized;
    check(result == (taken ? kResultTrue : kResultFalse),
          "only mono or stereo both ways is taken, and only by a processor with buses");
    if (taken)
        s.expected.arrangement = request.requested();
}

void setup(Session& s)
{
    ProcessSetup setup{};
    setup.processMode = fuzzedWordOr(s.in, 3, {kRealtime, kPrefetch, kOffline});
    setup.symbolicSampleSize = fuzzedWordOr(s.in, 3, {kSample32, kSample64, kSample32});
    setup.maxSamplesPerBlock = s.in.word();
    setup.sampleRate = Fuzz::awkwardRate(s.in);
    const tresult result = s.audio->setupProcessing(setup);
    const bool known =
        setup.symbolicSampleSize == kSample32 || setup.symbolicSampleSize == kSample64;
    check(result == (known ? kResultOk : kResultFalse), "only a known sample size is set up");
    // Even a refused set-up stops the voice and gives it the rate. Only the sample size stays.
    s.expected.voice.setUp(voiceRate(setup.sampleRate));
    if (known)
        s.expected.sampleSize = setup.symbolicSampleSize;
}

void activation(Session& s)
{
    check(s.component->setActive(s.in.byte() & 1) == kResultOk, "setActive succeeds");
    s.expected.voice.stopAndForget();
}

void processing(Session& s)
{
    const bool state = (s.in.byte() & 1) != 0;
    check(s.audio->setProcessing(state) == kNotImplemented,
          "setProcessing answers as the SDK's base does");
    // A click while the host does not process belongs to no block.
    if (!state)
        s.expected.voice.dropRequest();
}

void message(Session& s)
{
    Fuzz::FuzzedMessage message(s.in);
    const tresult result = s.connection->notify(message.get());
    check(message.allowsAnswer(result, true), "notify answers as the message allows");
    if (message.isRimshot())
        s.expected.voice.request(FuzzClock::now());
}

// A block of silent input on the arranged channels; its outputs start as a NaN marker.
template <typename Sample> void processBlock(Session& s, int32 frames, int32 sampleSize)
{
    const int channels = s.expected.arrangement == SpeakerArr::kMono ? 1 : 2;
    TestHost::AudioBlock<Sample> block(channels, channels, frames);
    block.fillOutputs(std::numeric_limits<Sample>::quiet_NaN());
    block.data.symbolicSampleSize = sampleSize;

    TestHost::ParameterChanges changes;
    bool bypass = s.expected.bypass;
    if (s.in.byte() & 1)
    {
        const double value = Fuzz::awkwardValue(s.in);
        changes.queue(Jestomat::kBypassTag).point(0, value);
        block.data.inputParameterChanges = &changes;
        bypass = value >= 0.5;
    }

    const tresult result = s.audio->process(block.data);
    const bool known = sampleSize == kSample32 || sampleSize == kSample64;
    check(result == (frames > 0 && !known ? kResultFalse : kResultOk),
          "process refuses only audio in an unknown sample size");
    s.expected.bypass = bypass;
    // Even a block without audio takes the waiting request.
    s.expected.voice.beginBlock(bypass, FuzzClock::now());
    if (frames == 0 || !known)
        return;

    const std::vector<Sample> first = block.outputCopy(0);
    for (int c = 1; c < channels; ++c)
        check(block.outputCopy(c) == first, "every channel carries the same");
    using Verdict = Fuzz::ExpectedVoice::Verdict;
    const Verdict verdict = s.expected.voice.render(first);
    check(verdict != Verdict::FreshRequestUnplayed,
          "a request that a block takes within 400 ms plays, unless Bypass is on");
    check(verdict != Verdict::UnaskedHit, "no hit without a fresh request, none from a stale, "
                                          "dropped or used-up one, never one request twice");
    check(verdict == Verdict::AsExpected,
          "a hit runs on until Bypass, an activation change or a set-up stops it");
}

void process(Session& s)
{
    const int32 frames = 2 * s.in.byte();
    const int32 sampleSize = s.in.byte() % 8 < 6 ? s.expected.sampleSize : s.in.word();
    if (sampleSize == kSample64)
        processBlock<double>(s, frames, sampleSize);
    else
        processBlock<float>(s, frames, sampleSize);
}

void stateCalls(Session& s)
{
    switch (s.in.byte() % 3)
    {
    case 0:
        check(s.component->setState(nullptr) == kInvalidArgument, "setState needs a stream");
        break;
    case 1:
        check(s.component->getState(nullptr) == kInvalidArgument, "getState needs a stream");
        break;
    default:
    {
        const std::int32_t word = s.in.word();
        check(s.component->setState(TestHost::streamOf(TestHost::wordsLE({1, word}))) == kResultOk,
              "a complete state loads");
        s.expected.bypass = word != 0;
        break;
    }
    }
}

void sampleSizeQuery(Session& s)
{
    const int32 size = s.in.word();
    check(s.audio->canProcessSampleSize(size) ==
              (size == kSample32 || size == kSample64 ? kResultTrue : kResultFalse),
          "32-bit and 64-bit samples only");
}

void latency(Session& s)
{
    check(s.audio->getLatencySamples() == 0, "no latency");
}

void timePasses(Session& s)
{
    FuzzClock::advance(Fuzz::awkwardDelay(s.in));
}

// What holds after every step.
void checkProcessor(Session& s)
{
    auto stream = owned(new MemoryStream());
    check(s.component->getState(stream) == kResultOk, "getState succeeds");
    check(TestHost::bytesOf(*stream) == TestHost::wordsLE({1, s.expected.bypass ? 1 : 0}),
          "getState writes the Bypass that the calls set");
    check(s.audio->getTailSamples() == kInfiniteTail,
          "the tail is infinite: a click may start a hit at any moment");

    for (BusDirection direction : {kInput, kOutput})
    {
        SpeakerArrangement arrangement = 0;
        const tresult result = s.audio->getBusArrangement(direction, 0, arrangement);
        if (!s.expected.initialized)
        {
            check(result == kInvalidArgument, "no bus before initialize or after terminate");
            continue;
        }
        check(result == kResultTrue && arrangement == s.expected.arrangement,
              "both buses have the arrangement last taken");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzClock::restart();
    Session s(data, size);
    check(s.component && s.audio && s.connection, "the processor's interfaces");

    using Step = void (*)(Session&);
    static const Step kSteps[] = {initialize, terminate,       arrangements, setup,
                                  activation, processing,      message,      process,
                                  stateCalls, sampleSizeQuery, latency,      process,
                                  timePasses, timePasses,      timePasses,   timePasses};
    constexpr int kStepCount = sizeof kSteps / sizeof kSteps[0];
    for (int step = 0; step < kMostSteps && !s.in.done(); ++step)
    {
        kSteps[s.in.byte() % kStepCount](s);
        checkProcessor(s);
    }

    s.component->setActive(false);
    s.component->terminate();
    return 0;
}
