#include "HitAnalysis.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using DemoHost::analyseHit;
using DemoHost::Take;

// A take of a steady input passed through unchanged, on which cases add their hits.
Take passThrough(size_t frames)
{
    Take take;
    take.sampleRate = 48000.0;
    for (size_t i = 0; i < frames; ++i)
        take.input.push_back(0.25f * std::sin(0.01f * static_cast<float>(i)));
    take.left = take.input;
    take.right = take.input;
    return take;
}

TEST(HitAnalysis, FindsNoHitInAPassThrough)
{
    const auto report = analyseHit(passThrough(1000));
    EXPECT_FALSE(report.found);
    EXPECT_EQ(report.frameCount, 0u);
    EXPECT_EQ(report.hitPeak, 0.0f);
    EXPECT_NEAR(report.outputPeak, 0.25f, 1e-4f);
}

struct Added
{
    bool right;
    size_t frame;
    float value;
};

struct HitCase
{
    const char* name;
    std::vector<Added> added;
    size_t firstFrame, frameCount;
    float hitPeak;
};

TEST(HitAnalysis, SpansEveryDepartureOnEitherChannel)
{
    const HitCase cases[] = {
        {"one sample", {{false, 10, 0.1f}}, 10, 1, 0.1f},
        {"first and last frame", {{false, 0, 0.01f}, {false, 999, -0.02f}}, 0, 1000, 0.02f},
        // Quiet stretches inside a hit (a zero crossing) belong to it.
        {"gap inside", {{false, 100, 0.3f}, {false, 400, 0.05f}}, 100, 301, 0.3f},
        {"right channel only", {{true, 50, -0.4f}}, 50, 1, 0.4f},
        {"channels widen each other",
         {{true, 20, 0.1f}, {false, 30, 0.1f}, {true, 90, 0.2f}},
         20,
         71,
         0.2f},
    };
    for (const HitCase& c : cases)
    {
        Take take = passThrough(1000);
        for (const Added& added : c.added)
            (added.right ? take.right : take.left)[added.frame] += added.value;
        const auto report = analyseHit(take);
        ASSERT_TRUE(report.found) << c.name;
        EXPECT_EQ(report.firstFrame, c.firstFrame) << c.name;
        EXPECT_EQ(report.frameCount, c.frameCount) << c.name;
        EXPECT_NEAR(report.hitPeak, c.hitPeak, 1e-6f) << c.name;
    }
}

TEST(HitAnalysis, OutputPeakIncludesTheHit)
{
    Take take = passThrough(1000);
    take.left[500] = -0.9f;
    EXPECT_FLOAT_EQ(analyseHit(take).outputPeak, 0.9f);
}

TEST(HitAnalysis, DecibelsRelativeToFullScale)
{
    EXPECT_DOUBLE_EQ(DemoHost::toDecibels(1.0f), 0.0);
    EXPECT_NEAR(DemoHost::toDecibels(0.5f), -6.0206, 1e-4);
    EXPECT_NEAR(DemoHost::toDecibels(0.063f), -24.01, 0.01);
    EXPECT_TRUE(std::isinf(DemoHost::toDecibels(0.0f)));
}

} // namespace
