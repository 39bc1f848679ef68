#pragma once

#include <cstdint>
#include <vector>

namespace ProcessorTests
{

// Where the layers of a hit begin and where it ends, in samples, worked out by hand for a rate.
struct HitTiming
{
    double sampleRate;
    std::int64_t secondLayerStart; // first sample with t >= 0.14
    std::int64_t tailStart;        // first sample with t >= 0.3
    std::int64_t length;           // samples with t < 0.82
};

// 48 and 96 kHz put the second layer one sample later than dividing by the rate would.
constexpr HitTiming kTimings[] = {
    {44100.0, 6174, 13230, 36162},
    {48000.0, 6721, 14400, 39360},
    {96000.0, 13441, 28800, 78720},
};

constexpr std::uint32_t kFirstNoiseSeed = 0xCAFE1234u;

// The rimshot evaluated sample by sample from its published formula, written apart from the
// plug-in's voice so the two can be held against each other. `noiseSeed` is the noise word
// before the first sample; `noiseAfter`, if given, receives the word after the last.
std::vector<double> referenceHit(const HitTiming& timing, std::uint32_t noiseSeed = kFirstNoiseSeed,
                                 std::uint32_t* noiseAfter = nullptr);

// The first sample of a hit at `sampleRate`: the body alone after one phase step.
double referenceFirstSample(double sampleRate);

} // namespace ProcessorTests
