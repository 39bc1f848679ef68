#pragma once

#include <cstdint>

namespace Jestomat
{

// The processor's one-shot drum hit: a pitched body that glides from 155 Hz towards 65 Hz,
// a tone-and-noise layer from 0.14 s and a noise tail from 0.3 s, 0.82 s in all.
// A plain record so the processor can own it by value and touch it from the audio thread freely.
struct RimshotVoice
{
    // Length of one hit in seconds.
    static constexpr double kHitSeconds = 0.82;

    double sampleRate = 44100.0;
    double phase = 0.0;                     // body oscillator phase in radians, never wrapped
    std::int64_t position = -1;             // next sample index of the hit; negative while idle
    std::uint32_t noiseState = 0xCAFE1234u; // runs on from hit to hit, never reseeded

    void start()
    {
        position = 0;
        phase = 0.0;
    }
    void stop() { position = -1; }
    bool isSounding() const { return position >= 0; }

    // The next sample of the hit (0.0 while idle); advances the voice.
    double renderSample();
};

} // namespace Jestomat
