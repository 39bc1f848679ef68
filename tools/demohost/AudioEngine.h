#pragma once

#include "AudioBlock.h"
#include "Take.h"
#include "TestTone.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"

#include <atomic>
#include <cstdint>
#include <thread>

namespace DemoHost
{

// A host's audio thread: feeds the processor a test tone, block after block, on a thread of its
// own, and records what goes in and comes out when asked to. The processor must be set up for
// stereo 32-bit processing and switched on before start, and is only reached from the audio
// thread until stop.
class AudioEngine
{
public:
    struct Settings
    {
        double sampleRate = 48000.0;
        int blockFrames = 256;
        bool realTime = true; // one block per block duration, as a sound card would ask
        double toneFrequency = 220.0;
        double toneLevel = 0.063; // -24 dBFS
    };

    // Everything the audio thread touches is allocated here, recordCapacity frames included.
    AudioEngine(Steinberg::Vst::IAudioProcessor& processor, const Settings& settings,
                size_t recordCapacity);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    void start();
    void stop();

    // Records the next `frames` frames (up to the capacity), from the start of the next block.
    // One recording per engine.
    void record(size_t frames);
    // Whether the audio thread has recorded its first block.
    bool recordingStarted() const { return recordBegun.load(std::memory_order_acquire); }
    bool recordingDone() const { return recordFinished.load(std::memory_order_acquire); }
    // The recording, once done; empty before.
    Take takeRecording();

    // How many times the output began to depart from the input: hits heard so far.
    int hitsHeard() const { return hits.load(std::memory_order_relaxed); }
    // The largest output magnitude since the previous call.
    float takePeak() { return peak.exchange(0.0f, std::memory_order_relaxed); }

private:
    void run();
    void processBlock();
    void recordBlock(int frames);
    void meterBlock(int frames);

    Steinberg::Vst::IAudioProcessor& processor;
    const Settings settings;
    TestTone tone;
    TestHost::AudioBlock<float> block;
    Take recording;

    std::atomic<bool> running{false};
    std::atomic<size_t> recordRequest{0};
    std::atomic<bool> recordBegun{false};
    std::atomic<bool> recordFinished{false};
    std::atomic<int> hits{0};
    std::atomic<float> peak{0.0f};

    // Owned by the audio thread while it runs.
    size_t recordPosition = 0;
    size_t recordTarget = 0;
    bool hitSounding = false;

    std::thread thread;
};

} // namespace DemoHost
