// The editor operated and followed as a screen reader does: controls pressed through
// accDoDefaultAction act as clicks do, and the window raises name, state and focus events for
// exactly what changed, whether a press, auto-advance or the host changed it, and none otherwise.
#include "ScreenReader.h"

#include "MessageLoop.h"
#include "WindowInput.h"
#include "jokes/JokeCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace ScreenReader;
using namespace Jestomat;
using EditorFixture::Shown;

namespace
{

// English, all jokes, joke 12 (a sound engineers' one), punchline hidden, auto-advance off.
constexpr Shown kStart{kLanguageEnglish, kCategoryAll, 12, false, 0};

struct ChildWords
{
    std::wstring name;
    DWORD state;
};

std::vector<ChildWords> readAll(IAccessible& client)
{
    std::vector<ChildWords> all;
    for (LONG child = 1; child <= kChildCount; ++child)
        all.push_back(ChildWords{nameOf(client, child), stateOf(client, child)});
    return all;
}

WinEvent nameChange(HWND window, LONG child)
{
    return WinEvent{EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, child};
}

WinEvent stateChange(HWND window, LONG child)
{
    return WinEvent{EVENT_OBJECT_STATECHANGE, window, OBJID_CLIENT, child};
}

// The events that tell a reader what differs between two readings, one per change.
std::vector<WinEvent> differences(HWND window, const std::vector<ChildWords>& before,
                                  const std::vector<ChildWords>& after)
{
    std::vector<WinEvent> events;
    for (LONG child = 1; child <= kChildCount; ++child)
    {
        if (before[child - 1].name != after[child - 1].name)
            events.push_back(nameChange(window, child));
        if (before[child - 1].state != after[child - 1].state)
            events.push_back(stateChange(window, child));
    }
    return events;
}

std::vector<WinEvent> sorted(std::vector<WinEvent> events)
{
    std::sort(events.begin(), events.end(),
              [](const WinEvent& a, const WinEvent& b)
              { return a.child != b.child ? a.child < b.child : a.event < b.event; });
    return events;
}

bool contains(const std::vector<WinEvent>& events, const WinEvent& wanted)
{
    return std::find(events.begin(), events.end(), wanted) != events.end();
}

class ReaderEvents : public ListeningReaderTest
{
protected:
    // Restores a state from outside, repaints and lets the events of that go by.
    void startFrom(const Shown& state)
    {
        restore(state);
        InvalidateRect(editor, nullptr, FALSE);
        paintNow();
        recorder.take(editor);
    }

    // Everything waiting dispatched, the window repainted, and what a reader heard meanwhile.
    std::vector<WinEvent> heard()
    {
        paintNow();
        return recorder.take(editor);
    }
};

TEST_F(ReaderEvents, TheHookHearsAnEventRaisedByAWindowOfTheTestsOwn)
{
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, frame->handle(), OBJID_CLIENT, 7);
    const std::vector<WinEvent> events = recorder.take(frame->handle());
    EXPECT_EQ(events, (std::vector<WinEvent>{nameChange(frame->handle(), 7)}));
}

// ---- Pressing controls ----

struct PressCase
{
    const char* name;
    Shown start;
    LONG child;
    void (*expect)(const Shown& before, const Shown& after);
    // Events that must be among those raised (the rest follow from the readings).
    std::vector<std::pair<DWORD, LONG>> mustRaise;
    // The reader selects the child (accSelect with SELFLAG_TAKESELECTION) instead of doing its
    // default action.
    bool select = false;
};

