// Output for finite, normal input never holds NaN, infinity or a subnormal value, with and
// without a hit, at common and extreme sample rates (1000 Hz and below fall back to the voice's
// own rate), in both sample sizes.
#include "AudioBlock.h"
#include "BundleFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Conformance;

namespace
{

enum class Input
{
    Noise,     // [-1, 1)
    FullScale, // +1 and -1 alternating
    SmallestNormal,
    LargestFinite,
    Silence,
};

template <typename Sample> void fill(TestHost::AudioBlock<Sample>& block, Input input, int frames)
{
    using Limits = std::numeric_limits<Sample>;
    if (input == Input::Noise)
    {
        block.fillInputs(static_cast<std::uint32_t>(frames));
        return;
    }
    const Sample level = input == Input::FullScale        ? Sample(1)
                         : input == Input::SmallestNormal ? Limits::min()
                         : input == Input::LargestFinite  ? Limits::max()
                                                          : Sample(0);
    for (int c = 0; c < 2; ++c)
        for (int s = 0; s < frames; ++s)
            block.input(c)[s] = (s % 2 ? -level : level);
}

struct Tally
{
    long long offending = 0; // NaN, infinite or subnormal output samples
    bool changed = false;    // some output differs from its input
};

// About 0.9 s of audio (longer than a hit) in blocks of 4096, with a hit requested or not.
template <typename Sample>
Tally play(TestHost::PluginInstance& instance, double rate, Input input, bool hit)
{
    Tally tally;
    TestHost::AudioBlock<Sample> block(2, 2, 4096);
    if (hit)
        sendRimshot(instance);
    const double voiceRate = rate > 1000.0 ? rate : 44100.0;
    for (int done = 0; done < voiceRate * 0.9; done += 4096)
    {
        fill(block, input, 4096);
        EXPECT_EQ(instance.processor->process(block.data), kResultOk);
        for (int c = 0; c < 2; ++c)
            for (int s = 0; s < 4096; ++s)
            {
                const Sample out = block.output(c)[s];
                const int kind = std::fpclassify(out);
                tally.offending += kind != FP_NORMAL && kind != FP_ZERO;
                tally.changed = tally.changed || out != block.input(c)[s];
            }
    }
    return tally;
}

template <typename Sample> class OutputValues : public BundleFixture
{
};
using SampleTypes = ::testing::Types<float, double>;
TYPED_TEST_SUITE(OutputValues, SampleTypes);

TYPED_TEST(OutputValues, AreFiniteAndNormalForFiniteNormalInput)
{
    using Sample = TypeParam;
    const int32 sampleSize = sizeof(Sample) == 4 ? kSample32 : kSample64;
    for (const double rate : {8000.0, 44100.0, 48000.0, 96000.0, 192000.0, 1000.0, 22.05})
    {
        auto instance = this->makeInstance();
        ASSERT_TRUE(instance);
        ASSERT_EQ(instance->start(rate, 4096, sampleSize), kResultOk);
        for (const Input input : {Input::Noise, Input::FullScale, Input::SmallestNormal,
                                  Input::LargestFinite, Input::Silence})
            for (const bool hit : {false, true})
            {
                SCOPED_TRACE(::testing::Message() << rate << " Hz, input " << int(input)
                                                  << (hit ? ", hit" : ", no hit"));
                const Tally tally = play<Sample>(*instance, rate, input, hit);
                EXPECT_EQ(tally.offending, 0);
                // A hit shows on every input but the largest, which is beyond its reach.
                if (input != Input::LargestFinite)
                {
                    EXPECT_EQ(tally.changed, hit);
                }
            }
        instance->stop();
    }
}

} // namespace
