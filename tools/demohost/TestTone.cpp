#include "TestTone.h"

#include <cmath>

namespace DemoHost
{

namespace
{
constexpr double kTwoPi = 6.283185307179586;
}

TestTone::TestTone(double frequency, double level, double sampleRate)
    : step(kTwoPi * frequency / sampleRate), level(level)
{
}

float TestTone::next()
{
    const double value = level * std::sin(phase);
    phase += step;
    if (phase >= kTwoPi)
        phase -= kTwoPi;
    return static_cast<float>(value);
}

} // namespace DemoHost
