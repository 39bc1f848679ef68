#pragma once

#include "pluginterfaces/vst/ivstaudioprocessor.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace TestHost
{

// Buffers and ProcessData for one audio block with one input and one output bus.
// Sample is float (kSample32) or double (kSample64). The ProcessData points into this object,
// so it must not be copied or moved while in use.
template <typename Sample> class AudioBlock
{
public:
    static_assert(std::is_same<Sample, float>::value || std::is_same<Sample, double>::value,
                  "32- or 64-bit samples");

    AudioBlock(int inputChannels, int outputChannels, int frames);
    AudioBlock(const AudioBlock&) = delete;
    AudioBlock& operator=(const AudioBlock&) = delete;

    // Changes the frame count (up to the capacity given at construction).
    void setFrames(int frames);
    // Makes every output channel that has an input counterpart share its buffer.
    void makeInPlace();
    // Fills the inputs with reproducible noise in [-1, 1) from `seed`.
    void fillInputs(std::uint32_t seed);
    // Fills the outputs with a marker value, to see what processing wrote.
    void fillOutputs(Sample value);

    Sample* input(int channel) { return inputPointers[static_cast<size_t>(channel)]; }
    Sample* output(int channel) { return outputPointers[static_cast<size_t>(channel)]; }
    std::vector<Sample> inputCopy(int channel) const;
    std::vector<Sample> outputCopy(int channel) const;

    Steinberg::Vst::AudioBusBuffers inputBus{};
    Steinberg::Vst::AudioBusBuffers outputBus{};
    Steinberg::Vst::ProcessData data;

private:
    std::vector<std::vector<Sample>> inputStore, outputStore;
    std::vector<Sample*> inputPointers, outputPointers;
    int capacity;
};

extern template class AudioBlock<float>;
extern template class AudioBlock<double>;

} // namespace TestHost
