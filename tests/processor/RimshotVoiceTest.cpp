// The rimshot voice held against an independent evaluation of the hit's formula.
#include "processor/RimshotVoice.h"

#include "ReferenceHit.h"

#include <gtest/gtest.h>

#include <vector>

using Jestomat::RimshotVoice;
using namespace ProcessorTests;

namespace
{

// Renders until the voice falls idle, with a bound so a voice that never ends fails quickly.
std::vector<double> renderWholeHit(RimshotVoice& voice, std::int64_t bound)
{
    std::vector<double> samples;
    while (voice.isSounding() && static_cast<std::int64_t>(samples.size()) <= bound)
    {
        const double v = voice.renderSample();
        if (voice.isSounding())
            samples.push_back(v);
        else
            EXPECT_EQ(v, 0.0) << "the call that ends the hit renders nothing";
    }
    return samples;
}

RimshotVoice voiceAt(double sampleRate)
{
    RimshotVoice voice;
    voice.sampleRate = sampleRate;
    return voice;
}

} // namespace

TEST(RimshotVoice, StartsIdleWithItsNoiseSeed)
{
    const RimshotVoice voice;
    EXPECT_EQ(voice.sampleRate, 44100.0);
    EXPECT_EQ(voice.phase, 0.0);
    EXPECT_EQ(voice.position, -1);
    EXPECT_EQ(voice.noiseState, 0xCAFE1234u);
}

TEST(RimshotVoice, MatchesTheFormulaAtCommonRates)
{
    for (const HitTiming& timing : kTimings)
    {
        SCOPED_TRACE(testing::Message() << timing.sampleRate << " Hz");
        RimshotVoice voice = voiceAt(timing.sampleRate);
        voice.start();
        const std::vector<double> hit = renderWholeHit(voice, timing.length + 1);
        const std::vector<double> expected = referenceHit(timing);

        ASSERT_EQ(hit.size(), expected.size()) << "hit length";
        const auto at = [&](std::int64_t index) { return static_cast<std::size_t>(index); };
        EXPECT_EQ(hit[0], referenceFirstSample(timing.sampleRate));
        // The samples around each layer's entry and the last one, then everything.
        for (std::int64_t index :
             {std::int64_t{0}, timing.secondLayerStart - 1, timing.secondLayerStart,
              timing.tailStart - 1, timing.tailStart, timing.length - 1})
            EXPECT_EQ(hit[at(index)], expected[at(index)]) << "sample " << index;
        EXPECT_EQ(hit, expected);
        EXPECT_EQ(voice.position, -1);
    }
}

TEST(RimshotVoice, FirstSampleIsTheBodyAfterOneNoiseStep)
{
    RimshotVoice voice;
    voice.start();
    EXPECT_EQ(voice.renderSample(), referenceFirstSample(44100.0));
    EXPECT_EQ(voice.noiseState, 0x1FAA5B68u); // one xorshift step (13, 17, 5) from 0xCAFE1234
    EXPECT_EQ(voice.position, 1);
}

TEST(RimshotVoice, IdleVoiceRendersSilenceAndStaysPut)
{
    RimshotVoice voice;
    voice.phase = 1.5;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(voice.renderSample(), 0.0);
    EXPECT_EQ(voice.position, -1);
    EXPECT_EQ(voice.phase, 1.5);
    EXPECT_EQ(voice.noiseState, 0xCAFE1234u);
}

TEST(RimshotVoice, StartAndStopTouchOnlyPositionAndPhase)
{
    RimshotVoice voice = voiceAt(48000.0);
    voice.start();
    for (int i = 0; i < 100; ++i)
        voice.renderSample();
    const std::uint32_t noise = voice.noiseState;

    voice.stop();
    EXPECT_FALSE(voice.isSounding());
    EXPECT_NE(voice.phase, 0.0);

    voice.start();
    EXPECT_EQ(voice.position, 0);
    EXPECT_EQ(voice.phase, 0.0);
    EXPECT_EQ(voice.sampleRate, 48000.0);
    EXPECT_EQ(voice.noiseState, noise);
}

TEST(RimshotVoice, NoiseRunsOnIntoTheNextHit)
{
    const HitTiming& timing = kTimings[0];
    RimshotVoice voice;
    voice.start();
    const std::vector<double> first = renderWholeHit(voice, timing.length + 1);
    std::uint32_t noiseAfterFirst = 0;
    referenceHit(timing, kFirstNoiseSeed, &noiseAfterFirst);
    ASSERT_EQ(voice.noiseState, noiseAfterFirst);

    voice.start();
    const std::vector<double> second = renderWholeHit(voice, timing.length + 1);
    EXPECT_EQ(second, referenceHit(timing, noiseAfterFirst));
    // Same body, different noise: equal before the second layer, apart from it on.
    EXPECT_EQ(second[0], first[0]);
    const auto tail = static_cast<std::size_t>(timing.tailStart);
    EXPECT_NE(second[tail], first[tail]);
}
