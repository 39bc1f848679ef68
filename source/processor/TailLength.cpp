#include "processor/TailLength.h"

#include "processor/RimshotVoice.h"

#include <limits>

namespace Jestomat
{

Steinberg::uint32 tailSamplesAt(double sampleRate)
{
    const double samples = sampleRate * RimshotVoice::kHitSeconds;
    if (!(samples > 0.0))
        return 0;
    // Converting a double beyond the integer's range would be undefined.
    constexpr auto kMax = std::numeric_limits<Steinberg::uint32>::max();
    if (samples >= static_cast<double>(kMax))
        return kMax;
    return static_cast<Steinberg::uint32>(samples);
}

} // namespace Jestomat
