// Whole host sessions through the built bundle: create, connect, set up, process with Bypass
// automation and a rimshot, save, tear down, and restore into a second instance.
#include "AudioBlock.h"
#include "BundleSuite.h"
#include "ParameterChanges.h"
#include "PluginInstance.h"
#include "PluginModule.h"
#include "module/PluginIds.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{

enum class Blocks
{
    Fixed,    // 512 frames every block
    Variable, // 1 to 4096 frames, changing every block
};

struct SessionCase
{
    const char* name;
    int channels;
    int32 sampleSize;
    Blocks blocks;
};

void PrintTo(const SessionCase& c, std::ostream* os)
{
    *os << c.name;
}

class HostSession : public TestBundle::BundleSuite,
                    public ::testing::WithParamInterface<SessionCase>
{
protected:
    // Sends "Rimshot" to the processor the way the controller's connection does.
    static void sendRimshot(TestHost::PluginInstance& instance)
    {
        EXPECT_EQ(instance.sendToProcessor("Rimshot"), kResultOk);
    }
};

int frameCount(Blocks blocks, int index)
{
    if (blocks == Blocks::Fixed)
        return 512;
    static const int sizes[] = {1, 4096, 17, 256, 3000, 64, 2, 1024, 511, 4095};
    return sizes[index % 10];
}

// Processes one block with `changes`; true if the output carries more than the input (a hit).
template <typename Sample>
bool processBlock(IAudioProcessor& processor, TestHost::AudioBlock<Sample>& block, int frames,
                  uint32_t seed, IParameterChanges* changes)
{
    block.setFrames(frames);
    block.fillInputs(seed);
    block.fillOutputs(Sample(7));
    block.data.inputParameterChanges = changes;
    EXPECT_EQ(processor.process(block.data), kResultOk);
    bool hit = false;
    for (int c = 0; c < block.inputBus.numChannels; ++c)
    {
        const auto in = block.inputCopy(c);
        const auto out = block.outputCopy(c);
        if (in != out)
            hit = true;
    }
    return hit;
}

template <typename Sample>
void runSession(TestHost::PluginInstance& instance, const SessionCase& c,
                void (*rimshot)(TestHost::PluginInstance&))
{
    if (c.channels == 1)
    {
        SpeakerArrangement mono = SpeakerArr::kMono;
        ASSERT_EQ(instance.processor->setBusArrangements(&mono, 1, &mono, 1), kResultTrue);
    }
    ASSERT_TRUE(instance.syncComponentState());
    ASSERT_EQ(instance.start(48000.0, 4096, c.sampleSize), kResultOk);

    TestHost::AudioBlock<Sample> block(c.channels, c.channels, 4096);
    TestHost::ParameterChanges changes;
    int index = 0;
    auto next = [&](IParameterChanges* withChanges)
    {
        const int frames = frameCount(c.blocks, index);
        return processBlock(*instance.processor, block, frames, 1000u + index++, withChanges);
    };

    // Plain pass-through, bit for bit.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(next(nullptr)) << "block " << index;

    // A rimshot is added to the output until it ends (0.82 s at 48 kHz = 39360 frames).
    rimshot(instance);
    EXPECT_TRUE(next(nullptr));
    int frames = 0;
    for (int guard = 0; guard < 200 && frames < 40000; ++guard)
    {
        frames += frameCount(c.blocks, index);
        next(nullptr);
    }
    EXPECT_FALSE(next(nullptr)) << "the hit ended";

    // Bypass switched on by automation: the signal still passes, a rimshot plays nothing.
    changes.queue(Jestomat::kBypassTag).point(0, 0.0).point(frameCount(c.blocks, index) - 1, 1.0);
    EXPECT_FALSE(next(&changes));
    changes.clear();
    rimshot(instance);
    EXPECT_FALSE(next(nullptr));
    EXPECT_FALSE(next(nullptr));
    instance.stop();
}

TEST_P(HostSession, ProcessesSavesAndRestoresIntoASecondInstance)
{
    const SessionCase& c = GetParam();
    TestHost::Bytes processorState, controllerState;
    {
        auto instance = makeInstance();
        ASSERT_TRUE(instance);
        if (c.sampleSize == kSample64)
            runSession<double>(*instance, c, sendRimshot);
        else
            runSession<float>(*instance, c, sendRimshot);

        // The controller learns Bypass from the processor's state, as a host hands it over.
        processorState = instance->saveProcessorState();
        EXPECT_EQ(processorState, TestHost::wordsLE({1, 1}));
        ASSERT_TRUE(instance->syncComponentState());
        EXPECT_EQ(instance->controller->getParamNormalized(Jestomat::kBypassTag), 1.0);
        controllerState = instance->saveControllerState();
        ASSERT_EQ(controllerState.size(), 24u);
    } // torn down in the host's order

    auto second = makeInstance();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->saveProcessorState(), TestHost::wordsLE({1, 0}));
    EXPECT_EQ(second->loadProcessorState(processorState), kResultOk);
    EXPECT_EQ(second->controller->setComponentState(TestHost::streamOf(processorState)), kResultOk);
    EXPECT_EQ(second->loadControllerState(controllerState), kResultOk);

    EXPECT_EQ(second->saveProcessorState(), processorState);
    EXPECT_EQ(second->saveControllerState(), controllerState);
    EXPECT_EQ(second->controller->getParamNormalized(Jestomat::kBypassTag), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, HostSession,
    ::testing::Values(SessionCase{"Stereo32", 2, kSample32, Blocks::Fixed},
                      SessionCase{"Mono32", 1, kSample32, Blocks::Fixed},
                      SessionCase{"Stereo64", 2, kSample64, Blocks::Fixed},
                      SessionCase{"Mono64Variable", 1, kSample64, Blocks::Variable},
                      SessionCase{"Stereo32Variable", 2, kSample32, Blocks::Variable}),
    [](const ::testing::TestParamInfo<SessionCase>& info) { return info.param.name; });

// Hosts send "flush" calls: no audio buffers, no samples, only parameter changes.
TEST_F(HostSession, FlushCallsStillApplyBypass)
{
    auto instance = makeInstance();
    ASSERT_TRUE(instance);
    ASSERT_EQ(instance->start(44100.0, 512, kSample32), kResultOk);

    for (const double value : {1.0, 0.0, 0.5, 0.49})
    {
        TestHost::ParameterChanges changes;
        changes.queue(Jestomat::kBypassTag).point(0, value);
        ProcessData flush;
        flush.symbolicSampleSize = kSample32;
        flush.numSamples = 0;
        flush.numInputs = 0;
        flush.numOutputs = 0;
        flush.inputParameterChanges = &changes;
        EXPECT_EQ(instance->processor->process(flush), kResultOk);
        const int32 expected = value >= 0.5 ? 1 : 0;
        EXPECT_EQ(instance->saveProcessorState(), TestHost::wordsLE({1, expected})) << value;
    }
}

} // namespace
