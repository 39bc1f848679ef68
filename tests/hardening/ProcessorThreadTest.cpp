// The processor shared between a host's two threads, as ThreadSanitizer sees it: the main thread
// sends "Rimshot" and saves and restores the state while the audio thread processes with Bypass
// automation. Built natively; the sanitizer run fails on any report.
#include "AudioBlock.h"
#include "ParameterChanges.h"
#include "StateStreams.h"
#include "module/PluginIds.h"
#include "processor/Processor.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{

constexpr int kMainRounds = 400;
constexpr int kMinimumBlocks = 200;
constexpr int kMaxBlock = 256;

struct AudioTally
{
    int blocks = 0;
    int failedCalls = 0;
    int bypassedBlocksWithHit = 0;
    int blocksWithHit = 0;
    int outOfRangeSamples = 0;
};

// One block with the Bypass automation of block `index`: on every fourth block, off on the
// others, and no point at all every seventh block (the state restored last then holds).
void processBlock(IAudioProcessor& processor, TestHost::AudioBlock<float>& block, int index,
                  AudioTally& tally)
{
    TestHost::ParameterChanges changes;
    const bool automated = index % 7 != 0;
    const bool bypassed = index % 4 == 0;
    if (automated)
        changes.queue(Jestomat::kBypassTag)
            .point(0, bypassed ? 0.0 : 1.0)
            .point(3, bypassed ? 1.0 : 0.0);
    block.setFrames(1 + (index * 37) % kMaxBlock);
    block.fillInputs(static_cast<std::uint32_t>(index + 1));
    block.data.inputParameterChanges = &changes;

    ++tally.blocks;
    if (processor.process(block.data) != kResultOk)
        ++tally.failedCalls;
    bool hit = false;
    for (int c = 0; c < 2; ++c)
    {
        for (int s = 0; s < block.data.numSamples; ++s)
        {
            const float in = block.input(c)[s];
            const float out = block.output(c)[s];
            hit = hit || out != in;
            // Input in [-1, 1) plus a hit far below 1.
            if (!std::isfinite(out) || std::fabs(out) > 2.0f)
                ++tally.outOfRangeSamples;
        }
    }
    tally.blocksWithHit += hit;
    tally.bypassedBlocksWithHit += automated && bypassed && hit;
}

void sendRimshot(IConnectionPoint& processor)
{
    IPtr<IMessage> message = owned(static_cast<IMessage*>(new HostMessage()));
    message->setMessageID("Rimshot");
    processor.notify(message);
}

TEST(ProcessorThreads, MainThreadMessagesAndStatesRaceNothingInTheAudioThread)
{
    HostApplication host; // not reference counted: it outlives the processor here
    IPtr<FUnknown> unknown = owned(Jestomat::Processor::createInstance(nullptr));
    FUnknownPtr<IComponent> component(unknown);
    FUnknownPtr<IAudioProcessor> processor(unknown);
    FUnknownPtr<IConnectionPoint> connection(unknown);
    ASSERT_TRUE(component && processor && connection);
    ASSERT_EQ(component->initialize(&host), kResultOk);
    ProcessSetup setup{kRealtime, kSample32, kMaxBlock, 48000.0};
    ASSERT_EQ(processor->setupProcessing(setup), kResultOk);
    ASSERT_EQ(component->setActive(true), kResultOk);
    processor->setProcessing(true); // the SDK base answers kNotImplemented

    TestHost::AudioBlock<float> block(2, 2, kMaxBlock);
    std::atomic<bool> mainDone{false};
    AudioTally tally;
    // Runs until the main thread has finished, so every main-thread call overlaps processing.
    std::thread audio(
        [&]
        {
            for (int index = 0; index < kMinimumBlocks || !mainDone.load(); ++index)
                processBlock(*processor, block, index, tally);
        });

    int badSaves = 0, refusedLoads = 0;
    for (int round = 0; round < kMainRounds; ++round)
    {
        sendRimshot(*connection);
        auto saved = owned(new MemoryStream());
        if (component->getState(saved) != kResultOk ||
            (TestHost::bytesOf(*saved) != TestHost::wordsLE({1, 0}) &&
             TestHost::bytesOf(*saved) != TestHost::wordsLE({1, 1})))
            ++badSaves;
        if (component->setState(TestHost::streamOf(TestHost::wordsLE({1, round % 2}))) != kResultOk)
            ++refusedLoads;
    }
    mainDone.store(true);
    audio.join();

    EXPECT_GE(tally.blocks, kMinimumBlocks);
    EXPECT_EQ(tally.failedCalls, 0);
    EXPECT_EQ(tally.outOfRangeSamples, 0);
    EXPECT_EQ(tally.bypassedBlocksWithHit, 0) << "a block automated to Bypass carried a hit";
    EXPECT_EQ(badSaves, 0);
    EXPECT_EQ(refusedLoads, 0);
    RecordProperty("blocks", tally.blocks);
    RecordProperty("blocksWithHit", tally.blocksWithHit);

    // The hand-off itself, now without a race: a request is heard in the next block.
    sendRimshot(*connection);
    AudioTally after;
    processBlock(*processor, block, 1, after);
    EXPECT_EQ(after.blocksWithHit, 1);

    processor->setProcessing(false);
    component->setActive(false);
    component->terminate();
}

} // namespace
