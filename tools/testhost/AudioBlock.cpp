#include "AudioBlock.h"

#include <algorithm>

namespace TestHost
{

namespace
{

void setChannels(Steinberg::Vst::AudioBusBuffers& bus, std::vector<float*>& pointers)
{
    bus.channelBuffers32 = pointers.data();
}
void setChannels(Steinberg::Vst::AudioBusBuffers& bus, std::vector<double*>& pointers)
{
    bus.channelBuffers64 = pointers.data();
}
} // namespace

template <typename Sample>
AudioBlock<Sample>::AudioBlock(int inputChannels, int outputChannels, int frames)
    : inputStore(static_cast<size_t>(inputChannels), std::vector<Sample>(frames)),
      outputStore(static_cast<size_t>(outputChannels), std::vector<Sample>(frames)),
      capacity(frames)
{
    for (auto& channel : inputStore)
        inputPointers.push_back(channel.data());
    for (auto& channel : outputStore)
        outputPointers.push_back(channel.data());

    inputBus.numChannels = inputChannels;
    outputBus.numChannels = outputChannels;
    setChannels(inputBus, inputPointers);
    setChannels(outputBus, outputPointers);

    data.processMode = Steinberg::Vst::kRealtime;
    data.symbolicSampleSize =
        sizeof(Sample) == 4 ? Steinberg::Vst::kSample32 : Steinberg::Vst::kSample64;
    data.numSamples = frames;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = &inputBus;
    data.outputs = &outputBus;
}

template <typename Sample> void AudioBlock<Sample>::setFrames(int frames)
{
    data.numSamples = std::min(frames, capacity);
}

template <typename Sample> void AudioBlock<Sample>::makeInPlace()
{
    for (size_t c = 0; c < outputPointers.size() && c < inputPointers.size(); ++c)
        outputPointers[c] = inputPointers[c];
}

template <typename Sample> void AudioBlock<Sample>::fillInputs(std::uint32_t seed)
{
    std::uint32_t x = seed ? seed : 1u;
    for (auto& channel : inputStore)
    {
        for (auto& sample : channel)
        {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            sample = static_cast<Sample>(static_cast<double>(x) / 2147483648.0 - 1.0);
        }
    }
}

template <typename Sample> void AudioBlock<Sample>::fillOutputs(Sample value)
{
    for (Sample* channel : outputPointers)
        std::fill(channel, channel + capacity, value);
}

template <typename Sample> std::vector<Sample> AudioBlock<Sample>::inputCopy(int channel) const
{
    const Sample* p = inputPointers[static_cast<size_t>(channel)];
    return std::vector<Sample>(p, p + data.numSamples);
}

template <typename Sample> std::vector<Sample> AudioBlock<Sample>::outputCopy(int channel) const
{
    const Sample* p = outputPointers[static_cast<size_t>(channel)];
    return std::vector<Sample>(p, p + data.numSamples);
}

template class AudioBlock<float>;
template class AudioBlock<double>;

} // namespace TestHost
