// The controller's setState and setComponentState with any bytes, whole or in pieces, mixed with
// what the editor does to the joke state (deal, pick a category, switch language, reveal, step
// auto-advance). After every step getState writes a valid stream and the joke state holds.
//
// Input: byte 0 seeds the deck's engine (the controller's own seed is random); then up to 100
// steps, each an opcode byte (mod 8) followed by its operands:
//   0 setState, 1 setComponentState: a byte with the largest piece per read (mod 9, 0 = as asked)
//     and a length byte (mod 40), then that many stream bytes
//   2 deal, 3 select category (4 bytes, little-endian), 4 switch language, 5 reveal punchline,
//   6 step auto-advance, 7 getState into a stream with room for (next byte mod 30) bytes
#include "ChunkedReadStream.h"
#include "FuzzCheck.h"
#include "JokeInvariants.h"
#include "StateStreams.h"
#include "LittleEndian.h"
#include "controller/Controller.h"
#include "module/PluginIds.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <algorithm>

using namespace Steinberg;
using namespace Steinberg::Vst;
using Fuzz::check;
using Jestomat::JokeState;

namespace
{

constexpr int kMostSteps = 100;

// The input, consumed from the front; reads past the end give zeros.
struct Input
{
    const std::uint8_t* data;
    std::size_t size;
    std::size_t used = 0;

