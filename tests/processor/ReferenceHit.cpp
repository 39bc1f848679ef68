#include "ReferenceHit.h"

#include <cmath>
#include <cstring>

namespace ProcessorTests
{

namespace
{

double fromBits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

const double kNoiseScale = fromBits(0x3DF0000000100000u);
const double kSecondLayerNoiseLevel = fromBits(0x3FACE5B4245F5ADAu);

} // namespace

std::vector<double> referenceHit(const HitTiming& timing, std::uint32_t noiseSeed,
                                 std::uint32_t* noiseAfter)
{
    const double inv = 1.0 / timing.sampleRate;
    std::vector<double> hit;
    std::uint32_t x = noiseSeed;
    double phase = 0.0;
    for (std::int64_t k = 0; k < timing.length; ++k)
    {
        const double t = static_cast<double>(k) * inv;
        x = x ^ (x << 13);
        x = x ^ (x >> 17);
        x = x ^ (x << 5);
        const double n = static_cast<double>(x) * kNoiseScale * 2.0 - 1.0;
        phase = phase + (std::exp(-45.0 * t) * 565.4866776461628 + 408.4070449666731) * inv;
        double v = std::exp(-30.0 * t) * std::sin(phase) * 0.075;
        if (k >= timing.secondLayerStart)
        {
            const double u = t - 0.14;
            v += (std::sin(1099.5574287564275 * u) * 0.02656 + kSecondLayerNoiseLevel * n) *
                 std::exp(-38.0 * u);
        }
        if (k >= timing.tailStart)
            v += std::exp(-9.0 * (t - 0.3)) * n * 0.052;
        hit.push_back(v);
    }
    if (noiseAfter)
        *noiseAfter = x;
    return hit;
}

double referenceFirstSample(double sampleRate)
{
    return std::sin((565.4866776461628 + 408.4070449666731) * (1.0 / sampleRate)) * 0.075;
}

} // namespace ProcessorTests
