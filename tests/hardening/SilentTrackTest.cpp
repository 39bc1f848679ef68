// A host that stops processing a track whose input is silent, once the plug-in's tail says the
// output is silent too, and calls process again seconds later; and a click on BA-DUM-TSS while
// the host is not processing at all. Expected: the tail asks such hosts to keep processing, and a
// request that no block took in time is dropped instead of sounding long after the click, while
// a request taken by the next block still plays. The module's clock is a fake one the test moves.
#include "AudioBlock.h"
#include "BundleFixture.h"
#include "FakeTickClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Conformance;

namespace
{

constexpr int32 kFrames = 512;

// The largest |output - input| of one stereo block of noise: 0 for the plain signal.
float hitPeak(TestHost::PluginInstance& instance, unsigned seed)
{
    TestHost::AudioBlock<float> block(2, 2, kFrames);
    block.fillInputs(seed);
    block.fillOutputs(7.0f);
    EXPECT_EQ(instance.processor->process(block.data), kResultOk);
    float peak = 0.0f;
    for (int c = 0; c < 2; ++c)
        for (int s = 0; s < kFrames; ++s)
            peak = std::max(peak, std::fabs(block.output(c)[s] - block.input(c)[s]));
    return peak;
}

class SilentTrack : public BundleFixture
{
};

TEST_F(SilentTrack, KeepsTheHostProcessingAndDropsRequestsThatWaitedTooLong)
{
    auto instance = makeInstance();
    ASSERT_TRUE(instance);
    TestHost::FakeTickClock clock(library(), 5'000'000);
    ASSERT_TRUE(clock.installed());
    ASSERT_EQ(instance->start(44100.0, kFrames, kSample32), kResultOk);
    EXPECT_EQ(instance->processor->getTailSamples(), kInfiniteTail);
    EXPECT_EQ(hitPeak(*instance, 1), 0.0f);

    // The host suspended the track: no process call for 3 s after the click.
    sendRimshot(*instance);
    clock.advance(3000);
    EXPECT_EQ(hitPeak(*instance, 2), 0.0f) << "a hit 3 s after the click";

    // Clicked while processing was stopped; processing comes back 3 s later.
    instance->processor->setProcessing(false);
    sendRimshot(*instance);
    clock.advance(3000);
    instance->processor->setProcessing(true);
    EXPECT_EQ(hitPeak(*instance, 3), 0.0f) << "a hit 3 s after a click while stopped";

    // A click that the next block takes plays, as it always did.
    sendRimshot(*instance);
    clock.advance(100);
    EXPECT_GT(hitPeak(*instance, 4), 0.01f);
    instance->stop();
}

} // namespace
