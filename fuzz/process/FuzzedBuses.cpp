#include "FuzzedBuses.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

using namespace Steinberg;

namespace Fuzz
{

namespace
{

// Enough channels to pass the 64 silence-flag bits, but few samples in all per bus.
constexpr int32 kMostChannels = 70;
constexpr int32 kMostSamplesPerBus = 1 << 15;

template <typename Sample> Sample**& channelArray(Vst::AudioBusBuffers& bus);
template <> float**& channelArray<float>(Vst::AudioBusBuffers& bus)
{
    return bus.channelBuffers32;
}
template <> double**& channelArray<double>(Vst::AudioBusBuffers& bus)
{
    return bus.channelBuffers64;
}

} // namespace

template <typename Sample>
FuzzedBuses<Sample>::FuzzedBuses(FuzzedDataProvider& input, int32 frames) : frames(frames)
{
    const int32 widest = std::clamp(kMostSamplesPerBus / std::max(frames, 1), 1, kMostChannels);
    std::uint32_t noise = input.ConsumeIntegral<std::uint32_t>() | 1u;
    auto makeBuses = [&](std::vector<Vst::AudioBusBuffers>& buses,
                         std::vector<std::vector<Sample*>>& arrays, bool isInput)
    {
        buses.resize(input.ConsumeIntegralInRange<std::size_t>(0, 2));
        arrays.resize(buses.size());
        for (std::size_t b = 0; b < buses.size(); ++b)
        {
            buses[b].numChannels = input.ConsumeIntegralInRange<int32>(0, widest);
            buses[b].silenceFlags = input.ConsumeBool() ? 0 : input.ConsumeIntegral<uint64>();
            for (int32 c = 0; c < buses[b].numChannels; ++c)
            {
                if (input.ConsumeIntegralInRange(0, 7) == 0)
                {
                    arrays[b].push_back(nullptr);
                    continue;
                }
                // Moving the outer vector keeps each buffer where it is.
                store.emplace_back(static_cast<std::size_t>(frames),
                                   std::numeric_limits<Sample>::quiet_NaN());
                for (Sample& sample : store.back())
                {
                    if (!isInput)
                        break;
                    noise ^= noise << 13;
                    noise ^= noise >> 17;
                    noise ^= noise << 5;
                    sample = static_cast<Sample>(noise / 2147483648.0 - 1.0);
                }
                arrays[b].push_back(store.back().data());
            }
        }
    };
    makeBuses(inputBuses, inputChannels, true);
    makeBuses(outputBuses, outputChannels, false);
    inputArray = inputBuses.empty() || input.ConsumeIntegralInRange(0, 7) != 0;
    outputArray = outputBuses.empty() || input.ConsumeIntegralInRange(0, 7) != 0;

    aliasing = static_cast<Aliasing>(input.ConsumeIntegralInRange(0, 2));
    if (aliasing == Aliasing::InPlace && !inputChannels.empty() && !outputChannels.empty())
    {
        auto& in = inputChannels[0];
        auto& out = outputChannels[0];
        for (std::size_t c = 0; c < in.size() && c < out.size(); ++c)
            if (in[c] && out[c])
                out[c] = in[c];
    }
    if (aliasing == Aliasing::Crossed && !store.empty())
    {
        for (auto& array : outputChannels)
            for (Sample*& channel : array)
                if (channel && input.ConsumeBool())
                    channel = store[input.ConsumeIntegralInRange<std::size_t>(0, store.size() - 1)]
                                  .data();
    }

    // A bus without an array, or without channels, hands out null.
    for (auto* side : {&inputBuses, &outputBuses})
    {
        auto& arrays = side == &inputBuses ? inputChannels : outputChannels;
        for (std::size_t b = 0; b < side->size(); ++b)
        {
            const bool hasArray = input.ConsumeIntegralInRange(0, 7) != 0;
            channelArray<Sample>((*side)[b]) =
                hasArray && !arrays[b].empty() ? arrays[b].data() : nullptr;
        }
    }
}

template <typename Sample> void FuzzedBuses<Sample>::attach(Vst::ProcessData& data)
{
    data.numInputs = static_cast<int32>(inputBuses.size());
    data.numOutputs = static_cast<int32>(outputBuses.size());
    data.inputs = inputArray && !inputBuses.empty() ? inputBuses.data() : nullptr;
    data.outputs = outputArray && !outputBuses.empty() ? outputBuses.data() : nullptr;
}

template <typename Sample> void FuzzedBuses<Sample>::snapshot()
{
    saved = store;
    savedFlags = flags();
}

template <typename Sample> std::size_t FuzzedBuses<Sample>::indexOf(const Sample* buffer) const
{
    for (std::size_t i = 0; i < store.size(); ++i)
        if (store[i].data() == buffer)
            return i;
    std::abort(); // not one of ours: the fuzzer itself is wrong
}

template <typename Sample>
const std::vector<Sample>& FuzzedBuses<Sample>::now(const Sample* buffer) const
{
    return store[indexOf(buffer)];
}

template <typename Sample>
const std::vector<Sample>& FuzzedBuses<Sample>::before(const Sample* buffer) const
{
    return saved[indexOf(buffer)];
}

template <typename Sample>
bool FuzzedBuses<Sample>::isFirstOutputChannel(const Sample* buffer) const
{
    if (outputChannels.empty())
        return false;
    const auto& out = outputChannels[0];
    return std::find(out.begin(), out.end(), buffer) != out.end();
}

template <typename Sample> std::vector<uint64> FuzzedBuses<Sample>::flags() const
{
    std::vector<uint64> words;
    for (const auto* side : {&inputBuses, &outputBuses})
        for (const Vst::AudioBusBuffers& bus : *side)
            words.push_back(bus.silenceFlags);
    return words;
}

template <typename Sample>
bool FuzzedBuses<Sample>::hasChannelArray(const Vst::AudioBusBuffers& bus)
{
    return channelArray<Sample>(const_cast<Vst::AudioBusBuffers&>(bus)) != nullptr;
}

template <typename Sample> bool FuzzedBuses<Sample>::flagsUnchanged() const
{
    return flags() == savedFlags;
}

template <typename Sample> bool FuzzedBuses<Sample>::otherFlagsUnchanged() const
{
    std::vector<uint64> now = flags();
    std::vector<uint64> then = savedFlags;
    if (!outputBuses.empty()) // the outputs come after the inputs
    {
        now.erase(now.begin() + static_cast<std::ptrdiff_t>(inputBuses.size()));
        then.erase(then.begin() + static_cast<std::ptrdiff_t>(inputBuses.size()));
    }
    return now == then;
}

template <typename Sample> bool FuzzedBuses<Sample>::buffersUnchanged() const
{
    // Bitwise, so that the NaN markers compare equal to themselves.
    for (std::size_t i = 0; i < store.size(); ++i)
        if (!store[i].empty() &&
            std::memcmp(store[i].data(), saved[i].data(), store[i].size() * sizeof(Sample)) != 0)
            return false;
    return true;
}

template class FuzzedBuses<float>;
template class FuzzedBuses<double>;

} // namespace Fuzz
