#include "ProcessorHarness.h"

#include "StateStreams.h"
#include "processor/Processor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace ProcessorTests
{

namespace
{

// The harnesses' clock; it stands still unless a test moves it.
std::atomic<std::uint64_t> harnessNow{1'000'000};

std::uint64_t harnessTicks()
{
    return harnessNow.load();
}

} // namespace

ProcessorHarness::ProcessorHarness(double sampleRate, int32 sampleSize, bool activate)
{
    IPtr<FUnknown> unknown =
        owned(static_cast<IAudioProcessor*>(new Jestomat::Processor(&harnessTicks)));
    componentPtr = FUnknownPtr<IComponent>(unknown);
    audioPtr = FUnknownPtr<IAudioProcessor>(unknown);
    connectionPtr = FUnknownPtr<IConnectionPoint>(unknown);
    if (!componentPtr || !audioPtr || !connectionPtr)
    {
        ADD_FAILURE() << "the processor lacks one of its interfaces";
        std::abort();
    }
    EXPECT_EQ(componentPtr->initialize(&host), kResultOk);
    EXPECT_EQ(setup(sampleRate, sampleSize), kResultOk);
    if (activate)
    {
        EXPECT_EQ(componentPtr->setActive(true), kResultOk);
        active = true;
    }
}

ProcessorHarness::~ProcessorHarness()
{
    if (active)
        componentPtr->setActive(false);
    componentPtr->terminate();
}

tresult ProcessorHarness::setup(double sampleRate, int32 sampleSize)
{
    ProcessSetup processSetup{kRealtime, sampleSize, 1024, sampleRate};
    return audioPtr->setupProcessing(processSetup);
}

tresult ProcessorHarness::send(const char* messageId)
{
    IPtr<IMessage> message = owned(static_cast<IMessage*>(new HostMessage()));
    if (messageId)
        message->setMessageID(messageId);
    return connectionPtr->notify(message);
}

bool ProcessorHarness::bypassInState()
{
    MemoryStream stream;
    EXPECT_EQ(componentPtr->getState(&stream), kResultOk);
    const TestHost::Bytes bytes = TestHost::bytesOf(stream);
    EXPECT_EQ(bytes.size(), 8u);
    return bytes.size() == 8 && bytes[4] != 0;
}

tresult ProcessorHarness::restoreBypass(bool on)
{
    return componentPtr->setState(TestHost::streamOf(TestHost::wordsLE({1, on ? 1 : 0})));
}

void ProcessorHarness::advanceClock(std::uint64_t milliseconds)
{
    harnessNow += milliseconds;
}

std::vector<double> playSilentBlock(ProcessorHarness& harness, int frames,
                                    TestHost::ParameterChanges* changes)
{
    TestHost::AudioBlock<double> block(2, 2, frames);
    block.fillOutputs(7.0);
    block.data.inputParameterChanges = changes;
    EXPECT_EQ(harness.audio().process(block.data), kResultOk);
    EXPECT_EQ(block.outputCopy(0), block.outputCopy(1));
    return block.outputCopy(0);
}

std::vector<double> hitSlice(const std::vector<double>& hit, std::size_t from, std::size_t count)
{
    std::vector<double> slice(count, 0.0);
    for (std::size_t i = 0; i < count && from + i < hit.size(); ++i)
        slice[i] = hit[from + i];
    return slice;
}

} // namespace ProcessorTests
