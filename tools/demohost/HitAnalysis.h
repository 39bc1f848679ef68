#pragma once

#include "Take.h"

#include <cstddef>

namespace DemoHost
{

// What a take shows of a rimshot. The processor passes its input through bit for bit, so every
// output sample that differs from its input sample carries the hit.
struct HitReport
{
    bool found = false;
    size_t firstFrame = 0;   // first frame in which an output departs from the input
    size_t frameCount = 0;   // from that frame to the last such frame, inclusive
    float hitPeak = 0.0f;    // largest |output - input| over both channels
    float outputPeak = 0.0f; // largest |output| over both channels
};

HitReport analyseHit(const Take& take);

// A linear peak level in decibels relative to full scale; -inf for silence.
double toDecibels(float peak);

} // namespace DemoHost
