#include "AudioEngine.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace DemoHost
{

AudioEngine::AudioEngine(Steinberg::Vst::IAudioProcessor& processor, const Settings& settings,
                         size_t recordCapacity)
    : processor(processor), settings(settings),
      tone(settings.toneFrequency, settings.toneLevel, settings.sampleRate),
      block(2, 2, settings.blockFrames)
{
    recording.sampleRate = settings.sampleRate;
    recording.input.resize(recordCapacity);
    recording.left.resize(recordCapacity);
    recording.right.resize(recordCapacity);
}

AudioEngine::~AudioEngine()
{
    stop();
}

void AudioEngine::start()
{
    if (running.exchange(true))
        return;
    thread = std::thread([this] { run(); });
}

void AudioEngine::stop()
{
    running.store(false);
    if (thread.joinable())
        thread.join();
}

void AudioEngine::record(size_t frames)
{
    recordRequest.store(std::min(frames, recording.input.size()), std::memory_order_release);
}

Take AudioEngine::takeRecording()
{
    if (!recordingDone())
        return Take{};
    Take take = std::move(recording);
    take.input.resize(recordTarget);
    take.left.resize(recordTarget);
    take.right.resize(recordTarget);
    return take;
}

void AudioEngine::run()
{
    // Audio threads run above the user interface, as a host's do.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);

    using Clock = std::chrono::steady_clock;
    const auto blockDuration = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(settings.blockFrames / settings.sampleRate));
    auto deadline = Clock::now();
    while (running.load(std::memory_order_relaxed))
    {
        processBlock();
        if (!settings.realTime)
            continue;
        deadline += blockDuration;
        const auto now = Clock::now();
        // After a stall (a debugger, a suspended machine) carry on from now instead of racing
        // to catch up.
        if (now - deadline > std::chrono::milliseconds(100))
            deadline = now;
        std::this_thread::sleep_until(deadline);
    }
}

void AudioEngine::processBlock()
{
    const int frames = settings.blockFrames;
    for (int i = 0; i < frames; ++i)
    {
        const float sample = tone.next();
        block.input(0)[i] = sample;
        block.input(1)[i] = sample;
    }
    block.data.inputParameterChanges = nullptr;
    processor.process(block.data);
    recordBlock(frames);
    meterBlock(frames);
}

void AudioEngine::recordBlock(int frames)
{
    if (recordTarget == 0)
    {
        recordTarget = recordRequest.load(std::memory_order_acquire);
        if (recordTarget == 0)
            return;
    }
    if (recordPosition >= recordTarget)
        return;
    const size_t count = std::min(static_cast<size_t>(frames), recordTarget - recordPosition);
    std::copy_n(block.input(0), count, recording.input.begin() + recordPosition);
    std::copy_n(block.output(0), count, recording.left.begin() + recordPosition);
    std::copy_n(block.output(1), count, recording.right.begin() + recordPosition);
    recordPosition += count;
    recordBegun.store(true, std::memory_order_release);
    if (recordPosition == recordTarget)
        recordFinished.store(true, std::memory_order_release);
}

void AudioEngine::meterBlock(int frames)
{
    float blockPeak = 0.0f;
    bool departs = false;
    for (int channel = 0; channel < 2; ++channel)
    {
        const float* in = block.input(channel);
        const float* out = block.output(channel);
        for (int i = 0; i < frames; ++i)
        {
            blockPeak = std::max(blockPeak, std::fabs(out[i]));
            departs = departs || out[i] != in[i];
        }
    }
    if (departs && !hitSounding)
        hits.fetch_add(1, std::memory_order_relaxed);
    hitSounding = departs;

    float previous = peak.load(std::memory_order_relaxed);
    while (blockPeak > previous &&
           !peak.compare_exchange_weak(previous, blockPeak, std::memory_order_relaxed))
    {
    }
}

} // namespace DemoHost
