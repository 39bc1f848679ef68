// The processor state stream: version 1 and the Bypass word, little-endian.
#include "ProcessorHarness.h"
#include "StateStreams.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace ProcessorTests;
using TestHost::Bytes;
using TestHost::wordsLE;

namespace
{

Bytes savedState(ProcessorHarness& harness)
{
    MemoryStream stream;
    EXPECT_EQ(harness.component().getState(&stream), kResultOk);
    return TestHost::bytesOf(stream);
}

// Counts write calls, to see which words were attempted.
class CountingStream : public TestHost::LimitedStream
{
public:
    using LimitedStream::LimitedStream;
    int writes = 0;
    tresult PLUGIN_API write(void* buffer, int32 numBytes, int32* numBytesWritten) override
    {
        ++writes;
        return LimitedStream::write(buffer, numBytes, numBytesWritten);
    }
};

} // namespace

TEST(ProcessorState, FreshProcessorSavesVersionOneAndBypassOff)
{
    ProcessorHarness harness;
    EXPECT_EQ(savedState(harness), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ProcessorState, RestoresOnlyACompleteVersionOneStream)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        tresult expected;
        bool bypassAfter; // starting from off, and from on when refused
    };
    const Case cases[] = {
        {"bypass 5 reads as on", wordsLE({1, 5}), kResultOk, true},
        {"bypass -1 reads as on", wordsLE({1, -1}), kResultOk, true},
        {"bypass 0", wordsLE({1, 0}), kResultOk, false},
        {"trailing bytes are not read", wordsLE({1, 1, 77}), kResultOk, true},
        {"version 2", wordsLE({2, 1}), kResultFalse, false},
        {"version 0", wordsLE({0, 1}), kResultFalse, false},
        {"version only", wordsLE({1}), kResultFalse, false},
        {"seven bytes", Bytes{1, 0, 0, 0, 1, 0, 0}, kResultFalse, false},
        {"two bytes", Bytes{1, 0}, kResultFalse, false},
        {"empty", Bytes{}, kResultFalse, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        for (bool before : {false, true})
        {
            ProcessorHarness harness;
            ASSERT_EQ(harness.restoreBypass(before), kResultOk);
            EXPECT_EQ(harness.component().setState(TestHost::streamOf(test.bytes)), test.expected);
            const bool expected = test.expected == kResultOk ? test.bypassAfter : before;
            EXPECT_EQ(savedState(harness), wordsLE({1, expected ? 1 : 0}));
        }
    }
}

TEST(ProcessorState, MissingStreamIsAnInvalidArgument)
{
    ProcessorHarness harness;
    EXPECT_EQ(harness.component().getState(nullptr), kInvalidArgument);
    EXPECT_EQ(harness.component().setState(nullptr), kInvalidArgument);
}

TEST(ProcessorState, StreamThatRefusesWritesGivesFalse)
{
    struct Case
    {
        std::size_t capacity;
        tresult expected;
        Bytes written;
        int writes;
    };
    // A version word that did not go out whole is not followed by the Bypass word.
    const Case cases[] = {
        {0, kResultFalse, {}, 1},
        {3, kResultFalse, {1, 0, 0}, 1},
        {4, kResultFalse, {1, 0, 0, 0}, 2},
        {7, kResultFalse, {1, 0, 0, 0, 1, 0, 0}, 2},
        {8, kResultOk, {1, 0, 0, 0, 1, 0, 0, 0}, 2},
        {9, kResultOk, {1, 0, 0, 0, 1, 0, 0, 0}, 2},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << "capacity " << test.capacity);
        ProcessorHarness harness;
        ASSERT_EQ(harness.restoreBypass(true), kResultOk);
        CountingStream stream(test.capacity);
        EXPECT_EQ(harness.component().getState(&stream), test.expected);
        EXPECT_EQ(stream.written(), test.written);
        EXPECT_EQ(stream.writes, test.writes);
    }
}
