// The stand-in AudioEffect's own logic: buses, arrangements and processing set-up.
#include "public.sdk/source/vst/vstaudioeffect.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{

class Effect : public AudioEffect
{
public:
    Effect()
    {
        addAudioInput(STR16("In"), SpeakerArr::kStereo);
        addAudioOutput(STR16("Out"), SpeakerArr::kStereo, kMain, 0);
        addEventInput(STR16("Events"), 4);
    }
    const ProcessSetup& setup() const { return processSetup; }
};

SpeakerArrangement arrangement(Effect& effect, BusDirection dir, int32 index)
{
    SpeakerArrangement arr = -1;
    EXPECT_EQ(effect.getBusArrangement(dir, index, arr), kResultTrue);
    return arr;
}

TEST(AudioEffect, AnswersTheProcessorInterfaces)
{
    IPtr<Effect> effect = owned(new Effect());
    for (const auto& iid : {IAudioProcessor::iid, IProcessContextRequirements::iid, IComponent::iid,
                            IConnectionPoint::iid, IPluginBase::iid})
    {
        FUnknown* obj = nullptr;
        ASSERT_EQ(effect->queryInterface(iid.toTUID(), reinterpret_cast<void**>(&obj)), kResultOk);
        obj->release();
    }
    EXPECT_TRUE(effect->isA(AudioEffect::getFClassID()));
    EXPECT_TRUE(effect->isTypeOf(Component::getFClassID()));
}

TEST(AudioEffect, AddsBusesWithTheirInfo)
{
    IPtr<Effect> effect = owned(new Effect());
    EXPECT_EQ(effect->getBusCount(kAudio, kInput), 1);
    EXPECT_EQ(effect->getBusCount(kAudio, kOutput), 1);
    EXPECT_EQ(effect->getBusCount(kEvent, kInput), 1);
    EXPECT_EQ(effect->getBusCount(kEvent, kOutput), 0);

    BusInfo info{};
    ASSERT_EQ(effect->getBusInfo(kAudio, kOutput, 0, info), kResultOk);
    EXPECT_EQ(info.channelCount, 2);
    EXPECT_EQ(info.busType, kMain);
    EXPECT_EQ(info.flags, 0u);
    ASSERT_EQ(effect->getBusInfo(kAudio, kInput, 0, info), kResultOk);
    EXPECT_EQ(info.flags, static_cast<uint32>(BusInfo::kDefaultActive));
    ASSERT_EQ(effect->getBusInfo(kEvent, kInput, 0, info), kResultOk);
    EXPECT_EQ(info.channelCount, 4);

    EXPECT_NE(effect->getAudioInput(0), nullptr);
    EXPECT_EQ(effect->getAudioInput(1), nullptr);
    EXPECT_EQ(effect->getAudioOutput(-1), nullptr);
    EXPECT_NE(effect->getEventInput(0), nullptr);
}

TEST(AudioEffect, AppliesArrangementsToExistingBusesOnly)
{
    IPtr<Effect> effect = owned(new Effect());
    SpeakerArrangement mono = SpeakerArr::kMono;
    SpeakerArrangement surround[2] = {SpeakerArr::k51, SpeakerArr::k51};

    EXPECT_EQ(effect->setBusArrangements(&mono, 1, &mono, 1), kResultTrue);
    EXPECT_EQ(arrangement(*effect, kInput, 0), SpeakerArr::kMono);
    EXPECT_EQ(arrangement(*effect, kOutput, 0), SpeakerArr::kMono);

    // More arrangements than buses: refused, nothing changes.
    EXPECT_EQ(effect->setBusArrangements(surround, 2, &mono, 1), kResultFalse);
    EXPECT_EQ(arrangement(*effect, kInput, 0), SpeakerArr::kMono);
    EXPECT_EQ(effect->setBusArrangements(surround, -1, &mono, 1), kInvalidArgument);

    // Fewer arrangements than buses: the buses given are changed.
    EXPECT_EQ(effect->setBusArrangements(surround, 1, nullptr, 0), kResultTrue);
    EXPECT_EQ(arrangement(*effect, kInput, 0), SpeakerArr::k51);
    EXPECT_EQ(arrangement(*effect, kOutput, 0), SpeakerArr::kMono);

    SpeakerArrangement arr = 0;
    EXPECT_EQ(effect->getBusArrangement(kOutput, 1, arr), kInvalidArgument);
    EXPECT_EQ(effect->getBusArrangement(kInput, -1, arr), kInvalidArgument);
}

TEST(AudioEffect, SetupKeepsRateModeAndBlockEvenWhenTheSampleSizeIsRefused)
{
    IPtr<Effect> effect = owned(new Effect());
    EXPECT_EQ(effect->setup().sampleRate, 44100.0);
    EXPECT_EQ(effect->setup().symbolicSampleSize, kSample32);

    ProcessSetup accepted{kOffline, kSample32, 256, 48000.0};
    EXPECT_EQ(effect->setupProcessing(accepted), kResultOk);

    ProcessSetup refused{kPrefetch, kSample64, 512, 96000.0};
    EXPECT_EQ(effect->setupProcessing(refused), kResultFalse);
    EXPECT_EQ(effect->setup().sampleRate, 96000.0);
    EXPECT_EQ(effect->setup().maxSamplesPerBlock, 512);
    EXPECT_EQ(effect->setup().processMode, kPrefetch);
    EXPECT_EQ(effect->setup().symbolicSampleSize, kSample32);
}

TEST(AudioEffect, DefaultProcessorAnswers)
{
    IPtr<Effect> effect = owned(new Effect());
    EXPECT_EQ(effect->canProcessSampleSize(kSample32), kResultTrue);
    EXPECT_EQ(effect->canProcessSampleSize(kSample64), kResultFalse);
    EXPECT_EQ(effect->getLatencySamples(), 0u);
    EXPECT_EQ(effect->getTailSamples(), kNoTail);
    EXPECT_EQ(effect->setProcessing(true), kNotImplemented);
    ProcessData data;
    EXPECT_EQ(effect->process(data), kNotImplemented);
    EXPECT_EQ(effect->getProcessContextRequirements(), 0u);
}

} // namespace