void PrintTo(const PressCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReaderPress : public ReaderEvents, public ::testing::WithParamInterface<PressCase>
{
};

TEST_P(ReaderPress, ActsAsAClickAndRaisesAnEventForEachChange)
{
    const PressCase& c = GetParam();
    startFrom(c.start);
    const Shown before = shown();
    const std::vector<ChildWords> readBefore = readAll(*client);
    const size_t dirtyBefore = dirtyCount();

    if (c.select)
        ASSERT_EQ(client->accSelect(SELFLAG_TAKESELECTION, childVariant(c.child)), S_OK);
    else
        ASSERT_EQ(client->accDoDefaultAction(childVariant(c.child)), S_OK);
    const std::vector<WinEvent> events = heard();

    const Shown after = shown();
    c.expect(before, after);
    EXPECT_EQ(dirtyCount(), dirtyBefore + 1) << "the host hears of a press once, as of a click";
    const std::vector<ChildWords> readAfter = readAll(*client);
    EXPECT_EQ(sorted(events), sorted(differences(editor, readBefore, readAfter)));
    for (const auto& wanted : c.mustRaise)
    {
        EXPECT_TRUE(contains(events, WinEvent{wanted.first, editor, OBJID_CLIENT, wanted.second}))
            << "no event " << std::hex << wanted.first << std::dec << " for child "
            << wanted.second;
    }
}

void expectDeal(const Shown& before, const Shown& after)
{
    EXPECT_NE(after.joke, before.joke);
    EXPECT_EQ(after.category, before.category);
    EXPECT_FALSE(after.punchline);
}

void expectMusicians(const Shown& before, const Shown& after)
{
    EXPECT_EQ(after.category, kCategoryMusicians);
    EXPECT_EQ(kJokes[after.joke].category, kCategoryMusicians);
    EXPECT_NE(after.joke, before.joke);
}

void expectPunchline(const Shown& before, const Shown& after)
{
    EXPECT_TRUE(after.punchline);
    EXPECT_EQ(after.joke, before.joke);
}

void expectAutoFifteen(const Shown&, const Shown& after)
{
    EXPECT_EQ(after.seconds, 15);
}

void expectFrench(const Shown& before, const Shown& after)
{
    EXPECT_EQ(after.language, kLanguageFrench);
    EXPECT_EQ(after.joke, before.joke);
    EXPECT_EQ(after.punchline, before.punchline);
}

void expectNoChange(const Shown& before, const Shown& after)
{
    EXPECT_EQ(after.joke, before.joke);
    EXPECT_EQ(after.language, before.language);
    EXPECT_EQ(after.punchline, before.punchline);
    EXPECT_EQ(after.seconds, before.seconds);
    EXPECT_EQ(after.category, before.category);
}

constexpr Shown kStartShown{kLanguageEnglish, kCategoryAll, 12, true, 0};

INSTANTIATE_TEST_SUITE_P(
    Controls, ReaderPress,
    ::testing::Values(
        PressCase{"DropAJoke",
                  kStart,
                  kDropJokeChild,
                  expectDeal,
                  {{EVENT_OBJECT_NAMECHANGE, kSetupChild}}},
        PressCase{"DropAJokeHidesTheShownPunchline",
                  kStartShown,
                  kDropJokeChild,
                  expectDeal,
                  {{EVENT_OBJECT_NAMECHANGE, kSetupChild},
                   {EVENT_OBJECT_NAMECHANGE, kCardLineChild},
                   {EVENT_OBJECT_STATECHANGE, kPunchlineChild}}},
        PressCase{"MusiciansTab",
                  kStart,
                  kTabMusiciansChild,
                  expectMusicians,
                  {{EVENT_OBJECT_STATECHANGE, kTabAllChild},
                   {EVENT_OBJECT_STATECHANGE, kTabMusiciansChild},
                   {EVENT_OBJECT_NAMECHANGE, kSetupChild}}},
        PressCase{"MusiciansTabSelected",
                  kStart,
                  kTabMusiciansChild,
                  expectMusicians,
                  {{EVENT_OBJECT_STATECHANGE, kTabAllChild},
                   {EVENT_OBJECT_STATECHANGE, kTabMusiciansChild},
                   {EVENT_OBJECT_NAMECHANGE, kSetupChild}},
                  true},
        PressCase{"Punchline",
                  kStart,
                  kPunchlineChild,
                  expectPunchline,
                  {{EVENT_OBJECT_NAMECHANGE, kCardLineChild},
                   {EVENT_OBJECT_STATECHANGE, kPunchlineChild}}},
        PressCase{"Auto",
                  kStart,
                  kAutoChild,
                  expectAutoFifteen,
                  {{EVENT_OBJECT_NAMECHANGE, kAutoChild}, {EVENT_OBJECT_STATECHANGE, kAutoChild}}},
        PressCase{"Language",
                  kStart,
                  kLanguageChild,
                  expectFrench,
                  {{EVENT_OBJECT_NAMECHANGE, kLanguageChild},
                   {EVENT_OBJECT_NAMECHANGE, kTitleChild},
                   {EVENT_OBJECT_NAMECHANGE, kSetupChild},
                   {EVENT_OBJECT_NAMECHANGE, kCardLineChild}}},
        // Nothing a reader sees changes: no event, but the host is told as after a click.
        PressCase{"Rimshot", kStart, kRimshotChild, expectNoChange, {}},
        PressCase{"Copy", kStart, kCopyChild, expectNoChange, {}}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST_F(ReaderEvents, TextsAndTheClientHaveNoActionAndChangeNothing)
{
    startFrom(kStart);
    for (LONG child : {static_cast<LONG>(CHILDID_SELF), kHeaderLabelChild, kSetupChild,
                       kCardLineChild, kFooterRightChild})
        EXPECT_EQ(client->accDoDefaultAction(childVariant(child)), DISP_E_MEMBERNOTFOUND)
            << "child " << child;
    EXPECT_EQ(dirtyCount(), 0u);
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(shown().joke, kStart.joke);
}

TEST_F(ReaderEvents, EnterRepeatsTheControlLastPressedThroughTheReader)
{
    startFrom(kStart);
    ASSERT_EQ(client->accDoDefaultAction(childVariant(kLanguageChild)), S_OK);
    ASSERT_EQ(shown().language, kLanguageFrench);
    pressEnter();
    EXPECT_EQ(shown().language, kLanguageEnglish);
    EXPECT_EQ(dirtyCount(), 2u);
}

TEST_F(ReaderEvents, DealingPressesRestartTheAutoAdvanceClockAsClicksDo)
{
    startFrom(kStart);
    ASSERT_EQ(client->accDoDefaultAction(childVariant(kAutoChild)), S_OK);
    ASSERT_EQ(shown().seconds, 15);
    for (LONG dealer : {kDropJokeChild, kTabAllChild})
    {
        // Ten seconds into the interval: without a restart the deal would come 5 s later.
        clock->advance(10000);
        tick();
        ASSERT_EQ(client->accDoDefaultAction(childVariant(dealer)), S_OK);
        const int32_t dealt = shown().joke;
        clock->advance(6000);
        tick();
        EXPECT_EQ(shown().joke, dealt) << "child " << dealer << " left the clock running";
        EXPECT_TRUE(shown().punchline);
        clock->advance(9000);
        tick();
        EXPECT_NE(shown().joke, dealt) << "child " << dealer;
    }
}

// ---- Auto-advance, the host and the focus ----

TEST_F(ReaderEvents, AutoAdvanceIsAnnouncedWhenItRevealsOrDealsAndNotWhileTheBarMoves)
{
    startFrom(kStart);
    ASSERT_EQ(client->accDoDefaultAction(childVariant(kAutoChild)), S_OK);
    const uint64_t start = clock->now();
    heard();
    auto tickAt = [&](uint64_t milliseconds)
    {
        clock->set(start + milliseconds);
        tick();
        return heard();
    };

    for (uint64_t at : {100u, 1000u, 2999u})
        EXPECT_TRUE(tickAt(at).empty()) << "at " << at << " ms";
    EXPECT_EQ(sorted(tickAt(3000)),
              sorted({nameChange(editor, kCardLineChild), stateChange(editor, kPunchlineChild)}));
    // What a reader reads on hearing the reveal is the punchline itself.
    IAccessible* source = nullptr;
    VARIANT child;
    ASSERT_EQ(AccessibleObjectFromEvent(editor, OBJID_CLIENT, kCardLineChild, &source, &child),
              S_OK);
    AccessibleRef fromEvent(source);
    EXPECT_EQ(nameOf(*fromEvent, child.lVal), nameOf(*client, kCardLineChild));
    BSTR name = nullptr;
    ASSERT_EQ(fromEvent->get_accName(child, &name), S_OK);
    const std::wstring punchline(name, SysStringLen(name));
    SysFreeString(name);
    EXPECT_FALSE(punchline.empty());

    for (uint64_t at : {3100u, 9000u, 14999u})
        EXPECT_TRUE(tickAt(at).empty()) << "at " << at << " ms";
    EXPECT_EQ(sorted(tickAt(15000)),
              sorted({nameChange(editor, kSetupChild), nameChange(editor, kCardLineChild),
                      stateChange(editor, kPunchlineChild)}));
    EXPECT_EQ(dirtyCount(), 3u);
}

TEST_F(ReaderEvents, RepaintsHoverAndIdleTicksAnnounceNothing)
{
    startFrom(kStart);
    InvalidateRect(editor, nullptr, FALSE);
    EXPECT_TRUE(heard().empty());
    for (ControlId control : {kControlDropJoke, kControlAuto, kControlCategoryMusicians})
        TestHost::moveMouse(editor, EditorFixture::controlCentre(control));
    TestHost::moveMouse(editor, EditorFixture::kOffControls);
    EXPECT_TRUE(heard().empty());
    clock->advance(60000);
    tick();
    EXPECT_TRUE(heard().empty());
    EXPECT_EQ(dirtyCount(), 0u);
}

TEST_F(ReaderEvents, AStateRestoredByTheHostIsAnnouncedAtOnce)
{
    startFrom(kStart);
    const std::vector<ChildWords> before = readAll(*client);
    restore(Shown{kLanguageFrench, kCategorySynthsStudio, 50, true, 30});
    // Nothing painted: what a reader hears now came with the restore itself.
    ValidateRect(editor, nullptr);
    const std::vector<WinEvent> events = recorder.take(editor);
    const std::vector<ChildWords> after = readAll(*client);
    EXPECT_EQ(sorted(events), sorted(differences(editor, before, after)));
    for (const WinEvent& wanted :
         {nameChange(editor, kTitleChild), nameChange(editor, kSetupChild),
          stateChange(editor, kTabAllChild), stateChange(editor, kTabSynthsChild),
          stateChange(editor, kPunchlineChild), nameChange(editor, kAutoChild),
          stateChange(editor, kAutoChild)})
        EXPECT_TRUE(contains(events, wanted)) << ::testing::PrintToString(wanted);
    EXPECT_EQ(dirtyCount(), 0u);
}

TEST_F(ReaderEvents, TakingTheFocusIsAnnouncedForTheClientAndThenForEntersTarget)
{
    startFrom(kStart);
    SetFocus(frame->handle());
    recorder.take(editor);
    VARIANT focus;
    EXPECT_EQ(client->get_accFocus(&focus), S_FALSE);
    EXPECT_EQ(focus.vt, VT_EMPTY);
    EXPECT_FALSE(stateOf(*client, CHILDID_SELF) & STATE_SYSTEM_FOCUSED);

    // The system raises it for the client as the window takes the focus; the editor follows
    // with the control that Enter presses, DROP A JOKE before any press.
    SetFocus(editor);
    const std::vector<WinEvent> focused = {
        WinEvent{EVENT_OBJECT_FOCUS, editor, OBJID_CLIENT, CHILDID_SELF},
        WinEvent{EVENT_OBJECT_FOCUS, editor, OBJID_CLIENT, kDropJokeChild}};
    EXPECT_EQ(recorder.take(editor), focused);
    ASSERT_EQ(client->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.vt, VT_I4);
    EXPECT_EQ(focus.lVal, kDropJokeChild);
    EXPECT_TRUE(stateOf(*client, CHILDID_SELF) & STATE_SYSTEM_FOCUSED);

    // A reader can hand the focus back to the editor, so that Enter reaches it.
    SetFocus(frame->handle());
    recorder.take(editor);
    EXPECT_EQ(client->accSelect(SELFLAG_TAKEFOCUS, childVariant(CHILDID_SELF)), S_OK);
    EXPECT_EQ(GetFocus(), editor);
    EXPECT_EQ(recorder.take(editor), focused);
    // Only tabs are selected.
    EXPECT_EQ(client->accSelect(SELFLAG_TAKESELECTION, childVariant(kCopyChild)),
              DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(dirtyCount(), 0u);
}

} // namespace
