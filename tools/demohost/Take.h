#pragma once

#include <cstddef>
#include <vector>

namespace DemoHost
{

// A stretch of recorded audio: what went into the processor (the same signal on both channels)
// and what came out of it, frame for frame.
struct Take
{
    double sampleRate = 0.0;
    std::vector<float> input;
    std::vector<float> left;
    std::vector<float> right;

    size_t frames() const { return input.size(); }
};

} // namespace DemoHost
