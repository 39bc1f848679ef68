// The processor as the host sees it outside the audio callback: identity, buses, accepted
// formats, latency and tail, and processing set-up.
#include "ProcessorHarness.h"
#include "ReferenceHit.h"
#include "module/PluginIds.h"
#include "processor/Processor.h"

#include "base/source/fstring.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace ProcessorTests;

TEST(ProcessorComponent, AnswersTheHostInterfacesAndNamesItsController)
{
    IPtr<FUnknown> processor = owned(Jestomat::Processor::createInstance(nullptr));
    ASSERT_TRUE(processor);
    for (const auto& iid : {IComponent::iid, IAudioProcessor::iid, IConnectionPoint::iid,
                            IProcessContextRequirements::iid, IPluginBase::iid})
    {
        FUnknown* obj = nullptr;
        ASSERT_EQ(processor->queryInterface(iid.toTUID(), reinterpret_cast<void**>(&obj)),
                  kResultOk);
        obj->release();
    }

    FUnknownPtr<IComponent> component(processor);
    TUID controller = {};
    ASSERT_EQ(component->getControllerClassId(controller), kResultOk);
    EXPECT_EQ(FUID::fromTUID(controller), Jestomat::kControllerClassId);
    FUnknownPtr<IProcessContextRequirements> requirements(processor);
    EXPECT_EQ(requirements->getProcessContextRequirements(), 0u);
}

TEST(ProcessorComponent, InitializeAddsOneStereoMainBusEachWay)
{
    ProcessorHarness harness(44100.0, kSample32, false);
    IComponent& component = harness.component();
    EXPECT_EQ(component.getBusCount(kAudio, kInput), 1);
    EXPECT_EQ(component.getBusCount(kAudio, kOutput), 1);
    EXPECT_EQ(component.getBusCount(kEvent, kInput), 0);
    EXPECT_EQ(component.getBusCount(kEvent, kOutput), 0);

    for (BusDirection direction : {kInput, kOutput})
    {
        BusInfo info{};
        ASSERT_EQ(component.getBusInfo(kAudio, direction, 0, info), kResultOk);
        EXPECT_EQ(String(info.name), String(direction == kInput ? "Input" : "Output"));
        EXPECT_EQ(info.channelCount, 2);
        EXPECT_EQ(info.busType, kMain);
        EXPECT_EQ(info.flags, static_cast<uint32>(BusInfo::kDefaultActive));
    }

    // A second initialize is refused by the base and must not add buses.
    EXPECT_EQ(component.initialize(nullptr), kResultFalse);
    EXPECT_EQ(component.getBusCount(kAudio, kInput), 1);
    EXPECT_EQ(component.getBusCount(kAudio, kOutput), 1);
}

// The base refuses a second initialize only when the first one had a host context; the
// processor must refuse it whatever the contexts, and keep its one pair of buses.
TEST(ProcessorComponent, ASecondInitializeIsRefusedWhateverTheContexts)
{
    struct Order
    {
        const char* name;
        bool firstWithContext;
        bool secondWithContext;
    };
    const Order orders[] = {{"no context, then a host's", false, true},
                            {"a host's, then no context", true, false},
                            {"no context twice", false, false}};
    for (const Order& order : orders)
    {
        SCOPED_TRACE(order.name);
        HostApplication host;
        IPtr<FUnknown> processor = owned(Jestomat::Processor::createInstance(nullptr));
        FUnknownPtr<IComponent> component(processor);
        ASSERT_TRUE(component);
        ASSERT_EQ(component->initialize(order.firstWithContext ? &host : nullptr), kResultOk);
        EXPECT_EQ(component->initialize(order.secondWithContext ? &host : nullptr), kResultFalse);
        EXPECT_EQ(component->getBusCount(kAudio, kInput), 1);
        EXPECT_EQ(component->getBusCount(kAudio, kOutput), 1);

        // After terminate it may be initialised again, once.
        EXPECT_EQ(component->terminate(), kResultOk);
        EXPECT_EQ(component->getBusCount(kAudio, kInput), 0);
        ASSERT_EQ(component->initialize(order.secondWithContext ? &host : nullptr), kResultOk);
        EXPECT_EQ(component->initialize(order.firstWithContext ? &host : nullptr), kResultFalse);
        EXPECT_EQ(component->getBusCount(kAudio, kInput), 1);
        EXPECT_EQ(component->getBusCount(kAudio, kOutput), 1);
        component->terminate();
    }
}

