// The controller's own state stream: what getState writes and what setState accepts, corrects
// or refuses.
#include "ControllerHarness.h"

#include "public.sdk/source/common/memorystream.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace ControllerTests;
using TestHost::Bytes;
using TestHost::wordsLE;

namespace
{

bool isCategory(int32_t joke, int32_t category)
{
    return joke >= 0 && joke < Jestomat::kJokeCount && Jestomat::kJokes[joke].category == category;
}

} // namespace

TEST(ControllerState, NewControllerSavesFrenchAllHiddenOffAndItsFirstJoke)
{
    ControllerHarness harness;
    const int32_t joke = harness.jokes().currentJoke;
    ASSERT_GE(joke, 0);
    ASSERT_LT(joke, Jestomat::kJokeCount);
    EXPECT_EQ(harness.saveState(), wordsLE({1, 0, 0, joke, 0, 0}));
}

TEST(ControllerState, WritesEditedFieldsAndAnotherControllerRestoresThem)
{
    ControllerHarness saver;
    Jestomat::JokeState& jokes = saver.jokes();
    jokes.language = Jestomat::kLanguageEnglish;
    jokes.setCategory(Jestomat::kCategorySynthsStudio);
    jokes.punchlineShown = true;
    jokes.autoAdvanceSeconds = 60;
    const int32_t saved = jokes.currentJoke;

    const Bytes bytes = saver.saveState();
    EXPECT_EQ(bytes, wordsLE({1, 1, 3, saved, 1, 60}));

    ControllerHarness loader;
    ASSERT_EQ(loader.loadState(bytes), kResultOk);
    EXPECT_EQ(loader.saveState(), bytes);

    // The deck is not saved: both continue with a fresh shuffle that keeps the saved joke back.
    for (ControllerHarness* harness : {&saver, &loader})
    {
        harness->jokes().dealNext();
        EXPECT_NE(harness->jokes().currentJoke, saved);
        EXPECT_TRUE(isCategory(harness->jokes().currentJoke, Jestomat::kCategorySynthsStudio));
    }
}

TEST(ControllerState, LoadCorrectsOutOfRangeValuesThroughTheDeck)
{
    constexpr int32_t kDealt = -1; // a joke of the loaded category other than the saved one
    struct Case
    {
        const char* name;
        Bytes stream;
        int32_t language, category, joke;
        bool punchlineShown;
        int32_t autoAdvanceSeconds;
    } const cases[] = {
        {"all in range", wordsLE({1, 1, 2, 30, 0, 15}), 1, 2, 30, false, 15},
        {"joke of another category, odd interval", wordsLE({1, 0, 1, 30, 1, 20}), 0, 1, kDealt,
         true, 0},
        {"everything clamped", wordsLE({1, 5, -4, 72, 0, 60}), 1, 0, kDealt, false, 60},
        {"negative language and joke", wordsLE({1, -3, 0, -1, 9, -15}), 0, 0, kDealt, true, 0},
        {"category all keeps any row", wordsLE({1, 0, 0, 71, 0, 30}), 0, 0, 71, false, 30},
        {"trailing words are not read", wordsLE({1, 1, 3, 50, 1, 30, 0, 0}), 1, 3, 50, true, 30},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ControllerHarness harness;
        // Display joke 30 first, so a deal that wrongly kept it would show.
        harness.jokes().restore(0, 2, 30, 0, 0);

        ASSERT_EQ(harness.loadState(c.stream), kResultOk);
        const Jestomat::JokeState& jokes = harness.jokes();
        EXPECT_EQ(jokes.language, c.language);
        EXPECT_EQ(jokes.category, c.category);
        if (c.joke == kDealt)
        {
            EXPECT_NE(jokes.currentJoke, 30);
            EXPECT_TRUE(c.category == 0 ? jokes.currentJoke >= 0 && jokes.currentJoke < 72
                                        : isCategory(jokes.currentJoke, c.category));
        }
        else
        {
            EXPECT_EQ(jokes.currentJoke, c.joke);
        }
        EXPECT_EQ(jokes.punchlineShown, c.punchlineShown);
        EXPECT_EQ(jokes.autoAdvanceSeconds, c.autoAdvanceSeconds);
    }
}

TEST(ControllerState, LoadStopsReadingAfterTheSixthWord)
{
    ControllerHarness harness;
    auto stream = TestHost::streamOf(wordsLE({1, 0, 2, 30, 0, 0, 77}));
    ASSERT_EQ(harness.edit().setState(stream), kResultOk);
    int64 position = -1;
    stream->tell(&position);
    EXPECT_EQ(position, 24);
}

