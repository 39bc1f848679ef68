// The audio path through IAudioProcessor::process: pass-through, the added hit, silence flags
// and hosts that leave buffers out.
#include "ProcessorHarness.h"
#include "ReferenceHit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace ProcessorTests;
using TestHost::AudioBlock;

namespace
{

template <typename Sample> constexpr int32 sampleSizeOf()
{
    return sizeof(Sample) == 4 ? kSample32 : kSample64;
}

// Equality of the bits, so that -0.0 and +0.0 count as different.
template <typename Sample>
testing::AssertionResult sameBits(const std::vector<Sample>& expected, const Sample* actual)
{
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        if (std::memcmp(&expected[i], &actual[i], sizeof(Sample)) != 0)
            return testing::AssertionFailure()
                   << "sample " << i << ": expected " << expected[i] << ", got " << actual[i];
    }
    return testing::AssertionSuccess();
}

// What an output sample holds while the hit sounds: the 32-bit path rounds the voice's value
// to float and adds in single precision, the 64-bit path adds the full double.
template <typename Sample> Sample plusHit(Sample input, double hit)
{
    return input + static_cast<Sample>(hit);
}

template <typename Sample>
std::vector<Sample> plusHit(std::vector<Sample> input, const std::vector<double>& hit)
{
    for (std::size_t i = 0; i < input.size(); ++i)
        input[i] = plusHit(input[i], hit[i]);
    return input;
}

template <typename Sample> std::vector<Sample> zeros(int frames)
{
    return std::vector<Sample>(static_cast<std::size_t>(frames), Sample(0));
}

const std::vector<double>& hitAt44k()
{
    static const std::vector<double> hit = referenceHit(kTimings[0]);
    return hit;
}

template <typename Sample> class ProcessorAudio : public testing::Test
{
};
using SampleTypes = testing::Types<float, double>;
TYPED_TEST_SUITE(ProcessorAudio, SampleTypes);

} // namespace

TYPED_TEST(ProcessorAudio, PassesInputThroughBitExactEvenWhenBypassed)
{
    using Sample = TypeParam;
    for (int channels : {1, 2})
        for (bool inPlace : {false, true})
            for (bool bypass : {false, true})
            {
                SCOPED_TRACE(testing::Message() << channels << " channel(s), in place " << inPlace
                                                << ", bypass " << bypass);
                ProcessorHarness harness(44100.0, sampleSizeOf<Sample>());
                SpeakerArrangement arrangement =
                    channels == 1 ? SpeakerArr::kMono : SpeakerArr::kStereo;
                ASSERT_EQ(harness.audio().setBusArrangements(&arrangement, 1, &arrangement, 1),
                          kResultTrue);

                AudioBlock<Sample> block(channels, channels, 300);
                if (inPlace)
                    block.makeInPlace();
                TestHost::ParameterChanges changes;
                addBypassPoint(changes, bypass);
                block.data.inputParameterChanges = &changes;
                for (std::uint32_t seed : {11u, 12u})
                {
                    block.fillInputs(seed);
                    block.fillOutputs(Sample(7));
                    block.outputBus.silenceFlags = ~std::uint64_t{0};
                    std::vector<std::vector<Sample>> inputs;
                    for (int c = 0; c < channels; ++c)
                        inputs.push_back(block.inputCopy(c));

                    ASSERT_EQ(harness.audio().process(block.data), kResultOk);
                    for (int c = 0; c < channels; ++c)
                        EXPECT_TRUE(sameBits(inputs[c], block.output(c))) << "channel " << c;
                    EXPECT_EQ(block.outputBus.silenceFlags, 0u);
                }
            }
}

TYPED_TEST(ProcessorAudio, AddsTheHitToEveryChannelUntilItEnds)
{
    using Sample = TypeParam;
    const std::vector<double>& hit = hitAt44k();
    constexpr int kFrames = 512;
    for (int channels : {1, 2})
        for (bool inPlace : {false, true})
        {
            SCOPED_TRACE(testing::Message() << channels << " channel(s), in place " << inPlace);
            ProcessorHarness harness(44100.0, sampleSizeOf<Sample>());
            AudioBlock<Sample> block(channels, channels, kFrames);
            if (inPlace)
                block.makeInPlace();
            ASSERT_EQ(harness.requestRimshot(), kResultOk);

            // Past the end by a block, to see the hit stop and plain pass-through resume.
            for (std::size_t start = 0; start < hit.size() + kFrames; start += kFrames)
            {
                block.fillInputs(static_cast<std::uint32_t>(start + 1));
                std::vector<std::vector<Sample>> inputs;
                for (int c = 0; c < channels; ++c)
                    inputs.push_back(block.inputCopy(c));
                ASSERT_EQ(harness.audio().process(block.data), kResultOk);

                const std::vector<double> expectedHit = hitSlice(hit, start, kFrames);
                for (int c = 0; c < channels; ++c)
                    ASSERT_TRUE(sameBits(plusHit(inputs[c], expectedHit), block.output(c)))
                        << "block at sample " << start << ", channel " << c;
            }
        }
}

