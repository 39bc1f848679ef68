// process must not touch the heap: counted around blocks, idle and while a hit sounds.
#include "AllocationCounter.h"
#include "ProcessorHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace ProcessorTests;

namespace
{

// Opaque to the optimiser, so that allocations made only to be counted are not elided.
void* volatile sink = nullptr;

template <typename Sample> void expectNoAllocationInProcess(int32 sampleSize)
{
    ProcessorHarness harness(48000.0, sampleSize);
    TestHost::AudioBlock<Sample> block(2, 2, 512);
    block.fillInputs(1);
    TestHost::ParameterChanges changes;
    addBypassPoint(changes, false);
    block.data.inputParameterChanges = &changes;

    const auto countBlocks = [&](int blocks)
    {
        const std::uint64_t before = allocationCount();
        for (int i = 0; i < blocks; ++i)
            harness.audio().process(block.data);
        return allocationCount() - before;
    };

    EXPECT_EQ(countBlocks(8), 0u) << "idle";
    ASSERT_EQ(harness.requestRimshot(), kResultOk);
    EXPECT_EQ(countBlocks(90), 0u) << "a whole hit"; // 0.82 s at 48 kHz is under 77 blocks
    block.makeInPlace();
    ASSERT_EQ(harness.requestRimshot(), kResultOk);
    EXPECT_EQ(countBlocks(8), 0u) << "in place, hit sounding";
}

} // namespace

TEST(ProcessAllocations, CounterSeesTheHeap)
{
    const std::uint64_t before = allocationCount();
    sink = std::malloc(16);
    std::free(sink);
    EXPECT_GE(allocationCount() - before, 1u) << "malloc";

    const std::uint64_t beforeNew = allocationCount();
    auto owned = std::make_unique<int>(1);
    sink = owned.get();
    EXPECT_GE(allocationCount() - beforeNew, 1u) << "operator new";

    struct alignas(64) CacheLine
    {
        char bytes[64];
    };
    const std::uint64_t beforeAligned = allocationCount();
    auto aligned = std::make_unique<CacheLine>();
    sink = aligned.get();
    EXPECT_GE(allocationCount() - beforeAligned, 1u) << "aligned operator new";
}

TEST(ProcessAllocations, NoneIn32BitBlocks)
{
    expectNoAllocationInProcess<float>(kSample32);
}

TEST(ProcessAllocations, NoneIn64BitBlocks)
{
    expectNoAllocationInProcess<double>(kSample64);
}
