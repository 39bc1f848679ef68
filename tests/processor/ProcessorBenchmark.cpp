// Times the processor's audio callback against bare baselines measured in the same run and
// prints the ratios. Run it through the run_processor_benchmark target (under Wine when
// cross-compiled); a Release build gives meaningful figures.
#include "AudioBlock.h"
#include "processor/Processor.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace
{

constexpr int kFrames = 512;
constexpr int kPassThroughBlocks = 20000;
constexpr int kHitBlocks = 64; // 32768 samples: the hit sounds throughout at 44.1 kHz
constexpr int kHitRounds = 6;
constexpr int kTrials = 15;
constexpr double kSampleRate = 44100.0;

volatile std::size_t opaqueBytes = 0;

// Keeps the compiler from dropping or merging work whose result nobody reads.
inline void clobberMemory()
{
    asm volatile("" : : : "memory");
}

// Runs every workload once per trial, interleaved so that a change in the machine's load
// touches all of them alike, and keeps each one's best time in seconds: the least disturbed
// run is the truest.
template <std::size_t N>
std::array<double, N> bestSeconds(const std::array<std::function<void()>, N>& workloads)
{
    std::array<double, N> best;
    best.fill(1e30);
    for (int trial = 0; trial < kTrials; ++trial)
    {
        for (std::size_t w = 0; w < N; ++w)
        {
            const auto start = std::chrono::steady_clock::now();
            workloads[w]();
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            best[w] = std::min(best[w], elapsed.count());
        }
    }
    return best;
}

// A processor set up and active, as a host would drive it.
class BenchProcessor
{
public:
    explicit BenchProcessor(int32 sampleSize)
    {
        IPtr<FUnknown> unknown = owned(Jestomat::Processor::createInstance(nullptr));
        component = FUnknownPtr<IComponent>(unknown);
        audio = FUnknownPtr<IAudioProcessor>(unknown);
        connection = FUnknownPtr<IConnectionPoint>(unknown);
        component->initialize(&host);
        ProcessSetup setup{kRealtime, sampleSize, kFrames, kSampleRate};
        audio->setupProcessing(setup);
        component->setActive(true);
        rimshot->setMessageID("Rimshot");
    }
    ~BenchProcessor()
    {
        component->setActive(false);
        component->terminate();
    }

    void requestRimshot() { connection->notify(rimshot); }
    IAudioProcessor& processor() { return *audio; }

private:
    HostApplication host; // not reference counted: kept here for the processor's life
    IPtr<IComponent> component;
    IPtr<IAudioProcessor> audio;
    IPtr<IConnectionPoint> connection;
    IPtr<IMessage> rimshot = owned(static_cast<IMessage*>(new HostMessage()));
};

// The same transcendental work as one sample of a hit in its last layer, with nothing else.
template <typename Sample> void bareHitLoop(Sample* out, int samples)
{
    const double inv = 1.0 / kSampleRate;
    double phase = 0.0;
    for (int s = 0; s < samples; ++s)
    {
        const double t = s * inv;
        phase += (std::exp(t * -45.0) * 565.4866776461628 + 408.4070449666731) * inv;
        double v = std::exp(t * -30.0) * std::sin(phase) * 0.075;
        const double u = t - 0.14;
        v += std::sin(u * 1099.5574287564275) * 0.02656 * std::exp(u * -38.0);
        v += std::exp((t - 0.3) * -9.0) * 0.052;
        out[s % kFrames] += static_cast<Sample>(v);
    }
}

template <typename Sample> void report(const char* bits)
{
    const int32 sampleSize = sizeof(Sample) == 4 ? kSample32 : kSample64;
    // Separate processors, so the hit never spills into the pass-through runs.
    BenchProcessor passThrough(sampleSize), hit(sampleSize);
    TestHost::AudioBlock<Sample> outOfPlace(2, 2, kFrames), inPlace(2, 2, kFrames);
    outOfPlace.fillInputs(1);
    inPlace.fillInputs(1);
    inPlace.makeInPlace();
    opaqueBytes = kFrames * sizeof(Sample);

    const auto processBlocks =
        [](BenchProcessor& bench, TestHost::AudioBlock<Sample>& block, int blocks)
    {
        for (int i = 0; i < blocks; ++i)
        {
            bench.processor().process(block.data);
            clobberMemory();
        }
    };
    const std::array<std::function<void()>, 5> workloads = {
        [&]
        {
            // Through the C library's memcpy, as the processor copies: a size the compiler
            // knows would be inlined as a string move and measure something else.
            const std::size_t size = opaqueBytes;
            for (int i = 0; i < kPassThroughBlocks; ++i)
            {
                std::memcpy(outOfPlace.output(0), outOfPlace.input(0), size);
                std::memcpy(outOfPlace.output(1), outOfPlace.input(1), size);
                clobberMemory();
            }
        },
        [&] { processBlocks(passThrough, outOfPlace, kPassThroughBlocks); },
        [&] { processBlocks(passThrough, inPlace, kPassThroughBlocks); },
        [&]
        {
            for (int round = 0; round < kHitRounds; ++round)
            {
                hit.requestRimshot();
                processBlocks(hit, outOfPlace, kHitBlocks);
            }
        },
        [&]
        {
            for (int round = 0; round < kHitRounds; ++round)
            {
                bareHitLoop(outOfPlace.output(0), kHitBlocks * kFrames);
                clobberMemory();
            }
        },
    };
    const std::array<double, 5> t = bestSeconds(workloads);

    std::printf("%s pass-through, out of place: process / two memcpy = %.3f (target <= 1.1)\n",
                bits, t[1] / t[0]);
    std::printf("%s pass-through, in place: process / two memcpy = %.3f (target <= 0.1)\n", bits,
                t[2] / t[0]);
    std::printf("%s hit sounding: process / bare 4 exp + 2 sin loop = %.3f (target <= 1.2)\n", bits,
                t[3] / t[4]);
}

} // namespace

int main()
{
    report<float>("32-bit");
    report<double>("64-bit");
    return 0;
}
