#pragma once

#include "processor/RimshotVoice.h"

#include <cstddef>
#include <vector>

namespace Fuzz
{

// The states the processor's rimshot voice may be in after the host calls so far. A request
// that a block takes starts one hit; a host's model cannot know whether the processor still took
// a request (it may drop one that waited too long, or that a stop of processing left pending), so
// each block that may take one splits the states in two: started, or not. A block's samples then
// keep only the states that render them, and none left means the processor played something that
// no taking of requests explains: a hit without a request, a request taken twice, a hit that ran
// on past a stop. The voice's sound is the processor's own RimshotVoice; what is checked here is
// when hits start and stop, not how they sound.
class PossibleVoices
{
public:
    PossibleVoices() : states(1) {}

    void request() { pending = true; }
    // An activation change: every hit stops and a pending request is dropped.
    void stopAndForget();
    // A set-up: every hit stops and the voice takes the rate.
    void setUp(double voiceRate);

    // A block begins: Bypass stops every hit, else a pending request may start one. The request
    // is used up either way.
    void beginBlock(bool bypass);
    // The block rendered `frames` samples onto silent input: keeps the states whose next
    // samples, in the block's sample type, are `samples`, and answers whether any is left.
    template <typename Sample> bool keepThoseRendering(const std::vector<Sample>& samples);

    std::size_t count() const { return states.size(); }

private:
    void dropDuplicates();

    std::vector<Jestomat::RimshotVoice> states;
    bool pending = false;
};

} // namespace Fuzz
