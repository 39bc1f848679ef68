#pragma once

#include "processor/RimshotVoice.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Fuzz
{

// The one state the processor's rimshot voice must be in after the host calls so far, from the
// rules for requests alone: each block takes the waiting request, if any; taken at most 400 ms
// after it was made (FuzzClock's rule) it starts a hit unless Bypass is on, taken later it never
// plays. A stop of processing and an activation change drop a waiting request; Bypass, an
// activation change and a set-up stop a hit. The voice's sound is the processor's own
// RimshotVoice: what is checked here is when hits start and stop, not how they sound.
class ExpectedVoice
{
public:
    // How a block's samples differ from the expected ones, if they do.
    enum class Verdict
    {
        AsExpected,
        FreshRequestUnplayed, // a hit that should have begun is missing
        UnaskedHit,           // a hit began that no fresh request called for
        HitCutOrChanged,      // a sounding hit stopped or changed
    };

    void request(std::uint64_t now) { requestedAt = now; }
    // A stop of processing.
    void dropRequest() { requestedAt.reset(); }
    // An activation change: the hit stops and a waiting request is dropped.
    void stopAndForget();
    // A set-up: the hit stops and the voice takes the rate.
    void setUp(double voiceRate);

    // A block begins at `now`, with Bypass as the block leaves it; it takes the waiting request.
    void beginBlock(bool bypass, std::uint64_t now);
    // The block rendered `samples` onto silent input, in its sample type: advances the expected
    // voice by as many samples and says whether they are its own.
    template <typename Sample> Verdict render(const std::vector<Sample>& samples);

private:
    void stop();

    Jestomat::RimshotVoice voice;
    std::optional<std::uint64_t> requestedAt;
    bool hitUnheard = false; // a hit began and no block has rendered it yet
};

} // namespace Fuzz
