// How requests ("Rimshot" messages), Bypass and activation decide whether a hit plays.
#include "BareMessage.h"
#include "ProcessorHarness.h"
#include "ReferenceHit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace ProcessorTests;

namespace
{

constexpr int kFrames = 256;
constexpr ParamID kBypass = Jestomat::kBypassTag;

const std::vector<double>& hitAt44k()
{
    static const std::vector<double> hit = referenceHit(kTimings[0]);
    return hit;
}

const std::vector<double> kSilence(kFrames, 0.0);

// Off Windows the SDK cannot convert such a text, and the processor refuses it.
constexpr tresult kUnpairedSurrogateAnswer = SMTG_OS_WINDOWS ? kResultOk : kResultFalse;

// A 64-bit processor at 44.1 kHz, the rate of the reference hit.
struct Processor64 : ProcessorHarness
{
    Processor64() : ProcessorHarness(44100.0, kSample64) {}
};

} // namespace

TEST(ProcessorRequests, OnlyTheExactIdRimshotAsksForAHit)
{
    struct Case
    {
        const char* id;
        tresult expected;
        bool plays;
    };
    const Case cases[] = {
        {"Rimshot", kResultOk, true},     {"rimshot", kResultFalse, false},
        {"RIMSHOT", kResultFalse, false}, {"Rimshots", kResultFalse, false},
        {"Rimsho", kResultFalse, false},  {"", kResultFalse, false},
        {nullptr, kResultFalse, false},   {"Rimshot ", kResultFalse, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.id ? test.id : "(no ID)");
        Processor64 harness;
        EXPECT_EQ(harness.send(test.id), test.expected);
        EXPECT_EQ(playSilentBlock(harness, kFrames),
                  test.plays ? hitSlice(hitAt44k(), 0, kFrames) : kSilence);
    }

    Processor64 harness;
    EXPECT_EQ(harness.connection().notify(nullptr), kInvalidArgument);
}

TEST(ProcessorRequests, AMessageWithoutAttributesIsRefusedUnlessItIsRimshot)
{
    // The SDK's own text message reads its text from the attribute list; a host may hand over
    // a message without one.
    const IPtr<IAttributeList> text = TestHost::textAttributes(STR16("hello"));
    const IPtr<IAttributeList> unpaired =
        TestHost::textAttributes(TestHost::kUnpairedSurrogateText);
    struct Case
    {
        const char* id;
        IAttributeList* attributes;
        tresult expected;
        bool plays;
    };
    const Case cases[] = {
        {"Rimshot", nullptr, kResultOk, true},
        {"TextMessage", nullptr, kResultFalse, false},
        {"TextMessage", text, kResultOk, false},
        {"TextMessage", unpaired, kUnpairedSurrogateAnswer, false},
        {"TextMessag", nullptr, kResultFalse, false},
        {"Other", nullptr, kResultFalse, false},
        {nullptr, nullptr, kResultFalse, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::string(test.id ? test.id : "(no ID)") +
                     (test.attributes ? " with text" : " without attributes"));
        Processor64 harness;
        TestHost::BareMessage message(test.id, test.attributes);
        tresult answer = kInternalError;
        EXPECT_NO_THROW(answer = harness.connection().notify(&message));
        EXPECT_EQ(answer, test.expected);
        EXPECT_EQ(playSilentBlock(harness, kFrames),
                  test.plays ? hitSlice(hitAt44k(), 0, kFrames) : kSilence);
    }
}

TEST(ProcessorRequests, TwoRequestsBeforeABlockStartOneHit)
{
    Processor64 harness;
    ASSERT_EQ(harness.requestRimshot(), kResultOk);
    ASSERT_EQ(harness.requestRimshot(), kResultOk);
    EXPECT_EQ(playSilentBlock(harness, kFrames), hitSlice(hitAt44k(), 0, kFrames));
    EXPECT_EQ(playSilentBlock(harness, kFrames), hitSlice(hitAt44k(), kFrames, kFrames));
}

