#pragma once

#include "pluginterfaces/vst/ivstaudioprocessor.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <vector>

namespace Fuzz
{

// How output channel buffers may share storage with other buffers.
enum class Aliasing
{
    None,    // every buffer is its own
    InPlace, // output channel c of the first bus is input channel c where both exist
    Crossed, // any output channel may be any other buffer, outputs included
};

// The audio side of one fuzzed block: up to two input and two output buses (or a bus array not
// handed over), channel counts beyond 64, missing channel arrays and buffers, aliasing, and any
// silence flags. Every array and buffer has exactly the size it claims, so a read or write past
// it is an overflow for AddressSanitizer. Inputs hold reproducible noise in [-1, 1), outputs a
// NaN marker.
template <typename Sample> class FuzzedBuses
{
public:
    FuzzedBuses(FuzzedDataProvider& input, Steinberg::int32 frames);
    FuzzedBuses(const FuzzedBuses&) = delete;
    FuzzedBuses& operator=(const FuzzedBuses&) = delete;

    // Points the block's bus fields at these buses.
    void attach(Steinberg::Vst::ProcessData& data);
    // Keeps a copy of every buffer and flag word, to compare with after processing.
    void snapshot();

    // A buffer's samples now and at the snapshot; `buffer` is one of this object's.
    const std::vector<Sample>& now(const Sample* buffer) const;
    const std::vector<Sample>& before(const Sample* buffer) const;
    // Whether `buffer` is one of the channels of the first output bus.
    bool isFirstOutputChannel(const Sample* buffer) const;
    bool flagsUnchanged() const;
    // The same for every bus but the first output bus, the only one whose flags are written.
    bool otherFlagsUnchanged() const;
    // Whether the bus hands out a channel array for this sample type.
    static bool hasChannelArray(const Steinberg::Vst::AudioBusBuffers& bus);
    bool buffersUnchanged() const;

    std::vector<Steinberg::Vst::AudioBusBuffers> inputBuses, outputBuses;
    // Channel arrays, null entries included; a bus without an array hands out null instead.
    std::vector<std::vector<Sample*>> inputChannels, outputChannels;
    bool inputArray = true, outputArray = true; // false: the bus array is not handed over
    Aliasing aliasing = Aliasing::None;
    Steinberg::int32 frames;

private:
    std::size_t indexOf(const Sample* buffer) const;
    std::vector<Steinberg::uint64> flags() const;

    std::vector<std::vector<Sample>> store, saved;
    std::vector<Steinberg::uint64> savedFlags;
};

extern template class FuzzedBuses<float>;
extern template class FuzzedBuses<double>;

} // namespace Fuzz
