#include "processor/RimshotVoice.h"

#include <cmath>

namespace Jestomat
{

namespace
{

constexpr double kTwoPi = 2.0 * 3.141592653589793;

constexpr double kBodyGlide = kTwoPi * 90.0; // rad/s that fade out with the glide
constexpr double kBodyEnd = kTwoPi * 65.0;   // rad/s the body settles on
constexpr double kBodyGlideRate = -45.0;
constexpr double kBodyDecay = -30.0;
constexpr double kBodyLevel = 0.075;

constexpr double kSecondLayerStart = 0.14;
constexpr double kSecondLayerTone = kTwoPi * 175.0;
constexpr double kSecondLayerToneLevel = 0.02656;
// One step above the double nearest to 0.05644; the sound was tuned with this exact value.
constexpr double kSecondLayerNoiseLevel = 0x1.ce5b4245f5adap-5;
constexpr double kSecondLayerDecay = -38.0;

constexpr double kTailStart = 0.3;
constexpr double kTailDecay = -9.0;
constexpr double kTailLevel = 0.052;

// Nearest double to 1/4294967295: maps a 32-bit noise word onto [0, 1].
constexpr double kNoiseScale = 0x1.00000001p-32;

std::uint32_t nextNoiseWord(std::uint32_t x)
{
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

} // namespace

double RimshotVoice::renderSample()
{
    if (position < 0)
        return 0.0;

    // Multiplying by the inverse (rather than dividing) fixes which sample is the last one.
    const double inv = 1.0 / sampleRate;
    const double t = static_cast<double>(position) * inv;
    ++position;
    if (t >= kHitSeconds)
    {
        position = -1;
        return 0.0;
    }

    // The noise runs for every rendered sample so each hit continues the same sequence.
    noiseState = nextNoiseWord(noiseState);
    const double noise = (static_cast<double>(noiseState) * kNoiseScale) * 2.0 - 1.0;

    // Advance before use: the first sample already carries the step of t = 0.
    phase = (std::exp(t * kBodyGlideRate) * kBodyGlide + kBodyEnd) * inv + phase;
    double v = (std::exp(t * kBodyDecay) * std::sin(phase)) * kBodyLevel;

    if (t >= kSecondLayerStart)
    {
        const double u = t - kSecondLayerStart;
        v = v + (std::sin(u * kSecondLayerTone) * kSecondLayerToneLevel +
                 noise * kSecondLayerNoiseLevel) *
                    std::exp(u * kSecondLayerDecay);
    }
    if (t >= kTailStart)
        v = v + (std::exp((t - kTailStart) * kTailDecay) * noise) * kTailLevel;
    return v;
}

} // namespace Jestomat
