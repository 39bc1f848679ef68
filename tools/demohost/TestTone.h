#pragma once

namespace DemoHost
{

// The demo's input signal: a steady sine, quiet enough that a rimshot stands out above it.
class TestTone
{
public:
    TestTone(double frequency, double level, double sampleRate);

    // The next sample; the phase is kept in double precision so the tone stays clean for hours.
    float next();

private:
    double step;
    double level;
    double phase = 0.0;
};

} // namespace DemoHost
