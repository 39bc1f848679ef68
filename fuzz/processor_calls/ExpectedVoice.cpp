#include "ExpectedVoice.h"

#include "FuzzClock.h"

#include <cstring>

namespace Fuzz
{

namespace
{

// What the voice adds to `frames` samples of silent input, in the block's sample type.
template <typename Sample>
std::vector<Sample> renderedOnSilence(Jestomat::RimshotVoice& voice, std::size_t frames)
{
    const bool sounding = voice.isSounding();
    std::vector<Sample> samples;
    for (std::size_t i = 0; i < frames; ++i)
        samples.push_back(Sample(0) +
                          (sounding ? static_cast<Sample>(voice.renderSample()) : Sample(0)));
    return samples;
}

template <typename Sample> bool sameBits(const std::vector<Sample>& a, const std::vector<Sample>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(Sample)) == 0;
}

} // namespace

void ExpectedVoice::stop()
{
    voice.stop();
    hitUnheard = false;
}

void ExpectedVoice::stopAndForget()
{
    stop();
    dropRequest();
}

void ExpectedVoice::setUp(double voiceRate)
{
    stop();
    voice.sampleRate = voiceRate;
}

void ExpectedVoice::beginBlock(bool bypass, std::uint64_t now)
{
    const bool fresh = requestedAt && playable(*requestedAt, now);
    requestedAt.reset(); // used up whether it plays or not
    if (bypass)
        stop();
    else if (fresh)
    {
        voice.start();
        hitUnheard = true;
    }
}

template <typename Sample>
ExpectedVoice::Verdict ExpectedVoice::render(const std::vector<Sample>& samples)
{
    // A hit begun here instead, from the voice as it is: what an unwanted start would sound like.
    Jestomat::RimshotVoice restarted = voice;
    restarted.start();
    const bool missing = hitUnheard;
    hitUnheard = false;

    if (sameBits(samples, renderedOnSilence<Sample>(voice, samples.size())))
        return Verdict::AsExpected;
    if (missing)
        return Verdict::FreshRequestUnplayed;
    if (sameBits(samples, renderedOnSilence<Sample>(restarted, samples.size())))
        return Verdict::UnaskedHit;
    return Verdict::HitCutOrChanged;
}

template ExpectedVoice::Verdict ExpectedVoice::render(const std::vector<float>&);
template ExpectedVoice::Verdict ExpectedVoice::render(const std::vector<double>&);

} // namespace Fuzz
