// Flush calls (no buses, no samples, only parameter changes) in every state of an instance's
// life. Expected: kResultOk, Bypass taken from the changes, no buffer touched, and a rimshot
// request taken by a flush sounds from the next block on.
#include "AudioBlock.h"
#include "BundleFixture.h"
#include "ParameterChanges.h"
#include "module/PluginIds.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Conformance;

namespace
{

enum class Stage
{
    Initialized,
    SetUp,
    Active,
    Processing,
    ProcessingStopped,
    Deactivated,
};

struct StageCase
{
    const char* name;
    Stage stage;
};

void PrintTo(const StageCase& c, std::ostream* os)
{
    *os << c.name;
}

// Walks a fresh instance through the host's calls up to `stage`.
void bringTo(TestHost::PluginInstance& instance, Stage stage)
{
    ProcessSetup setup{kRealtime, kSample32, 512, 44100.0};
    if (stage >= Stage::SetUp)
    {
        ASSERT_EQ(instance.processor->setupProcessing(setup), kResultOk);
    }
    if (stage >= Stage::Active)
    {
        ASSERT_EQ(instance.component->setActive(true), kResultOk);
    }
    if (stage >= Stage::Processing)
        instance.processor->setProcessing(true);
    if (stage >= Stage::ProcessingStopped)
        instance.processor->setProcessing(false);
    if (stage >= Stage::Deactivated)
    {
        ASSERT_EQ(instance.component->setActive(false), kResultOk);
    }
}

void leave(TestHost::PluginInstance& instance, Stage stage)
{
    if (stage == Stage::Processing)
        instance.processor->setProcessing(false);
    if (stage >= Stage::Active && stage < Stage::Deactivated)
        instance.component->setActive(false);
}

ProcessData flushWith(IParameterChanges* changes)
{
    ProcessData flush;
    flush.processMode = kRealtime;
    flush.symbolicSampleSize = kSample32;
    flush.numSamples = 0;
    flush.numInputs = 0;
    flush.numOutputs = 0;
    flush.inputs = nullptr;
    flush.outputs = nullptr;
    flush.inputParameterChanges = changes;
    return flush;
}

class Flush : public BundleFixture, public ::testing::WithParamInterface<StageCase>
{
};

TEST_P(Flush, TakesBypassAndTouchesNoBuffer)
{
    const Stage stage = GetParam().stage;
    auto instance = makeInstance();
    ASSERT_TRUE(instance);
    bringTo(*instance, stage);

    for (const double value : {1.0, 0.0, 0.75, 0.25})
    {
        TestHost::ParameterChanges changes;
        changes.queue(Jestomat::kBypassTag).point(0, value);
        ProcessData flush = flushWith(&changes);
        EXPECT_EQ(instance->processor->process(flush), kResultOk) << value;
        EXPECT_EQ(savedBypass(*instance), value >= 0.5) << value;
    }

    // Buses handed over but no samples: still a flush, and the buffers keep what they held.
    TestHost::AudioBlock<float> block(2, 2, 64);
    block.fillInputs(5);
    block.fillOutputs(7.0f);
    block.setFrames(0);
    EXPECT_EQ(instance->processor->process(block.data), kResultOk);
    block.setFrames(64);
    EXPECT_EQ(block.outputCopy(0), std::vector<float>(64, 7.0f));
    EXPECT_EQ(block.outputCopy(1), std::vector<float>(64, 7.0f));

    // A flush without any changes leaves Bypass as it was.
    loadBypass(*instance, true);
    ProcessData bare = flushWith(nullptr);
    EXPECT_EQ(instance->processor->process(bare), kResultOk);
    EXPECT_TRUE(savedBypass(*instance));
    leave(*instance, stage);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, Flush,
                         ::testing::Values(StageCase{"Initialized", Stage::Initialized},
                                           StageCase{"SetUp", Stage::SetUp},
                                           StageCase{"Active", Stage::Active},
                                           StageCase{"Processing", Stage::Processing},
                                           StageCase{"ProcessingStopped", Stage::ProcessingStopped},
                                           StageCase{"Deactivated", Stage::Deactivated}),
                         [](const ::testing::TestParamInfo<StageCase>& info)
                         { return info.param.name; });

// The first block of a hit, on silent input, from an instance that is processing.
std::vector<float> firstHitBlock(TestHost::PluginInstance& instance, bool flushFirst)
{
    sendRimshot(instance);
    if (flushFirst)
    {
        ProcessData flush = flushWith(nullptr);
        EXPECT_EQ(instance.processor->process(flush), kResultOk);
    }
    TestHost::AudioBlock<float> block(2, 2, 256);
    EXPECT_EQ(instance.processor->process(block.data), kResultOk);
    return block.outputCopy(0);
}

TEST_F(Flush, RequestTakenByAFlushSoundsFromTheNextBlock)
{
    auto flushed = makeInstance();
    auto direct = makeInstance();
    ASSERT_TRUE(flushed && direct);
    ASSERT_EQ(flushed->start(44100.0, 256, kSample32), kResultOk);
    ASSERT_EQ(direct->start(44100.0, 256, kSample32), kResultOk);

    const std::vector<float> afterFlush = firstHitBlock(*flushed, true);
    EXPECT_EQ(afterFlush, firstHitBlock(*direct, false)) << "the hit starts at the next block";
    EXPECT_NE(afterFlush, std::vector<float>(256, 0.0f));

    // With Bypass on, a flush uses the request up: nothing plays later.
    TestHost::ParameterChanges on, off;
    on.queue(Jestomat::kBypassTag).point(0, 1.0);
    off.queue(Jestomat::kBypassTag).point(0, 0.0);
    ProcessData bypassFlush = flushWith(&on);
    EXPECT_EQ(flushed->processor->process(bypassFlush), kResultOk);
    sendRimshot(*flushed);
    EXPECT_EQ(flushed->processor->process(bypassFlush), kResultOk);
    TestHost::AudioBlock<float> block(2, 2, 256);
    block.data.inputParameterChanges = &off;
    EXPECT_EQ(flushed->processor->process(block.data), kResultOk);
    EXPECT_EQ(block.outputCopy(0), std::vector<float>(256, 0.0f));
}

} // namespace