TEST(ProcessorRequests, PlayOnlyWhileFreshAndNeverAcrossAStopOfProcessing)
{
    using Step = void (*)(ProcessorHarness&);
    const Step nothing = [](ProcessorHarness&) {};
    const Step stopAndRestart = [](ProcessorHarness& harness)
    {
        EXPECT_EQ(harness.audio().setProcessing(false), kNotImplemented); // the SDK's answer
        EXPECT_EQ(harness.audio().setProcessing(true), kNotImplemented);
    };
    struct Case
    {
        const char* name;
        Step beforeRequest;
        std::uint64_t waited; // milliseconds between the request and the block that takes it
        Step beforeBlock;
        bool plays;
    };
    const Case cases[] = {
        {"taken at once", nothing, 0, nothing, true},
        {"taken at the limit", nothing, 400, nothing, true},
        {"taken just past the limit", nothing, 401, nothing, false},
        {"taken after a suspension of 3 s", nothing, 3000, nothing, false},
        {"processing stopped and started before the block", nothing, 0, stopAndRestart, false},
        {"made while stopped, processing back 3 s later",
         [](ProcessorHarness& harness) { harness.audio().setProcessing(false); }, 3000,
         [](ProcessorHarness& harness) { harness.audio().setProcessing(true); }, false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Processor64 harness;
        test.beforeRequest(harness);
        ASSERT_EQ(harness.requestRimshot(), kResultOk);
        ProcessorHarness::advanceClock(test.waited);
        test.beforeBlock(harness);
        // Taken in time, the hit is the one it always was, bit for bit.
        EXPECT_EQ(playSilentBlock(harness, kFrames),
                  test.plays ? hitSlice(hitAt44k(), 0, kFrames) : kSilence);
        EXPECT_EQ(playSilentBlock(harness, kFrames),
                  test.plays ? hitSlice(hitAt44k(), kFrames, kFrames) : kSilence);
        // Nothing of a dropped request lingers: the next one plays.
        if (!test.plays)
        {
            ASSERT_EQ(harness.requestRimshot(), kResultOk);
            EXPECT_EQ(playSilentBlock(harness, kFrames), hitSlice(hitAt44k(), 0, kFrames));
        }
    }
}

TEST(ProcessorRequests, RequestDuringAHitRestartsItWithFreshNoise)
{
    const HitTiming& timing = kTimings[0];
    constexpr int kPlayedBefore = 80 * kFrames; // well into the tail
    Processor64 harness;
    ASSERT_EQ(harness.requestRimshot(), kResultOk);
    for (int played = 0; played < kPlayedBefore; played += kFrames)
        playSilentBlock(harness, kFrames);

    // The second hit continues the noise sequence where the first one left it.
    const HitTiming firstPart{timing.sampleRate, timing.secondLayerStart, timing.tailStart,
                              kPlayedBefore};
    std::uint32_t noise = 0;
    referenceHit(firstPart, kFirstNoiseSeed, &noise);
    const std::vector<double> second = referenceHit(timing, noise);
    ASSERT_NE(second[static_cast<std::size_t>(timing.tailStart)],
              hitAt44k()[static_cast<std::size_t>(timing.tailStart)]);

    ASSERT_EQ(harness.requestRimshot(), kResultOk);
    for (std::size_t start = 0; start < second.size() + kFrames; start += kFrames)
        ASSERT_EQ(playSilentBlock(harness, kFrames), hitSlice(second, start, kFrames))
            << "block at sample " << start;
}

TEST(ProcessorBypass, LastPointOfTheLastBypassQueueDecidesTheBlock)
{
    using TestHost::ParameterChanges;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* name;
        bool before;
        void (*fill)(ParameterChanges&, double nan);
        bool after;
    };
    const Case cases[] = {
        {"0 then 1", false,
         [](ParameterChanges& c, double) { c.queue(kBypass).point(0, 0).point(9, 1); }, true},
        {"1 then 0", true,
         [](ParameterChanges& c, double) { c.queue(kBypass).point(0, 1).point(9, 0); }, false},
        {"exactly 0.5", false, [](ParameterChanges& c, double) { c.queue(kBypass).point(3, 0.5); },
         true},
        {"just below 0.5", true,
         [](ParameterChanges& c, double) { c.queue(kBypass).point(3, std::nextafter(0.5, 0.0)); },
         false},
        {"not a number", true, [](ParameterChanges& c, double n) { c.queue(kBypass).point(0, n); },
         false},
        {"later queue wins", false,
         [](ParameterChanges& c, double)
         {
             c.queue(kBypass).point(0, 0.0);
             c.queue(kBypass).point(0, 1.0);
         },
         true},
        {"null queue and other parameters skipped", false,
         [](ParameterChanges& c, double)
         {
             c.addNullQueue();
             c.queue(2).point(0, 0.0);
             c.queue(kBypass).point(0, 1.0);
             c.queue(0).point(0, 0.0);
         },
         true},
        {"queue without points", true, [](ParameterChanges& c, double) { c.queue(kBypass); }, true},
        {"failing getPoint", true,
         [](ParameterChanges& c, double) { c.queue(kBypass).point(0, 0.0).failGetPoint(true); },
         true},
        {"no changes at all", true, [](ParameterChanges&, double) {}, true},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        ProcessorHarness harness;
        ASSERT_EQ(harness.restoreBypass(test.before), kResultOk);
        ParameterChanges changes;
        test.fill(changes, nan);
        TestHost::AudioBlock<float> block(2, 2, 32);
        block.data.inputParameterChanges = &changes;
        ASSERT_EQ(harness.audio().process(block.data), kResultOk);
        EXPECT_EQ(harness.bypassInState(), test.after);
    }

    // A block without a parameter-changes interface keeps the state too.
    ProcessorHarness harness;
    ASSERT_EQ(harness.restoreBypass(true), kResultOk);
    TestHost::AudioBlock<float> block(2, 2, 32);
    ASSERT_EQ(harness.audio().process(block.data), kResultOk);
    EXPECT_TRUE(harness.bypassInState());
}

