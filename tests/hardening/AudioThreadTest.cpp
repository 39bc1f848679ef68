// process called from a thread other than the one that set the instance up, in blocks of many
// sizes within one activation: single frames, the set-up maximum, and more than it. Expected: the
// signal passes bit for bit, and a hit is the same sample for sample however it is cut into
// blocks.
#include "AudioBlock.h"
#include "BundleFixture.h"

#include <gtest/gtest.h>

#include <iterator>
#include <thread>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Conformance;

namespace
{

constexpr double kRate = 48000.0;
constexpr int kMaxBlock = 256;
// 0.82 s at 48 kHz, and some silence after it.
constexpr int kHitFrames = 39360;
constexpr int kRenderedFrames = kHitFrames + 2000;
// One frame, the maximum, one more, and far more, mixed.
const int kSizes[] = {1, kMaxBlock, kMaxBlock + 1, 1, 4096, 3, 1000, kMaxBlock - 1, 8192};

template <typename Sample> constexpr int32 sampleSizeOf()
{
    return sizeof(Sample) == 4 ? kSample32 : kSample64;
}

// What the audio thread saw; checked on the test's own thread once it has finished.
template <typename Sample> struct AudioThreadRun
{
    std::vector<Sample> hit; // left channel while the hit played on silence
    int failedCalls = 0;
    int channelsApart = 0;     // hit samples where left and right differ
    int passThroughBroken = 0; // blocks after the hit whose output was not the input
};

template <typename Sample>
void runAudioThread(IAudioProcessor& processor, AudioThreadRun<Sample>& run)
{
    TestHost::AudioBlock<Sample> block(2, 2, 8192);
    for (std::size_t i = 0; run.hit.size() < static_cast<std::size_t>(kRenderedFrames); ++i)
    {
        block.setFrames(kSizes[i % std::size(kSizes)]);
        if (processor.process(block.data) != kResultOk)
            ++run.failedCalls;
        const auto left = block.outputCopy(0);
        run.channelsApart += left != block.outputCopy(1);
        run.hit.insert(run.hit.end(), left.begin(), left.end());
    }
    run.hit.resize(kRenderedFrames);

    for (std::size_t i = 0; i < std::size(kSizes); ++i)
    {
        block.setFrames(kSizes[i]);
        block.fillInputs(static_cast<std::uint32_t>(i + 1));
        block.fillOutputs(Sample(7));
        if (processor.process(block.data) != kResultOk)
            ++run.failedCalls;
        run.passThroughBroken +=
            block.outputCopy(0) != block.inputCopy(0) || block.outputCopy(1) != block.inputCopy(1);
    }
}

// The same hit from a fresh instance in one block far larger than its set-up maximum.
template <typename Sample> std::vector<Sample> hitInOneBlock(TestHost::PluginInstance& instance)
{
    EXPECT_EQ(instance.start(kRate, kMaxBlock, sampleSizeOf<Sample>()), kResultOk);
    sendRimshot(instance);
    TestHost::AudioBlock<Sample> block(2, 2, kRenderedFrames);
    EXPECT_EQ(instance.processor->process(block.data), kResultOk);
    instance.stop();
    return block.outputCopy(0);
}

template <typename Sample> class AudioThread : public BundleFixture
{
};
using SampleTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(AudioThread, SampleTypes);

TYPED_TEST(AudioThread, ProcessesOnAnotherThreadInBlocksOfAnySize)
{
    using Sample = TypeParam;
    auto instance = this->makeInstance();
    auto reference = this->makeInstance();
    ASSERT_TRUE(instance && reference);
    const std::vector<Sample> expected = hitInOneBlock<Sample>(*reference);

    // Set up, activated and asked for a hit on this thread; processed on another.
    ASSERT_EQ(instance->start(kRate, kMaxBlock, sampleSizeOf<Sample>()), kResultOk);
    sendRimshot(*instance);
    AudioThreadRun<Sample> run;
    std::thread audio([&] { runAudioThread(*instance->processor, run); });
    audio.join();
    instance->stop();

    EXPECT_EQ(run.failedCalls, 0);
    EXPECT_EQ(run.channelsApart, 0);
    EXPECT_EQ(run.passThroughBroken, 0) << "the signal after the hit must pass bit for bit";
    EXPECT_TRUE(run.hit == expected) << "the hit must not depend on how blocks cut it";

    // The comparison means something only if there is a whole hit to compare.
    int lastSound = -1;
    for (int i = 0; i < kRenderedFrames; ++i)
        if (expected[static_cast<std::size_t>(i)] != Sample(0))
            lastSound = i;
    EXPECT_GT(lastSound, kHitFrames - 100);
    EXPECT_LE(lastSound, kHitFrames);
}

} // namespace
