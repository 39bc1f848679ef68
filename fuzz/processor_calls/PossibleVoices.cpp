/*
 * Keeps a set of distinct voice states and narrows it block by block. A block takes two calls:
 * beginBlock may add a started copy of each state, then keepThoseRendering advances them all and
 * drops those whose samples differ. Stops and set-ups change states in place, which can make
 * several alike, so each change ends in dropDuplicates.
 */
#include "PossibleVoices.h"

#include <algorithm>
#include <cstring>

namespace Fuzz
{

namespace
{

bool sameVoice(const Jestomat::RimshotVoice& a, const Jestomat::RimshotVoice& b)
{
    // Comparing bits lets a NaN rate or phase equal itself; with == such states would never merge
    // and the set could double at each request.
    return std::memcmp(&a.sampleRate, &b.sampleRate, sizeof a.sampleRate) == 0 &&
           std::memcmp(&a.phase, &b.phase, sizeof a.phase) == 0 && a.position == b.position &&
           a.noiseState == b.noiseState;
}

} // namespace

void PossibleVoices::stopAndForget()
{
    for (auto& voice : states)
        voice.stop();
    pending = false;
    dropDuplicates();
}

void PossibleVoices::setUp(double voiceRate)
{
    for (auto& voice : states)
    {
        voice.stop();
        voice.sampleRate = voiceRate;
    }
    dropDuplicates();
}

void PossibleVoices::beginBlock(bool bypass)
{
    // Taken before the loop, so the started copies appended below are not split again: two states
    // become at most four.
    const std::size_t before = states.size();
    for (std::size_t i = 0; i < before; ++i)
    {
        if (bypass)
            states[i].stop();
        else if (pending)
        {
            states.push_back(states[i]);
            states.back().start();
        }
    }
    pending = false;
    dropDuplicates();
}

template <typename Sample>
bool PossibleVoices::keepThoseRendering(const std::vector<Sample>& samples)
{
    std::vector<Jestomat::RimshotVoice> kept;
    for (Jestomat::RimshotVoice voice : states)
    {
        // The processor adds the voice in the block's sample type to the silent input.
        const bool sounding = voice.isSounding();
        bool same = true;
        for (Sample actual : samples)
        {
            const Sample expected =
                Sample(0) + (sounding ? static_cast<Sample>(voice.renderSample()) : Sample(0));
            same = same && std::memcmp(&actual, &expected, sizeof actual) == 0;
        }
        if (same)
            kept.push_back(voice);
    }
    states = std::move(kept);
    dropDuplicates();
    // Once empty, the set stays empty, as the other methods only change or copy states it already
    // holds.
    return !states.empty();
}

template bool PossibleVoices::keepThoseRendering(const std::vector<float>&);
template bool PossibleVoices::keepThoseRendering(const std::vector<double>&);

void PossibleVoices::dropDuplicates()
{
    std::vector<Jestomat::RimshotVoice> distinct;
    for (const auto& voice : states)
        if (std::none_of(distinct.begin(), distinct.end(),
                         [&](const Jestomat::RimshotVoice& other)
                         { return sameVoice(voice, other); }))
            distinct.push_back(voice);
    states = std::move(distinct);
}

} // namespace Fuzz
