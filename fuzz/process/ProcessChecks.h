#pragma once

#include "FuzzCheck.h"
#include "FuzzedBuses.h"

#include <cmath>
#include <cstring>

namespace Fuzz
{

// What one block may do to the buffers and flags of FuzzedBuses, checked after processing.

// A block that processes no audio (no output, no samples, an unknown sample size, or no output
// channel array) writes nothing at all.
template <typename Sample> void checkNothingWritten(const FuzzedBuses<Sample>& buses)
{
    check(buses.buffersUnchanged(), "a block without audio leaves every buffer alone");
    check(buses.flagsUnchanged(), "a block without audio leaves every silence flag alone");
}

namespace Detail
{

template <typename Sample> bool sameBits(const std::vector<Sample>& a, const std::vector<Sample>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Sample)) == 0;
}

template <typename Sample> bool allZero(const std::vector<Sample>& samples)
{
    for (Sample s : samples)
        if (s != Sample(0))
            return false;
    return true;
}

// Input channel c of the first input bus, if the block lets the processor read it.
template <typename Sample> const Sample* readableInput(const FuzzedBuses<Sample>& buses, int c)
{
    if (!buses.inputArray || buses.inputBuses.empty())
        return nullptr;
    const Steinberg::Vst::AudioBusBuffers& bus = buses.inputBuses[0];
    const auto& channels = buses.inputChannels[0];
    if (!FuzzedBuses<Sample>::hasChannelArray(bus) || c >= bus.numChannels ||
        !channels[static_cast<std::size_t>(c)])
        return nullptr;
    if (bus.silenceFlags & (Steinberg::uint64{1} << (c % 64)))
        return nullptr;
    return channels[static_cast<std::size_t>(c)];
}

} // namespace Detail

// A block that processed audio into the first output bus, whose channel array was handed over.
// `hitPossible`: a hit may have sounded in this block, so outputs may carry more than the input.
template <typename Sample>
void checkAudioWritten(const FuzzedBuses<Sample>& buses, bool hitPossible)
{
    const Steinberg::Vst::AudioBusBuffers& out = buses.outputBuses[0];
    const auto& channels = buses.outputChannels[0];

    // Inputs in [-1, 1) plus a hit far below 0.25; shared buffers may take the hit more than once.
    const double bound =
        1.0 +
        0.25 * (buses.aliasing == Aliasing::Crossed ? static_cast<double>(channels.size()) : 1.0);
    for (const Sample* channel : channels)
    {
        if (!channel)
            continue;
        for (Sample s : buses.now(channel))
            check(std::isfinite(s) && std::fabs(s) <= bound,
                  "every output sample is finite and within the input plus a hit");
    }
    if (buses.aliasing == Aliasing::Crossed)
        return; // which copy wins depends on the channel order; the rest is not defined

    // Only the first output bus is written.
    check(buses.otherFlagsUnchanged(), "only the first output bus's silence flags are written");
    for (const auto& array : buses.inputChannels)
        for (const Sample* channel : array)
            if (channel && !buses.isFirstOutputChannel(channel))
                check(Detail::sameBits(buses.now(channel), buses.before(channel)),
                      "inputs are never written");
    for (std::size_t b = 1; b < buses.outputChannels.size(); ++b)
        for (const Sample* channel : buses.outputChannels[b])
            if (channel)
                check(Detail::sameBits(buses.now(channel), buses.before(channel)),
                      "output buses after the first are never written");

    // Without a hit: a copy of the input or silence, and the silence flags say which.
    Steinberg::uint64 silent = 0;
    for (std::size_t c = 0; c < channels.size(); ++c)
    {
        if (!channels[c])
            continue;
        const Sample* in = Detail::readableInput(buses, static_cast<int>(c));
        if (!in)
            silent |= Steinberg::uint64{1} << (c % 64);
        if (!hitPossible)
            check(in ? Detail::sameBits(buses.now(channels[c]), buses.before(in))
                     : Detail::allZero(buses.now(channels[c])),
                  "without a hit each output is its input, bit for bit, or silence");
        else if (out.numChannels <= 64 && (out.silenceFlags & (Steinberg::uint64{1} << c)))
            check(Detail::allZero(buses.now(channels[c])), "a channel flagged silent is silent");
    }
    check(out.silenceFlags == silent || (hitPossible && out.silenceFlags == 0),
          "the silence flags mark exactly the outputs without an input");
}

} // namespace Fuzz
