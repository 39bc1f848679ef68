// Suspend and resume between blocks (setProcessing and setActive off and on again), in both
// sample sizes and across a change of sample size. Expected: the signal passes bit for bit on
// either side, a hit sounding at the suspension is cut for good, a request made while suspended
// plays nothing, and the next request after resuming plays a whole hit.
#include "AudioBlock.h"
#include "BundleFixture.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Conformance;

namespace
{

struct ResumeCase
{
    const char* name;
    int32 before, after; // sample sizes; a change means a new setupProcessing while suspended
};

void PrintTo(const ResumeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Processes one stereo block of noise; true if the output differs from the input (a hit).
template <typename Sample> bool blockCarriesHit(TestHost::PluginInstance& instance, unsigned seed)
{
    TestHost::AudioBlock<Sample> block(2, 2, 512);
    block.fillInputs(seed);
    block.fillOutputs(Sample(7));
    EXPECT_EQ(instance.processor->process(block.data), kResultOk);
    return block.outputCopy(0) != block.inputCopy(0) || block.outputCopy(1) != block.inputCopy(1);
}

bool blockCarriesHit(TestHost::PluginInstance& instance, int32 sampleSize, unsigned seed)
{
    return sampleSize == kSample64 ? blockCarriesHit<double>(instance, seed)
                                   : blockCarriesHit<float>(instance, seed);
}

class SuspendResume : public BundleFixture, public ::testing::WithParamInterface<ResumeCase>
{
};

TEST_P(SuspendResume, CutsTheHitDropsRequestsAndPassesTheSignal)
{
    const ResumeCase& c = GetParam();
    auto instance = makeInstance();
    ASSERT_TRUE(instance);
    ASSERT_EQ(instance->start(44100.0, 512, c.before), kResultOk);

    EXPECT_FALSE(blockCarriesHit(*instance, c.before, 1));
    sendRimshot(*instance);
    EXPECT_TRUE(blockCarriesHit(*instance, c.before, 2)) << "a hit sounds before suspending";

    instance->processor->setProcessing(false);
    ASSERT_EQ(instance->component->setActive(false), kResultOk);
    if (c.after != c.before)
    {
        ProcessSetup setup{kRealtime, c.after, 512, 44100.0};
        ASSERT_EQ(instance->processor->setupProcessing(setup), kResultOk);
    }
    sendRimshot(*instance); // while suspended
    ASSERT_EQ(instance->component->setActive(true), kResultOk);
    instance->processor->setProcessing(true);

    EXPECT_FALSE(blockCarriesHit(*instance, c.after, 3)) << "no hit survives a suspension";
    EXPECT_FALSE(blockCarriesHit(*instance, c.after, 4));
    sendRimshot(*instance);
    EXPECT_TRUE(blockCarriesHit(*instance, c.after, 5)) << "a new request plays after resuming";
    instance->stop();
}

INSTANTIATE_TEST_SUITE_P(BothSampleSizes, SuspendResume,
                         ::testing::Values(ResumeCase{"Stay32", kSample32, kSample32},
                                           ResumeCase{"Stay64", kSample64, kSample64},
                                           ResumeCase{"From32To64", kSample32, kSample64},
                                           ResumeCase{"From64To32", kSample64, kSample32}),
                         [](const ::testing::TestParamInfo<ResumeCase>& info)
                         { return info.param.name; });

} // namespace