TYPED_TEST(ProcessorAudio, SilentOrMissingInputGivesZerosOrTheHitAlone)
{
    using Sample = TypeParam;
    constexpr int kFrames = 256;
    struct Case
    {
        const char* name;
        int inputChannels;
        std::uint64_t inputFlags;
        bool sounding;
        std::uint64_t expectedFlags;
    };
    const Case cases[] = {
        {"input 1 flagged silent, idle", 2, 0b10, false, 0b10},
        {"input 1 flagged silent, hit sounding", 2, 0b10, true, 0},
        {"no input for output 1, idle", 1, 0, false, 0b10},
        {"no input for output 1, hit sounding", 1, 0, true, 0},
    };
    const std::vector<double> hit = hitSlice(hitAt44k(), 0, kFrames);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        ProcessorHarness harness(44100.0, sampleSizeOf<Sample>());
        AudioBlock<Sample> block(test.inputChannels, 2, kFrames);
        block.fillInputs(5);
        block.fillOutputs(Sample(7));
        block.inputBus.silenceFlags = test.inputFlags;
        if (test.sounding)
        {
            ASSERT_EQ(harness.requestRimshot(), kResultOk);
        }
        const std::vector<double> added = test.sounding ? hit : zeros<double>(kFrames);

        ASSERT_EQ(harness.audio().process(block.data), kResultOk);
        EXPECT_TRUE(sameBits(plusHit(block.inputCopy(0), added), block.output(0)));
        EXPECT_TRUE(sameBits(plusHit(zeros<Sample>(kFrames), added), block.output(1)));
        EXPECT_EQ(block.outputBus.silenceFlags, test.expectedFlags);
    }
}

TEST(ProcessorAudio, ChannelsBeyond64ShareTheSilenceFlagBits)
{
    constexpr int kChannels = 66;
    ProcessorHarness harness;
    AudioBlock<float> block(kChannels, kChannels, 64);
    block.fillInputs(3);
    block.inputBus.silenceFlags = 0b10; // channel 1, and so channel 65

    ASSERT_EQ(harness.audio().process(block.data), kResultOk);
    for (int c = 0; c < kChannels; ++c)
    {
        const bool silent = c == 1 || c == 65;
        EXPECT_TRUE(sameBits(silent ? zeros<float>(64) : block.inputCopy(c), block.output(c)))
            << "channel " << c;
    }
    EXPECT_EQ(block.outputBus.silenceFlags, 0b10u);
}

TEST(ProcessorAudio, SilenceFlagsReturnTheBlockAfterTheHitEnds)
{
    constexpr int kFrames = 512;
    const auto length = static_cast<std::size_t>(kTimings[0].length);
    ProcessorHarness harness;
    AudioBlock<float> block(1, 2, kFrames); // output 1 has no input
    ASSERT_EQ(harness.requestRimshot(), kResultOk);
    for (std::size_t start = 0; start < length + 2 * kFrames; start += kFrames)
    {
        ASSERT_EQ(harness.audio().process(block.data), kResultOk);
        // The block in which the hit ends was decided as sounding when it began.
        const std::uint64_t expected = start < length ? 0 : 0b10;
        ASSERT_EQ(block.outputBus.silenceFlags, expected) << "block at sample " << start;
    }
}