TEST(ProcessorComponent, AcceptsStereoOrMonoOnBothSidesOnly)
{
    constexpr SpeakerArrangement kStereo = SpeakerArr::kStereo;
    constexpr SpeakerArrangement kMono = SpeakerArr::kMono;
    struct Case
    {
        const char* name;
        std::vector<SpeakerArrangement> inputs, outputs;
        bool nullInputs;
        tresult expected;
    };
    const Case cases[] = {
        {"stereo to stereo", {kStereo}, {kStereo}, false, kResultTrue},
        {"mono to mono", {kMono}, {kMono}, false, kResultTrue},
        {"stereo to mono", {kStereo}, {kMono}, false, kResultFalse},
        {"mono to stereo", {kMono}, {kStereo}, false, kResultFalse},
        {"5.1 to 5.1", {SpeakerArr::k51}, {SpeakerArr::k51}, false, kResultFalse},
        {"two inputs", {kStereo, kStereo}, {kStereo}, false, kResultFalse},
        {"no output", {kStereo}, {}, false, kResultFalse},
        {"no input", {}, {kStereo}, false, kResultFalse},
        {"input array missing", {kStereo}, {kStereo}, true, kResultFalse},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        ProcessorHarness harness(44100.0, kSample32, false);
        IAudioProcessor& audio = harness.audio();
        // Start from mono so that both a refused stereo request and an accepted one show.
        SpeakerArrangement mono = kMono;
        ASSERT_EQ(audio.setBusArrangements(&mono, 1, &mono, 1), kResultTrue);

        std::vector<SpeakerArrangement> inputs = test.inputs, outputs = test.outputs;
        EXPECT_EQ(audio.setBusArrangements(test.nullInputs ? nullptr : inputs.data(),
                                           static_cast<int32>(inputs.size()), outputs.data(),
                                           static_cast<int32>(outputs.size())),
                  test.expected);

        const SpeakerArrangement expected = test.expected == kResultTrue ? test.inputs[0] : kMono;
        for (BusDirection direction : {kInput, kOutput})
        {
            SpeakerArrangement arrangement = -1;
            ASSERT_EQ(audio.getBusArrangement(direction, 0, arrangement), kResultTrue);
            EXPECT_EQ(arrangement, expected) << (direction == kInput ? "input" : "output");
        }
    }
}

TEST(ProcessorComponent, Processes32And64BitSamplesOnly)
{
    ProcessorHarness harness(44100.0, kSample32, false);
    const std::pair<int32, tresult> cases[] = {
        {kSample32, kResultTrue}, {kSample64, kResultTrue}, {2, kResultFalse}, {-1, kResultFalse}};
    for (const auto& [size, expected] : cases)
        EXPECT_EQ(harness.audio().canProcessSampleSize(size), expected) << "size " << size;
}

TEST(ProcessorComponent, HasNoLatencyAndAnInfiniteTailAtAnyRate)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case
    {
        double hostRate;
        double voiceRate; // the voice needs a usable rate even when the host gives none
    };
    const Case cases[] = {
        {44100.0, 44100.0}, {48000.0, 48000.0},  {96000.0, 96000.0}, {1000.0, 44100.0},
        {1000.5, 1000.5},   {500.0, 44100.0},    {0.0, 44100.0},     {-48000.0, 44100.0},
        {nan, 44100.0},     {infinity, 44100.0},
    };

    {
        ProcessorHarness harness(44100.0, kSample64, false);
        EXPECT_EQ(harness.audio().getLatencySamples(), 0u);
    }
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.hostRate << " Hz");
        ProcessorHarness harness(test.hostRate, kSample64);
        // A click may start a hit at any moment: hosts must not stop processing on silence.
        EXPECT_EQ(harness.audio().getTailSamples(), kInfiniteTail);
        // The rate the voice runs at shows in the phase step of a hit's first sample.
        ASSERT_EQ(harness.requestRimshot(), kResultOk);
        EXPECT_EQ(playSilentBlock(harness, 4)[0], referenceFirstSample(test.voiceRate));
    }
}

TEST(ProcessorComponent, TailBeforeAnySetUpIsInfiniteToo)
{
    IPtr<FUnknown> processor = owned(Jestomat::Processor::createInstance(nullptr));
    FUnknownPtr<IAudioProcessor> audio(processor);
    EXPECT_EQ(audio->getTailSamples(), kInfiniteTail);
}

TEST(ProcessorComponent, RefusedSampleSizeStillAppliesRateAndStop)
{
    ProcessorHarness harness(44100.0, kSample64);
    ASSERT_EQ(harness.requestRimshot(), kResultOk);
    ASSERT_NE(playSilentBlock(harness, 64), std::vector<double>(64, 0.0));

    EXPECT_EQ(harness.setup(48000.0, 2), kResultFalse);
    EXPECT_EQ(harness.audio().getTailSamples(), kInfiniteTail);
    EXPECT_EQ(playSilentBlock(harness, 64), std::vector<double>(64, 0.0)) << "hit stopped";
    ASSERT_EQ(harness.requestRimshot(), kResultOk);
    EXPECT_EQ(playSilentBlock(harness, 4)[0], referenceFirstSample(48000.0));
}