    bool done() const { return used >= size; }
    std::uint8_t byte() { return used < size ? data[used++] : 0; }
    const std::uint8_t* take(std::size_t& count)
    {
        count = std::min(count, size - std::min(used, size));
        const std::uint8_t* start = data + std::min(used, size);
        used += count;
        return start;
    }
};

// Everything a refused load must leave as it was, the engine included.
bool sameJokes(const JokeState& a, const JokeState& b)
{
    return a.language == b.language && a.category == b.category && a.currentJoke == b.currentJoke &&
           a.punchlineShown == b.punchlineShown && a.autoAdvanceSeconds == b.autoAdvanceSeconds &&
           a.rng == b.rng && a.deck == b.deck && a.deckCategory == b.deckCategory;
}

// The words a complete version 1 stream of the given bytes carries, or false.
bool completeStream(const std::uint8_t* bytes, std::size_t count, std::size_t words,
                    std::size_t chunk)
{
    // Pieces shorter than a word make the word's read come up short.
    return count >= words * 4 && Fuzz::wordLE(bytes, 0) == 1 && (chunk == 0 || chunk >= 4);
}

void loadControllerState(Jestomat::Controller& controller, Input& in)
{
    const std::size_t chunk = in.byte() % 9;
    std::size_t count = in.byte() % 40;
    const std::uint8_t* bytes = in.take(count);
    const JokeState before = controller.jokeState();

    Fuzz::ChunkedReadStream stream(bytes, count, chunk);
    const tresult result = controller.setState(&stream);
    const JokeState& jokes = controller.jokeState();
    if (result != kResultOk)
    {
        check(result == kResultFalse, "a refused controller state answers kResultFalse");
        check(sameJokes(before, jokes), "a refused controller state changes nothing");
        check(!completeStream(bytes, count, 6, chunk), "a complete stream read whole loads");
        return;
    }
    check(count >= 24 && Fuzz::wordLE(bytes, 0) == 1, "only a complete version 1 stream loads");
    const std::int32_t language = Fuzz::wordLE(bytes, 1);
    const std::int32_t category = Fuzz::wordLE(bytes, 2);
    const std::int32_t joke = Fuzz::wordLE(bytes, 3);
    const std::int32_t interval = Fuzz::wordLE(bytes, 5);
    check(jokes.language == std::clamp(language, 0, 1), "the language is clamped");
    check(jokes.category == std::clamp(category, 0, 3), "the category is clamped");
    check(jokes.punchlineShown == (Fuzz::wordLE(bytes, 4) != 0), "any non-zero reveals");
    const bool known = interval == 15 || interval == 30 || interval == 60;
    check(jokes.autoAdvanceSeconds == (known ? interval : 0), "unknown intervals are off");
    const bool fits = joke >= 0 && joke < Jestomat::kJokeCount &&
                      (jokes.category == 0 || Jestomat::kJokes[joke].category == jokes.category);
    check(!fits || jokes.currentJoke == joke, "a saved joke of the category is shown again");
}

void loadComponentState(Jestomat::Controller& controller, Input& in)
{
    const std::size_t chunk = in.byte() % 9;
    std::size_t count = in.byte() % 40;
    const std::uint8_t* bytes = in.take(count);
    const ParamValue before = controller.getParamNormalized(Jestomat::kBypassTag);

    Fuzz::ChunkedReadStream stream(bytes, count, chunk);
    const tresult result = controller.setComponentState(&stream);
    const ParamValue after = controller.getParamNormalized(Jestomat::kBypassTag);
    if (result != kResultOk)
    {
        check(result == kResultFalse, "a refused processor state answers kResultFalse");
        check(after == before, "a refused processor state leaves Bypass alone");
        check(!completeStream(bytes, count, 2, chunk), "a complete stream read whole loads");
        return;
    }
    check(count >= 8 && Fuzz::wordLE(bytes, 0) == 1, "only a complete version 1 stream loads");
    check(after == (Fuzz::wordLE(bytes, 1) != 0 ? 1.0 : 0.0), "Bypass follows the saved word");
}

// What a host would save now: valid whatever came before, and matching the joke state.
void checkSavedState(Jestomat::Controller& controller, std::size_t room)
{
    const JokeState& jokes = controller.jokeState();
    Fuzz::checkJokeInvariants(jokes);
    const double bypass = controller.getParamNormalized(Jestomat::kBypassTag);
    check(bypass == 0.0 || bypass == 1.0, "Bypass is off or on");

    auto stream = owned(new MemoryStream());
    check(controller.getState(stream) == kResultOk, "getState into a memory stream succeeds");
    const TestHost::Bytes saved = TestHost::bytesOf(*stream);
    check(saved == TestHost::wordsLE({1, jokes.language, jokes.category, jokes.currentJoke,
                                      jokes.punchlineShown ? 1 : 0, jokes.autoAdvanceSeconds}),
          "getState writes version 1 and the joke state");

    TestHost::LimitedStream filling(room);
    const tresult result = controller.getState(&filling);
    check((result == kResultOk) == (room >= saved.size()), "getState fails exactly when short");
    const std::size_t kept = std::min(room, saved.size());
    check(filling.written() == TestHost::Bytes(saved.begin(), saved.begin() + kept),
          "a stream that fills up keeps the part of the state that fitted");
}

// The auto-advance control's steps: off, 15, 30, 60 seconds, off.
std::int32_t nextInterval(std::int32_t seconds)
{
    return seconds == 0 ? 15 : seconds == 15 ? 30 : seconds == 30 ? 60 : 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in{data, size};
    HostApplication host;
    IPtr<FUnknown> unknown = owned(Jestomat::Controller::createInstance(nullptr));
    // createInstance hands out the controller as IEditController.
    auto* controller =
        static_cast<Jestomat::Controller*>(static_cast<IEditController*>(unknown.get()));
    check(controller && controller->initialize(&host) == kResultOk, "the controller initializes");
    // Reproducible runs need a deck that depends on the input only.
    controller->jokeState() = JokeState(in.byte());
    checkSavedState(*controller, 24);

    // Enough steps to walk through a deck and back; longer inputs only slow the search down.
    for (int step = 0; step < kMostSteps && !in.done(); ++step)
    {
        JokeState& jokes = controller->jokeState();
        const std::int32_t shownBefore = jokes.currentJoke;
        std::size_t room = 24;
        switch (in.byte() % 8)
        {
        case 0:
            loadControllerState(*controller, in);
            break;
        case 1:
            loadComponentState(*controller, in);
            break;
        case 2:
            jokes.dealNext();
            check(!jokes.punchlineShown, "a deal hides the punchline");
            check(jokes.currentJoke != shownBefore, "a deal never shows the same joke again");
            break;
        case 3:
        {
            std::uint8_t word[4] = {in.byte(), in.byte(), in.byte(), in.byte()};
            const std::int32_t category = Fuzz::wordLE(word, 0);
            jokes.setCategory(category);
            check(jokes.category == std::clamp(category, 0, 3), "the category is clamped");
            check(jokes.currentJoke != shownBefore, "a deal never shows the same joke again");
            break;
        }
        case 4:
            jokes.language = 1 - jokes.language;
            break;
        case 5:
            jokes.punchlineShown = true;
            break;
        case 6:
            jokes.autoAdvanceSeconds = nextInterval(jokes.autoAdvanceSeconds);
            break;
        default:
            room = in.byte() % 30;
            break;
        }
        checkSavedState(*controller, room);
    }

    controller->terminate();
    return 0;
}