TEST(ProcessorBypass, RequestWhileBypassedIsUsedUpAndPlaysNothing)
{
    Processor64 harness;
    TestHost::ParameterChanges on, off;
    addBypassPoint(on, true);
    addBypassPoint(off, false);

    ASSERT_EQ(harness.requestRimshot(), kResultOk);
    EXPECT_EQ(playSilentBlock(harness, kFrames, &on), kSilence);
    EXPECT_EQ(playSilentBlock(harness, kFrames, &off), kSilence);
    EXPECT_EQ(playSilentBlock(harness, kFrames), kSilence);

    // Bypass restored from a saved state has the same effect.
    ASSERT_EQ(harness.restoreBypass(true), kResultOk);
    ASSERT_EQ(harness.requestRimshot(), kResultOk);
    EXPECT_EQ(playSilentBlock(harness, kFrames), kSilence);
}

TEST(ProcessorBypass, SwitchingOnCutsASoundingHitForGood)
{
    Processor64 harness;
    TestHost::ParameterChanges on, off;
    addBypassPoint(on, true);
    addBypassPoint(off, false);

    ASSERT_EQ(harness.requestRimshot(), kResultOk);
    ASSERT_EQ(playSilentBlock(harness, kFrames), hitSlice(hitAt44k(), 0, kFrames));
    EXPECT_EQ(playSilentBlock(harness, kFrames, &on), kSilence);
    EXPECT_EQ(playSilentBlock(harness, kFrames, &off), kSilence);

    // A new request after Bypass is off again starts a new hit from its beginning.
    ASSERT_EQ(harness.requestRimshot(), kResultOk);
    EXPECT_EQ(playSilentBlock(harness, kFrames)[0], referenceFirstSample(44100.0));
}

TEST(ProcessorLifecycle, ActivationChangesDropHitsAndRequests)
{
    {
        SCOPED_TRACE("hit sounding when deactivated");
        Processor64 harness;
        ASSERT_EQ(harness.requestRimshot(), kResultOk);
        ASSERT_EQ(playSilentBlock(harness, kFrames), hitSlice(hitAt44k(), 0, kFrames));
        ASSERT_EQ(harness.component().setActive(false), kResultOk);
        ASSERT_EQ(harness.component().setActive(true), kResultOk);
        EXPECT_EQ(playSilentBlock(harness, kFrames), kSilence);
    }
    {
        SCOPED_TRACE("request before activation");
        ProcessorHarness harness(44100.0, kSample64, false);
        ASSERT_EQ(harness.requestRimshot(), kResultOk);
        ASSERT_EQ(harness.component().setActive(true), kResultOk);
        EXPECT_EQ(playSilentBlock(harness, kFrames), kSilence);
        ASSERT_EQ(harness.component().setActive(false), kResultOk);
    }
    {
        SCOPED_TRACE("hit sounding when set up again");
        Processor64 harness;
        ASSERT_EQ(harness.requestRimshot(), kResultOk);
        ASSERT_EQ(playSilentBlock(harness, kFrames), hitSlice(hitAt44k(), 0, kFrames));
        ASSERT_EQ(harness.setup(44100.0, kSample64), kResultOk);
        EXPECT_EQ(playSilentBlock(harness, kFrames), kSilence);
    }
}

TEST(ProcessorLifecycle, RestoringStateKeepsTheHitAndTheRequest)
{
    Processor64 harness;
    ASSERT_EQ(harness.requestRimshot(), kResultOk);
    ASSERT_EQ(harness.restoreBypass(false), kResultOk);
    ASSERT_EQ(playSilentBlock(harness, kFrames), hitSlice(hitAt44k(), 0, kFrames));
    ASSERT_EQ(harness.restoreBypass(false), kResultOk);
    EXPECT_EQ(playSilentBlock(harness, kFrames), hitSlice(hitAt44k(), kFrames, kFrames));
}