TEST(ProcessorAudio, MissingBuffersAreSkipped)
{
    enum Expect
    {
        kCopy,
        kZero,
        kUntouched
    };
    struct Case
    {
        const char* name;
        void (*damage)(AudioBlock<float>&);
        Expect left, right;
        std::uint64_t expectedFlags;
    };
    constexpr std::uint64_t kHostFlags = 0xF0;
    const Case cases[] = {
        {"no input bus", [](AudioBlock<float>& b) { b.data.numInputs = 0; }, kZero, kZero, 0b11},
        {"input bus array missing", [](AudioBlock<float>& b) { b.data.inputs = nullptr; }, kZero,
         kZero, 0b11},
        {"input channel array missing",
         [](AudioBlock<float>& b) { b.inputBus.channelBuffers32 = nullptr; }, kZero, kZero, 0b11},
        {"input channel 1 missing",
         [](AudioBlock<float>& b) { b.inputBus.channelBuffers32[1] = nullptr; }, kCopy, kZero,
         0b10},
        {"input bus of one channel", [](AudioBlock<float>& b) { b.inputBus.numChannels = 1; },
         kCopy, kZero, 0b10},
        {"output channel 0 missing",
         [](AudioBlock<float>& b) { b.outputBus.channelBuffers32[0] = nullptr; }, kUntouched, kCopy,
         0},
        {"output channel array missing",
         [](AudioBlock<float>& b) { b.outputBus.channelBuffers32 = nullptr; }, kUntouched,
         kUntouched, kHostFlags},
        {"output bus array missing", [](AudioBlock<float>& b) { b.data.outputs = nullptr; },
         kUntouched, kUntouched, kHostFlags},
    };
    constexpr int kFrames = 128;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        ProcessorHarness harness;
        AudioBlock<float> block(2, 2, kFrames);
        block.fillInputs(9);
        block.fillOutputs(7.0f);
        block.outputBus.silenceFlags = kHostFlags;
        float* outputs[2] = {block.output(0), block.output(1)};
        test.damage(block);

        ASSERT_EQ(harness.audio().process(block.data), kResultOk);
        const Expect expectations[2] = {test.left, test.right};
        for (int c = 0; c < 2; ++c)
        {
            const std::vector<float> expected = expectations[c] == kCopy ? block.inputCopy(c)
                                                : expectations[c] == kZero
                                                    ? zeros<float>(kFrames)
                                                    : std::vector<float>(kFrames, 7.0f);
            EXPECT_TRUE(sameBits(expected, outputs[c])) << "channel " << c;
        }
        EXPECT_EQ(block.outputBus.silenceFlags, test.expectedFlags);
    }
}

TEST(ProcessorAudio, HitAdvancesWithTheBlockUnlessTheOutputArrayIsMissing)
{
    struct Case
    {
        const char* name;
        void (*shape)(AudioBlock<double>&);
        std::size_t nextHitSample;
    };
    constexpr int kFrames = 128;
    const Case cases[] = {
        {"output channel array missing",
         [](AudioBlock<double>& b) { b.outputBus.channelBuffers64 = nullptr; }, 0},
        {"output bus of no channels", [](AudioBlock<double>& b) { b.outputBus.numChannels = 0; },
         kFrames},
        {"every output channel missing",
         [](AudioBlock<double>& b)
         {
             b.outputBus.channelBuffers64[0] = nullptr;
             b.outputBus.channelBuffers64[1] = nullptr;
         },
         kFrames},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        ProcessorHarness harness(44100.0, kSample64);
        AudioBlock<double> block(2, 2, kFrames);
        test.shape(block);
        ASSERT_EQ(harness.requestRimshot(), kResultOk);
        ASSERT_EQ(harness.audio().process(block.data), kResultOk);
        EXPECT_EQ(playSilentBlock(harness, kFrames),
                  hitSlice(hitAt44k(), test.nextHitSample, kFrames));
    }
}

TEST(ProcessorAudio, BlocksWithoutAudioStillTakeBypassAndTheRequest)
{
    struct Case
    {
        const char* name;
        void (*shape)(ProcessData&);
        tresult expected;
    };
    const Case cases[] = {
        {"no outputs", [](ProcessData& d) { d.numOutputs = 0; }, kResultOk},
        {"zero samples", [](ProcessData& d) { d.numSamples = 0; }, kResultOk},
        {"negative samples", [](ProcessData& d) { d.numSamples = -1; }, kResultOk},
        {"sample size 2", [](ProcessData& d) { d.symbolicSampleSize = 2; }, kResultFalse},
        {"sample size -1", [](ProcessData& d) { d.symbolicSampleSize = -1; }, kResultFalse},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        ProcessorHarness harness(44100.0, kSample64);

        // The request is taken and the hit sounds from the next real block, from its start.
        AudioBlock<double> block(2, 2, 64);
        block.fillInputs(4);
        block.fillOutputs(7.0);
        test.shape(block.data);
        ASSERT_EQ(harness.requestRimshot(), kResultOk);
        EXPECT_EQ(harness.audio().process(block.data), test.expected);
        const double* left = block.output(0);
        EXPECT_EQ(std::vector<double>(left, left + 64), std::vector<double>(64, 7.0))
            << "no audio touched";
        EXPECT_EQ(playSilentBlock(harness, 64), hitSlice(hitAt44k(), 0, 64));

        // Bypass is taken from such a block too.
        TestHost::ParameterChanges changes;
        addBypassPoint(changes, true);
        block.data.inputParameterChanges = &changes;
        EXPECT_EQ(harness.audio().process(block.data), test.expected);
        EXPECT_TRUE(harness.bypassInState());
    }
}
