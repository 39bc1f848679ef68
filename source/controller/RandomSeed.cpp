#include "controller/RandomSeed.h"

#include <chrono>
#include <random>

namespace Jestomat
{

uint32_t randomSeed() noexcept
{
    try
    {
        std::random_device device;
        return static_cast<uint32_t>(device());
    }
    catch (...)
    {
        // A missing entropy source must not stop the plug-in from loading; a different joke
        // order per instance is all the seed is for.
        const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
        return static_cast<uint32_t>(ticks ^ (ticks >> 32));
    }
}

} // namespace Jestomat
