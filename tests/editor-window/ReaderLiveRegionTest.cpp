// The joke and its punchline as a screen reader speaks them, whatever has the focus: every new
// joke raises a live-region event for the setup and every reveal one for the card line, which a
// reader's hook reads through AccessibleObjectFromEvent and finds the new words in; nothing else
// raises one. For UI Automation clients the two are marked as polite live regions through the
// system's annotation service while the window exists, and the events go out without it too.
#include "ScreenReader.h"

#include "MessageLoop.h"
#include "jokes/JokeCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

using namespace ScreenReader;
using namespace Jestomat;
using EditorFixture::Shown;

namespace
{

// The relative order is kept and the input list stays whole, so a test can still search the full
// recording for what came before a live-region event.
std::vector<WinEvent> liveRegionEvents(const std::vector<WinEvent>& events)
{
    std::vector<WinEvent> live;
    std::copy_if(events.begin(), events.end(), std::back_inserter(live),
                 [](const WinEvent& event)
                 { return event.event == EVENT_OBJECT_LIVEREGIONCHANGED; });
    return live;
}

// What a reader's hook reads on hearing an event: the object that AccessibleObjectFromEvent
// gives for it, its role and its name.
struct EventSource
{
    LONG role = 0;
    std::wstring name;
};

// The event's own child id is only what is asked with. The role and the name are read with the id
// that comes back in the VARIANT, because that id belongs to the object returned and may differ
// from the event's. When no object comes back, the expectation has already failed and the result
// stays at role 0 with no name, so the caller's checks fail as well instead of following a null
// pointer.
EventSource readEventSource(const WinEvent& event)
{
    IAccessible* source = nullptr;
    VARIANT child;
    VariantInit(&child);
    EXPECT_EQ(AccessibleObjectFromEvent(event.window, static_cast<DWORD>(event.object),
                                        static_cast<DWORD>(event.child), &source, &child),
              S_OK);
    if (!source)
        return {};
    AccessibleRef object(source);
    EXPECT_EQ(child.vt, VT_I4);
    return EventSource{roleOf(*object, child.lVal), nameOf(*object, child.lVal)};
}

// Each value is carried out by ReaderLiveRegions::act. ClickPunchline and ClickPunchlineAgain do
// the same click; what sets them apart is the start state in their rows of the table, with the
// punchline hidden or already shown.
enum class Action
{
    ClickDropJoke,
    Enter,
    ClickTab,
    ReaderPressesDropJoke,
    ReaderSelectsTab,
    AutoDeals,
    ClickPunchline,
    ReaderPressesPunchline,
    AutoReveals,
    ClickPunchlineAgain,
    ClickCopy,
    ClickRimshot,
    ClickLanguage,
    ClickAuto,
    ClockTicks,
};

// Which live region has news after the action.
enum class News
{
    None,
    Setup,
    Punchline,
};

// One row of the table: the state to restore, the one action to take from it, and the region that
// must have news afterwards. The name also becomes the end of the test's name, so it must be
// unique in the table and hold only characters that GoogleTest accepts there.
struct NewsCase
{
    const char* name;
    Shown start;
    Action action;
    News news;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages;
// otherwise it would fall back to dumping the bytes of the struct.
void PrintTo(const NewsCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReaderLiveRegions : public ListeningReaderTest, public ::testing::WithParamInterface<NewsCase>
{
protected:
    // The argument does not narrow the recording to this one event: the test below also looks for
    // a name change in the same recording.
    ReaderLiveRegions() : ListeningReaderTest(EVENT_OBJECT_LIVEREGIONCHANGED) {}

    // The restored state may raise events of its own. Painting first and then throwing away what
    // was recorded leaves the recorder empty, so that what the test takes later comes from its
    // action alone.
    void SetUp() override
    {
        ListeningReaderTest::SetUp();
        restore(GetParam().start);
        paintNow();
        recorder.take(editor);
    }

    void act(Action action)
    {
        // Clicks, keys, reader calls and clock steps go through the fixture's helpers. Nothing is
        // painted or collected here except in ClockTicks; the test does both once after the
        // action.
        switch (action)
        {
        case Action::ClickDropJoke:
            clickControl(kControlDropJoke);
            break;
        case Action::Enter:
            pressEnter(); // DROP A JOKE, before any press
            break;
        case Action::ClickTab:
            clickControl(kControlCategoryMusicians);
            break;
        case Action::ReaderPressesDropJoke:
            EXPECT_EQ(client->accDoDefaultAction(childVariant(kDropJokeChild)), S_OK);
            break;
        case Action::ReaderSelectsTab:
            EXPECT_EQ(client->accSelect(SELFLAG_TAKESELECTION, childVariant(kTabMusiciansChild)),
                      S_OK);
            break;
        case Action::AutoDeals:
            // Time passes only on the test's clock, and the tick lets the editor notice it. 15,000
            // ms is the whole interval of kAutoShown, whose seconds are 15, so the next joke falls
            // due.
            clock->advance(15'000);
            tick();
            break;
        case Action::ClickPunchline:
        case Action::ClickPunchlineAgain:
            clickControl(kControlPunchline);
            break;
        case Action::ReaderPressesPunchline:
            EXPECT_EQ(client->accDoDefaultAction(childVariant(kPunchlineChild)), S_OK);
            break;
        case Action::AutoReveals:
            // From kAutoHidden, 3 s are enough for the reveal but well short of the 15 s that
            // bring a new joke, so the only news to expect is the punchline.
            clock->advance(3'000);
            tick();
            break;
        case Action::ClickCopy:
            clickControl(kControlCopy);
            break;
        case Action::ClickRimshot:
            clickControl(kControlRimshot);
            break;
        case Action::ClickLanguage:
            clickControl(kControlLanguage);
            break;
        case Action::ClickAuto:
            clickControl(kControlAuto);
            break;
        case Action::ClockTicks:
            // The loop runs for seconds 1 to 14 and so stops one second before the deal at 15. The
            // start state has the punchline shown already, so no reveal falls due on the way.
            // Painting after each tick gives every single second the chance to raise an event that
            // it should not.
            for (int second = 1; second < 15; ++second)
            {
                clock->advance(1'000);
                tick();
                paintNow();
            }
            break;
        }
    }
};

TEST_P(ReaderLiveRegions, EachNewJokeAndEachRevealIsReadOutAndNothingElse)
{
    const NewsCase& c = GetParam();
    // Read before the action, since a deal replaces the joke and the old number could not be had
    // afterwards.
    const int32_t jokeBefore = shown().joke;
    act(c.action);
    paintNow();
    const std::vector<WinEvent> events = recorder.take(editor);
    const std::vector<WinEvent> live = liveRegionEvents(events);
    if (c.news == News::None)
    {
        // Other events, such as a focus change after a click, are allowed here; only live-region
        // events must be missing.
        EXPECT_TRUE(live.empty()) << ::testing::PrintToString(live);
        return;
    }

    // News of a punchline belongs to the card line, where the words appear, and not to the
    // punchline button that was pressed.
    const LONG region = c.news == News::Setup ? kSetupChild : kCardLineChild;
    const WinEvent expected{EVENT_OBJECT_LIVEREGIONCHANGED, editor, OBJID_CLIENT, region};
    // Comparing whole lists demands exactly one event, from this window and for this child: a
    // second event for the same joke fails too. It must be an ASSERT, because live.front() below
    // needs an element.
    ASSERT_EQ(live, std::vector<WinEvent>{expected});
    // After the name change, so that a reader that reads the region finds its new words.
    const auto nameChanged =
        std::find(events.begin(), events.end(),
                  WinEvent{EVENT_OBJECT_NAMECHANGE, editor, OBJID_CLIENT, region});
    const auto liveChanged = std::find(events.begin(), events.end(), live.front());
    // This also fails when the name change is missing: std::find then gives events.end(), which is
    // not before any element. With a name change at index 0 and the live-region event at index 1
    // it passes. The live-region event itself is always found, as it was copied from this list.
    EXPECT_LT(nameChanged, liveChanged);

    // The state is read again after the action, so the words expected below are those of the joke
    // and the language now in the editor.
    const Shown now = shown();
    if (c.news == News::Setup)
    {
        // Without this, an event for a joke that had not changed would pass, since its words would
        // match as well.
        EXPECT_NE(now.joke, jokeBefore);
    }
    const JokeEntry& joke = kJokes[now.joke];
    const bool french = now.language == kLanguageFrench;
    // The catalogue holds both languages side by side. ReaderPressesDropAJoke starts from
    // kFrenchShown, for example, so a reader must find setupFr of the new joke.
    const char* words = c.news == News::Setup ? (french ? joke.setupFr : joke.setupEn)
                                              : (french ? joke.punchlineFr : joke.punchlineEn);
    // The object is asked for as a reader's hook would ask, from the event alone and not through
    // the fixture's client, so this also proves that the event's ids lead to the right element.
    const EventSource source = readEventSource(live.front());
    EXPECT_EQ(source.role, ROLE_SYSTEM_STATICTEXT);
    EXPECT_EQ(utf8(source.name), words);
}

// English, all jokes, joke 12, with the punchline hidden or shown, auto-advance off or at 15 s.
constexpr Shown kHidden{kLanguageEnglish, kCategoryAll, 12, false, 0};
constexpr Shown kShown{kLanguageEnglish, kCategoryAll, 12, true, 0};
constexpr Shown kAutoHidden{kLanguageEnglish, kCategoryAll, 12, false, 15};
constexpr Shown kAutoShown{kLanguageEnglish, kCategoryAll, 12, true, 15};
constexpr Shown kFrenchShown{kLanguageFrench, kCategoryAll, 12, true, 0};

// Each start state gives its action something to do, or deliberately nothing. AutoAdvanceDeals
// starts with the punchline shown, PunchlineAlreadyShown has nothing left to reveal, and
// LanguageSwitch puts the same joke into other words, which must not count as news.
INSTANTIATE_TEST_SUITE_P(
    Actions, ReaderLiveRegions,
    ::testing::Values(
        NewsCase{"DropAJokeClicked", kShown, Action::ClickDropJoke, News::Setup},
        NewsCase{"EnterDeals", kHidden, Action::Enter, News::Setup},
        NewsCase{"TabClicked", kHidden, Action::ClickTab, News::Setup},
        NewsCase{"ReaderPressesDropAJoke", kFrenchShown, Action::ReaderPressesDropJoke,
                 News::Setup},
        NewsCase{"ReaderSelectsATab", kHidden, Action::ReaderSelectsTab, News::Setup},
        NewsCase{"AutoAdvanceDeals", kAutoShown, Action::AutoDeals, News::Setup},
        NewsCase{"PunchlineClicked", kHidden, Action::ClickPunchline, News::Punchline},
        NewsCase{"ReaderPressesPunchline", kHidden, Action::ReaderPressesPunchline,
                 News::Punchline},
        NewsCase{"AutoAdvanceReveals", kAutoHidden, Action::AutoReveals, News::Punchline},
        NewsCase{"PunchlineAlreadyShown", kShown, Action::ClickPunchlineAgain, News::None},
        NewsCase{"Copy", kHidden, Action::ClickCopy, News::None},
        NewsCase{"Rimshot", kHidden, Action::ClickRimshot, News::None},
        NewsCase{"LanguageSwitch", kShown, Action::ClickLanguage, News::None},
        NewsCase{"AutoPressed", kHidden, Action::ClickAuto, News::None},
        NewsCase{"ClockTicksOnly", kAutoShown, Action::ClockTicks, News::None}),
    [](const ::testing::TestParamInfo<NewsCase>& info) { return std::string(info.param.name); });

// ---- All that a reader hears ----

std::string describe(const std::vector<WinEvent>& events)
{
    // Used for the printed account only. Each event is put into words by GoogleTest's printer, so
    // the account reads like the messages of a failed comparison.
    std::string line;
    for (const WinEvent& event : events)
        line += (line.empty() ? "" : ", ") + ::testing::PrintToString(event);
    return line;
}

// The steps form one session and cannot be reordered: each starts from the focus and the card that
// the one before it left. The recorder is made here, after the state is restored and painted, so
// the first step begins with nothing recorded.
TEST_F(ReaderTest, AReaderHearsADealARevealACopyAndAFocusChangeAsTheyHappen)
{
    AccessibleRef client = clientObject();
    ASSERT_TRUE(client);
    restore(Shown{kLanguageEnglish, kCategoryAll, 12, false, 0});
    // The focus must be outside the editor now, or the first step would not move it and no focus
    // event would follow.
    SetFocus(frame->handle());
    InvalidateRect(editor, nullptr, FALSE);
    paintNow();
    EventRecorder recorder(EVENT_OBJECT_LIVEREGIONCHANGED);
    ASSERT_TRUE(recorder.installed());
    // Every expected event comes from the editor's client object; only the kind and the child
    // vary.
    auto event = [&](DWORD kind, LONG child) {
        return WinEvent{kind, editor, OBJID_CLIENT, child};
    };

    struct Step
    {
        const char* name;
        std::function<void()> act;
        // The complete list in the order of arrival. An additional event, a missing one or two
        // that changed places all fail the step.
        std::vector<WinEvent> heard;
    };
    // Enter needs no focus event in the second step, because DROP A JOKE is its target already.
    // The click on PUNCHLINE! moves the focus first, then the card line's name and the button's
    // state change, and the live-region event comes last, when the new words can be read. COPY
    // changes no words, so only the focus is heard.
    const Step steps[] = {
        {"the window takes the focus",
         [&] { SetFocus(editor); },
         {event(EVENT_OBJECT_FOCUS, CHILDID_SELF), event(EVENT_OBJECT_FOCUS, kDropJokeChild)}},
        {"a deal (Enter)",
         [&] { pressEnter(); },
         {event(EVENT_OBJECT_NAMECHANGE, kSetupChild),
          event(EVENT_OBJECT_LIVEREGIONCHANGED, kSetupChild)}},
        {"a reveal (a click on PUNCHLINE!)",
         [&] { clickControl(kControlPunchline); },
         {event(EVENT_OBJECT_FOCUS, kPunchlineChild),
          event(EVENT_OBJECT_NAMECHANGE, kCardLineChild),
          event(EVENT_OBJECT_STATECHANGE, kPunchlineChild),
          event(EVENT_OBJECT_LIVEREGIONCHANGED, kCardLineChild)}},
        {"a click on COPY",
         [&] { clickControl(kControlCopy); },
         {event(EVENT_OBJECT_FOCUS, kCopyChild)}},
        {"the focus leaves and comes back",
         [&]
         {
             // Both moves are one step. Leaving adds nothing to the list; coming back names the
             // client and then COPY, the control pressed last, which shows that Enter's target
             // outlives the loss of the focus.
             SetFocus(frame->handle());
             SetFocus(editor);
         },
         {event(EVENT_OBJECT_FOCUS, CHILDID_SELF), event(EVENT_OBJECT_FOCUS, kCopyChild)}},
    };
    std::printf("What a reader's hook hears:\n");
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        step.act();
        paintNow();
        const std::vector<WinEvent> heard = recorder.take(editor);
        EXPECT_EQ(heard, step.heard);
        std::printf("  %s: %s\n", step.name, describe(heard).c_str());
    }
}

// ---- The annotation service ----

// The live setting's property and the annotation service, as the system names them.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr CLSID kAccPropServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr IID kAccPropServicesInterface = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr LONG kLivePolite = 1;

// One annotation call: which element, which property, and (when set) the value.
struct Annotation
{
    HWND window;
    DWORD object;
    DWORD child;
    GUID property;
    // A cleared mark is recorded with VT_EMPTY and 0, so that setting and clearing can be compared
    // through the same type.
    VARTYPE type;
    LONG value;

    bool operator==(const Annotation& other) const
    {
        return window == other.window && object == other.object && child == other.child &&
               IsEqualGUID(property, other.property) && type == other.type && value == other.value;
    }
};

// The window and the property are left out, so two annotations that differ only in those print
// alike. The object is printed as a signed number: OBJID_CLIENT reads as -4 and not as 4294967292.
void PrintTo(const Annotation& a, std::ostream* os)
{
    *os << "(object " << static_cast<LONG>(a.object) << ", child " << a.child << ", type " << a.type
        << ", value " << a.value << ")";
}

// The annotation service as the test stands in for it: records what is set and cleared.
class RecordingPropServices final : public IAccPropServices
{
public:
    // Both lists grow in the order of the calls, and the test compares them whole, so the order of
    // the marks counts too.
    std::vector<Annotation> set, cleared;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override
    {
        if (IsEqualIID(riid, __uuidof(IUnknown)) || IsEqualIID(riid, kAccPropServicesInterface))
        {
            *object = this;
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The counts are constants and Release deletes nothing, because the fixture owns this object
    // as a member. It must outlive every pointer that was handed out.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE SetHwndProp(HWND window, DWORD object, DWORD child,
                                          MSAAPROPID property, VARIANT value) override
    {
        // The type is kept next to the value, so a number passed under another VARIANT type does
        // not compare equal to the expected VT_I4.
        set.push_back({window, object, child, property, value.vt, value.lVal});
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ClearHwndProps(HWND window, DWORD object, DWORD child,
                                             const MSAAPROPID* properties, int count) override
    {
        // One call may clear several properties of an element; each gets its own record. A call
        // with a count of 2 adds two entries with the same child.
        for (int i = 0; i < count; ++i)
            cleared.push_back({window, object, child, properties[i], VT_EMPTY, 0});
        return S_OK;
    }

    // What the plug-in has no use for.
    HRESULT STDMETHODCALLTYPE SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int,
                                            IAccPropServer*, AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHwndPropStr(HWND, DWORD, DWORD, MSAAPROPID, LPCWSTR) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int,
                                                IAccPropServer*, AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*,
                                                          DWORD*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int,
                                                 IAccPropServer*, AnnoScope) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*,
                                                           DWORD*) override
    {
        return E_NOTIMPL;
    }
};

// Hands out the recording service, or refuses to, as a system without the service does.
class PropServicesFactory final : public IClassFactory
{
public:
    // The service is borrowed, not owned. A null pointer makes the factory refuse each request for
    // an instance.
    explicit PropServicesFactory(RecordingPropServices* service) : service(service) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override
    {
        if (IsEqualIID(riid, __uuidof(IUnknown)) || IsEqualIID(riid, __uuidof(IClassFactory)))
        {
            *object = this;
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** object) override
    {
        *object = nullptr;
        // Counted before any refusal, so the test can tell that the service was asked for even
        // when it is not there.
        ++requests;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        if (!service)
            return CLASS_E_CLASSNOTAVAILABLE;
        // The service itself decides which interfaces it answers to, and clears the pointer for
        // others.
        return service->QueryInterface(riid, object);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }

    int requests = 0;

private:
    RecordingPropServices* service;
};

struct ServiceCase
{
    const char* name;
    bool serviceThere;
};

class ReaderLiveRegionMarks : public ReaderTest, public ::testing::WithParamInterface<ServiceCase>
{
protected:
    void SetUp() override
    {
        ReaderTest::SetUp();
        // While this registration stands, a request in this process for the service's class
        // reaches the test's factory. REGCLS_MULTIPLEUSE keeps the factory available after the
        // first request, so a second one would be counted and not go elsewhere.
        ASSERT_EQ(CoRegisterClassObject(kAccPropServicesClass, &factory, CLSCTX_INPROC_SERVER,
                                        REGCLS_MULTIPLEUSE, &registration),
                  S_OK);
    }
    void TearDown() override
    {
        ReaderTest::TearDown();
        // COM holds a pointer to the factory, which is a member of this fixture, so the
        // registration must end before the fixture does. The base class is torn down first, while
        // the factory can still be reached. A registration of 0 means that SetUp never got that
        // far.
        if (registration)
            CoRevokeClassObject(registration);
    }

    RecordingPropServices service;
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used in
    // this initializer. The service is declared first and therefore destroyed after the factory
    // that points to it.
    PropServicesFactory factory{GetParam().serviceThere ? &service : nullptr};
    DWORD registration = 0;
};

TEST_P(ReaderLiveRegionMarks, SetupAndCardLineArePoliteForTheWindowsLifeAndTheEventsGoOutEither)
{
    // Nothing is asked of the service before a reader asks for the object.
    clickControl(kControlDropJoke);
    // The click has dealt a joke by now, so news alone does not bring the service in.
    EXPECT_EQ(factory.requests, 0);

    AccessibleRef client = clientObject();
    ASSERT_TRUE(client);
    // One request is expected in both cases, as a refused one counts too.
    EXPECT_EQ(factory.requests, 1);
    const DWORD objectId = static_cast<DWORD>(OBJID_CLIENT);
    const std::vector<Annotation> marks = {
        {editor, objectId, kSetupChild, kLiveSettingProperty, VT_I4, kLivePolite},
        {editor, objectId, kCardLineChild, kLiveSettingProperty, VT_I4, kLivePolite}};
    EXPECT_EQ(service.set, GetParam().serviceThere ? marks : std::vector<Annotation>{});
    // Marked once for the window, however often readers ask.
    client = clientObject();
    // In the Missing case this also shows that a refusal is remembered: the next request for the
    // client object does not ask the service again.
    EXPECT_EQ(factory.requests, 1);

    EventRecorder recorder(EVENT_OBJECT_LIVEREGIONCHANGED);
    ASSERT_TRUE(recorder.installed());
    clickControl(kControlDropJoke);
    paintNow();
    const WinEvent newJoke{EVENT_OBJECT_LIVEREGIONCHANGED, editor, OBJID_CLIENT, kSetupChild};
    // The same single event is expected with and without the service, so the events do not depend
    // on the marks.
    EXPECT_EQ(liveRegionEvents(recorder.take(editor)), std::vector<WinEvent>{newJoke});

    // Checked just before the window closes, so that the clearing found below can only come from
    // removing the view.
    EXPECT_TRUE(service.cleared.empty());
    ASSERT_EQ(view->removed(), Steinberg::kResultOk);
    std::vector<Annotation> unmarked;
    if (GetParam().serviceThere)
    {
        // The same elements in the same order as they were marked, now without a value. If the
        // service is missing, nothing was marked and the list stays empty.
        for (const Annotation& mark : marks)
            unmarked.push_back({mark.window, mark.object, mark.child, mark.property, VT_EMPTY, 0});
    }
    EXPECT_EQ(service.cleared, unmarked) << "the marks outlived the window";
}

INSTANTIATE_TEST_SUITE_P(Service, ReaderLiveRegionMarks,
                         ::testing::Values(ServiceCase{"There", true},
                                           ServiceCase{"Missing", false}),
                         [](const ::testing::TestParamInfo<ServiceCase>& info)
                         { return std::string(info.param.name); });

} // namespace
