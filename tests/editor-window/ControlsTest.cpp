// Every control driven with the mouse and the Enter key, as a user works the editor: what each
// one does, that each tells the host once, clicks that do not complete, the rimshot reaching the
// audio and the joke on the clipboard.
#include "AudioBlock.h"
#include "ClipboardText.h"
#include "EditorFixture.h"
#include "MessageLoop.h"
#include "WindowInput.h"
#include "jokes/JokeCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

using namespace Steinberg;
using namespace Jestomat;
using EditorFixture::EditorTest;
using EditorFixture::Shown;

namespace
{

std::wstring wide(const char* utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring text(static_cast<size_t>(std::max(size, 1)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, &text[0], size);
    text.resize(text.size() - 1);
    return text;
}

// ---- One click on each control ----

struct ControlCase
{
    const char* name;
    ControlId control;
    void (*expect)(const Shown& before, const Shown& after);
};

void PrintTo(const ControlCase& c, std::ostream* os)
{
    *os << c.name;
}

void expectUnchanged(const Shown& before, const Shown& after)
{
    EXPECT_EQ(after.language, before.language);
    EXPECT_EQ(after.category, before.category);
    EXPECT_EQ(after.joke, before.joke);
    EXPECT_EQ(after.punchline, before.punchline);
    EXPECT_EQ(after.seconds, before.seconds);
}

template <int32_t category> void expectTabDeals(const Shown& before, const Shown& after)
{
    EXPECT_EQ(after.category, category);
    EXPECT_NE(after.joke, before.joke);
    if (category != kCategoryAll)
    {
        EXPECT_EQ(kJokes[after.joke].category, category);
    }
    EXPECT_FALSE(after.punchline);
    EXPECT_EQ(after.language, before.language);
}

void expectDeal(const Shown& before, const Shown& after)
{
    EXPECT_EQ(after.category, before.category);
    EXPECT_NE(after.joke, before.joke);
    EXPECT_FALSE(after.punchline);
}

void expectPunchlineShown(const Shown& before, const Shown& after)
{
    EXPECT_TRUE(after.punchline);
    EXPECT_EQ(after.joke, before.joke);
}

void expectAutoFifteen(const Shown& before, const Shown& after)
{
    EXPECT_EQ(after.seconds, 15);
    EXPECT_EQ(after.joke, before.joke);
}

void expectOtherLanguage(const Shown& before, const Shown& after)
{
    EXPECT_EQ(after.language, 1 - before.language);
    EXPECT_EQ(after.joke, before.joke);
    EXPECT_EQ(after.punchline, before.punchline);
}

class EachControl : public EditorTest, public ::testing::WithParamInterface<ControlCase>
{
};

TEST_P(EachControl, ActsOnceTellsTheHostOnceAndRepaints)
{
    const ControlCase& c = GetParam();
    const Shown before = shown();
    ASSERT_EQ(before.category, kCategoryAll);
    ASSERT_FALSE(before.punchline);
    paintNow();
    ASSERT_FALSE(TestHost::hasPendingRepaint(editor));

    TestHost::click(editor, EditorFixture::controlCentre(c.control));
    EXPECT_TRUE(TestHost::hasPendingRepaint(editor));
    TestHost::pumpMessages();

    c.expect(before, shown());
    EXPECT_EQ(dirtyCount(), 1u);
    EXPECT_TRUE(allDirtyCallsTrue());
}

INSTANTIATE_TEST_SUITE_P(
    Controls, EachControl,
    ::testing::Values(ControlCase{"AllJokesTabAlreadySelected", kControlCategoryAll,
                                  expectTabDeals<kCategoryAll>},
                      ControlCase{"SoundEngineersTab", kControlCategorySoundEngineers,
                                  expectTabDeals<kCategorySoundEngineers>},
                      ControlCase{"MusiciansTab", kControlCategoryMusicians,
                                  expectTabDeals<kCategoryMusicians>},
                      ControlCase{"SynthsStudioTab", kControlCategorySynthsStudio,
                                  expectTabDeals<kCategorySynthsStudio>},
                      ControlCase{"DropAJoke", kControlDropJoke, expectDeal},
                      ControlCase{"Punchline", kControlPunchline, expectPunchlineShown},
                      ControlCase{"Rimshot", kControlRimshot, expectUnchanged},
                      ControlCase{"Copy", kControlCopy, expectUnchanged},
                      ControlCase{"Auto", kControlAuto, expectAutoFifteen},
                      ControlCase{"Language", kControlLanguage, expectOtherLanguage}),
    [](const ::testing::TestParamInfo<ControlCase>& info) { return info.param.name; });

TEST_F(EditorTest, ActionsThatChangeNothingVisibleStillTellTheHost)
{
    clickControl(kControlPunchline);
    clickControl(kControlPunchline);
    EXPECT_TRUE(shown().punchline);
    // The language switch keeps the joke and its revealed punchline.
    const Shown before = shown();
    clickControl(kControlLanguage);
    const Shown after = shown();
    EXPECT_EQ(after.language, kLanguageEnglish);
    EXPECT_EQ(after.joke, before.joke);
    EXPECT_TRUE(after.punchline);
    EXPECT_EQ(dirtyCount(), 3u);
}

TEST_F(EditorTest, TheSelectedTabDealsOnFromTheSameDeck)
{
    // 24 musician jokes: the tab and 23 more presses show each one once.
    bool seen[kJokeCount] = {};
    for (int press = 0; press < 24; ++press)
    {
        clickControl(kControlCategoryMusicians);
        const Shown now = shown();
        ASSERT_EQ(kJokes[now.joke].category, kCategoryMusicians);
        EXPECT_FALSE(seen[now.joke]) << "joke " << now.joke << " again at press " << press;
        seen[now.joke] = true;
    }
    EXPECT_EQ(dirtyCount(), 24u);
}

// ---- Clicks that do not complete, and the Enter key ----

struct PressCase
{
    const char* name;
    POINT down;
    POINT detour; // a move while the button is held
    POINT up;
    bool activates;       // DROP A JOKE deals on release
    bool enterDealsAfter; // the press made DROP A JOKE the control that Enter repeats
};

void PrintTo(const PressCase& c, std::ostream* os)
{
    *os << c.name;
}

class PressAndRelease : public EditorTest, public ::testing::WithParamInterface<PressCase>
{
};

TEST_P(PressAndRelease, CompletesOnlyOverThePressedControl)
{
    const PressCase& c = GetParam();
    const int32_t before = shown().joke;
    TestHost::pressLeftButton(editor, c.down);
    EXPECT_EQ(GetCapture(), editor);
    EXPECT_EQ(GetFocus(), editor);
    TestHost::moveMouse(editor, c.detour);
    TestHost::releaseLeftButton(editor, c.up);
    EXPECT_EQ(GetCapture(), nullptr);
    TestHost::pumpMessages();

    const int32_t afterRelease = shown().joke;
    EXPECT_EQ(afterRelease != before, c.activates);
    EXPECT_EQ(dirtyCount(), c.activates ? 1u : 0u);

    pressEnter();
    EXPECT_EQ(shown().joke != afterRelease, c.enterDealsAfter);
    EXPECT_EQ(dirtyCount(), (c.activates ? 1u : 0u) + (c.enterDealsAfter ? 1u : 0u));
}

const POINT kDrop = EditorFixture::controlCentre(kControlDropJoke);
const POINT kPunchline = EditorFixture::controlCentre(kControlPunchline);
const POINT kOff = EditorFixture::kOffControls;
// Outside the window altogether, as the captured mouse reports it.
const POINT kOutside{-30, -12};

INSTANTIATE_TEST_SUITE_P(
    Clicks, PressAndRelease,
    ::testing::Values(
        PressCase{"Completed", kDrop, kDrop, kDrop, true, true},
        PressCase{"MovedOffAndReleasedBetweenControls", kDrop, kOff, kOff, false, true},
        PressCase{"ReleasedOverAnotherControl", kDrop, kPunchline, kPunchline, false, true},
        PressCase{"ReleasedOutsideTheWindow", kDrop, kOutside, kOutside, false, true},
        PressCase{"MovedOffAndBackBeforeRelease", kDrop, kOff, kDrop, true, true},
        PressCase{"PressedBetweenControls", kOff, kDrop, kDrop, false, false}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; });

TEST_F(EditorTest, EnterBeforeAnyClickDealsAJoke)
{
    const int32_t before = shown().joke;
    pressEnter();
    EXPECT_NE(shown().joke, before);
    EXPECT_EQ(dirtyCount(), 1u);
}

TEST_F(EditorTest, EnterAfterAClickOutsideEveryControlDoesNothing)
{
    clickAt(EditorFixture::kOffControls);
    const Shown before = shown();
    paintNow();
    TestHost::pressKey(editor, VK_RETURN);
    EXPECT_FALSE(TestHost::hasPendingRepaint(editor));
    TestHost::pumpMessages();
    EditorFixture::Shown after = shown();
    EXPECT_EQ(after.joke, before.joke);
    EXPECT_EQ(dirtyCount(), 0u);
}

TEST_F(EditorTest, HeldEnterRepeatsTheLastPressedControl)
{
    // AUTO steps 15, 30, 60, off: one step per press and per auto-repeat.
    clickControl(kControlAuto);
    EXPECT_EQ(shown().seconds, 15);
    pressEnter();
    EXPECT_EQ(shown().seconds, 30);
    pressEnter(true);
    EXPECT_EQ(shown().seconds, 60);
    pressEnter(true);
    EXPECT_EQ(shown().seconds, 0);
    EXPECT_EQ(dirtyCount(), 4u);
}

TEST_F(EditorTest, OtherKeysDoNothing)
{
    const Shown before = shown();
    for (WPARAM key : {WPARAM{VK_SPACE}, WPARAM{'A'}, WPARAM{VK_ESCAPE}, WPARAM{VK_TAB}})
        TestHost::pressKey(editor, key);
    TestHost::pumpMessages();
    EXPECT_EQ(shown().joke, before.joke);
    EXPECT_EQ(dirtyCount(), 0u);
}

// ---- The rimshot and the clipboard ----

TEST_F(EditorTest, RimshotReachesTheProcessorsNextBlock)
{
    ASSERT_EQ(instance->start(48000.0, 512, Vst::kSample32), kResultOk);
    TestHost::AudioBlock<float> block(2, 2, 512);
    auto processHits = [&](uint32_t seed)
    {
        block.fillInputs(seed);
        block.fillOutputs(7.0f);
        EXPECT_EQ(instance->processor->process(block.data), kResultOk);
        return block.outputCopy(0) != block.inputCopy(0) ||
               block.outputCopy(1) != block.inputCopy(1);
    };
    EXPECT_FALSE(processHits(1)) << "plain pass-through before the click";
    clickControl(kControlRimshot);
    EXPECT_TRUE(processHits(2)) << "the hit starts in the next block";
    EXPECT_EQ(dirtyCount(), 1u);
    instance->stop();
}

TEST_F(EditorTest, CopyPutsTheJokeOnTheClipboardInTheShownLanguage)
{
    const std::set<UINT> textFormats{CF_UNICODETEXT, CF_TEXT, CF_OEMTEXT, CF_LOCALE};
    ASSERT_TRUE(TestHost::putClipboardUnicodeText(L"not the joke"));
    const int32_t joke = shown().joke;
    ASSERT_FALSE(shown().punchline);

    clickControl(kControlCopy);
    EXPECT_EQ(TestHost::clipboardUnicodeText(),
              wide(kJokes[joke].setupFr) + L"\r\n" + wide(kJokes[joke].punchlineFr));
    // Only Unicode text was put there; the other text formats are Windows' own conversions.
    const std::vector<UINT> formats = TestHost::clipboardFormats();
    EXPECT_NE(std::find(formats.begin(), formats.end(), UINT{CF_UNICODETEXT}), formats.end());
    for (UINT format : formats)
        EXPECT_EQ(textFormats.count(format), 1u) << "format " << format;

    clickControl(kControlLanguage);
    clickControl(kControlCopy);
    EXPECT_EQ(TestHost::clipboardUnicodeText(),
              wide(kJokes[joke].setupEn) + L"\r\n" + wide(kJokes[joke].punchlineEn));
    EXPECT_EQ(dirtyCount(), 3u);
}

} // namespace