TEST(ControllerState, RefusedStreamsLeaveTheJokeStateAlone)
{
    // Every word differs from the state set up below, so a partial load would show.
    const Bytes full = wordsLE({1, 0, 3, 50, 0, 60});
    struct Case
    {
        const char* name;
        Bytes stream;
    } const cases[] = {
        {"empty", {}},
        {"version word only", wordsLE({1})},
        {"five words", wordsLE({1, 0, 3, 50, 0})},
        {"one byte short", Bytes(full.begin(), full.end() - 1)},
        {"version 2", wordsLE({2, 0, 3, 50, 0, 60})},
        {"version 0", wordsLE({0, 0, 3, 50, 0, 60})},
        {"version -1", wordsLE({-1, 0, 3, 50, 0, 60})},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ControllerHarness harness;
        harness.jokes().restore(1, 2, 30, 1, 30);
        harness.jokes().dealNext(); // builds a deck, which a load would throw away
        harness.jokes().punchlineShown = true;
        const JokeSnapshot before(harness.jokes());

        EXPECT_EQ(harness.loadState(c.stream), kResultFalse);
        EXPECT_TRUE(JokeSnapshot(harness.jokes()) == before);
    }
}

TEST(ControllerState, NullStreamsAreInvalidArguments)
{
    ControllerHarness harness;
    const JokeSnapshot before(harness.jokes());
    harness.edit().setParamNormalized(Jestomat::kBypassTag, 1.0);

    EXPECT_EQ(harness.edit().getState(nullptr), kInvalidArgument);
    EXPECT_EQ(harness.edit().setState(nullptr), kInvalidArgument);
    EXPECT_EQ(harness.edit().setComponentState(nullptr), kInvalidArgument);

    EXPECT_TRUE(JokeSnapshot(harness.jokes()) == before);
    EXPECT_EQ(harness.bypassValue(), 1.0);
}

TEST(ControllerState, SaveIntoAStreamThatFillsUpFailsAndKeepsWhatFitted)
{
    ControllerHarness harness;
    harness.jokes().restore(1, 2, 30, 1, 15);
    const Bytes full = wordsLE({1, 1, 2, 30, 1, 15});

    for (std::size_t capacity = 0; capacity <= full.size() + 4; ++capacity)
    {
        SCOPED_TRACE(capacity);
        TestHost::LimitedStream stream(capacity);
        const bool fits = capacity >= full.size();
        EXPECT_EQ(harness.edit().getState(&stream), fits ? kResultOk : kResultFalse);
        const std::size_t kept = fits ? full.size() : capacity;
        EXPECT_EQ(stream.written(), Bytes(full.begin(), full.begin() + kept));
    }
}

namespace
{

// An open view that counts what the controller tells it.
struct CountingView : Jestomat::JokeStateView
{
    void showRestoredState() noexcept override { ++restores; }
    void showChangeFromOtherView(uint64_t clockStart) noexcept override
    {
        ++changes;
        lastClockStart = clockStart;
    }
    int restores = 0, changes = 0;
    uint64_t lastClockStart = 0;
};

} // namespace

TEST(ControllerState, ARestoreIsShownByEveryOpenViewAndARefusedOneByNone)
{
    ControllerHarness harness;
    Jestomat::JokeStateViews& views = harness.controller().openViews();
    CountingView first, second, closed;
    ASSERT_TRUE(views.add(first));
    ASSERT_TRUE(views.add(second));
    ASSERT_TRUE(views.add(second)); // a view is there once
    ASSERT_TRUE(views.add(closed));
    views.remove(closed);

    ASSERT_EQ(harness.loadState(wordsLE({1, 1, 2, 30, 0, 15})), kResultOk);
    EXPECT_EQ(harness.loadState(wordsLE({1, 1, 2, 30, 0})), kResultFalse);
    EXPECT_EQ(harness.edit().setState(nullptr), kInvalidArgument);
    EXPECT_EQ(first.restores, 1);
    EXPECT_EQ(second.restores, 1);
    EXPECT_EQ(closed.restores, 0);

    // A change made in one view goes to the others, with that view's clock.
    views.showChangeFrom(second, 1234);
    EXPECT_EQ(first.changes, 1);
    EXPECT_EQ(first.lastClockStart, 1234u);
    EXPECT_EQ(second.changes, 0);
    EXPECT_EQ(closed.changes, 0);
    views.remove(first);
    views.remove(second);
}
