#pragma once

#include "processor/RimshotVoice.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Jestomat
{

namespace Detail
{

// The bus's channel array for this sample type (the two share storage in the SDK's struct).
template <typename Sample> Sample** channelBuffers(Steinberg::Vst::AudioBusBuffers& bus)
{
    if constexpr (std::is_same<Sample, float>::value)
        return bus.channelBuffers32;
    else
        return bus.channelBuffers64;
}

// Silence flags have 64 bits; channels beyond them share the bits cyclically.
inline std::uint64_t channelBit(Steinberg::int32 channel)
{
    return std::uint64_t{1} << (static_cast<std::uint32_t>(channel) % 64u);
}

} // namespace Detail

// One audio block with samples of type Sample (float for kSample32, double for kSample64):
// input bus 0 is copied to output bus 0 and, while the voice sounds, the hit is added to every
// output channel. The caller has checked that there is an output and at least one sample.
// Runs on the audio thread: no allocation, no lock.
template <typename Sample> void processBlock(Steinberg::Vst::ProcessData& data, RimshotVoice& voice)
{
    static_assert(std::is_same<Sample, float>::value || std::is_same<Sample, double>::value,
                  "32- or 64-bit samples");
    using Steinberg::int32;

    // A host that counts an output bus but hands no bus array gets the same as no buffers.
    if (!data.outputs)
        return;
    Steinberg::Vst::AudioBusBuffers& out = data.outputs[0];
    Sample** outChannels = Detail::channelBuffers<Sample>(out);
    if (!outChannels)
        return;

    Steinberg::Vst::AudioBusBuffers* in =
        (data.numInputs > 0 && data.inputs) ? &data.inputs[0] : nullptr;
    Sample** inChannels = in ? Detail::channelBuffers<Sample>(*in) : nullptr;
    const int32 inChannelCount = inChannels ? in->numChannels : 0;

    const int32 frames = data.numSamples;
    const auto bytes = static_cast<std::size_t>(frames) * sizeof(Sample);

    out.silenceFlags = 0;
    // Fixed for the whole block, so a channel zeroed in the block where a hit ends is not
    // flagged silent until the next block.
    const bool sounding = voice.isSounding();

    for (int32 c = 0; c < out.numChannels; ++c)
    {
        Sample* dst = outChannels[c];
        if (!dst)
            continue;
        const Sample* src = c < inChannelCount ? inChannels[c] : nullptr;
        if (src && (in->silenceFlags & Detail::channelBit(c)) == 0)
        {
            if (src != dst) // in place, the data is already there
                std::memcpy(dst, src, bytes);
        }
        else
        {
            std::fill_n(dst, frames, Sample(0));
            if (!sounding)
                out.silenceFlags |= Detail::channelBit(c);
        }
    }

    if (!sounding)
        return;

    // One voice sample per frame, whatever the channel count, so the hit keeps its timing.
    for (int32 s = 0; s < frames; ++s)
    {
        const Sample v = static_cast<Sample>(voice.renderSample());
        for (int32 c = 0; c < out.numChannels; ++c)
        {
            if (Sample* dst = outChannels[c])
                dst[s] += v;
        }
    }
}

} // namespace Jestomat
