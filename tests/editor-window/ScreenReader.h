#pragma once

// What the accessibility tests use to play a screen reader: the editor's client object as MSAA
// hands it out, the events a reader hears, and the texts the plug-in paints, recorded as it
// draws them.
#include "EditorFixture.h"
#include "editor/ComRef.h"

#include <windows.h>

#include <oleacc.h>

#include <string>
#include <vector>

namespace ScreenReader
{

using AccessibleRef = Jestomat::ComRef<IAccessible>;

// The child ids a reader finds: the ten controls and the nine texts in reading order, the face
// from top to bottom and left to right. The four tabs are listed by the tab list, a child object
// of the client's; the client answers for them by the same ids, as events name them.
constexpr LONG kChildCount = 19;
constexpr LONG kHeaderLabelChild = 1;
constexpr LONG kTitleChild = 2;
constexpr LONG kLanguageChild = 4;
constexpr LONG kTabAllChild = 5;
constexpr LONG kTabMusiciansChild = 7;
constexpr LONG kTabSynthsChild = 8;
constexpr LONG kSetupChild = 10;
constexpr LONG kCardLineChild = 11;
constexpr LONG kDropJokeChild = 12;
constexpr LONG kPunchlineChild = 13;
constexpr LONG kRimshotChild = 14;
constexpr LONG kCopyChild = 15;
constexpr LONG kAutoChild = 16;
constexpr LONG kFooterRightChild = 19;

// The role of each child, by id (index 0 is child 1).
constexpr LONG kChildRoles[kChildCount] = {
    ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_PUSHBUTTON,
    ROLE_SYSTEM_PAGETAB,    ROLE_SYSTEM_PAGETAB,    ROLE_SYSTEM_PAGETAB,    ROLE_SYSTEM_PAGETAB,
    ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_PUSHBUTTON,
    ROLE_SYSTEM_PUSHBUTTON, ROLE_SYSTEM_PUSHBUTTON, ROLE_SYSTEM_PUSHBUTTON, ROLE_SYSTEM_PUSHBUTTON,
    ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_STATICTEXT, ROLE_SYSTEM_STATICTEXT};

// The child of each control, by ControlId: the four tabs, DROP A JOKE, PUNCHLINE!, BA-DUM-TSS,
// COPY, AUTO and the language button.
constexpr LONG kControlChildren[10] = {5, 6, 7, 8, 12, 13, 14, 15, 16, 4};

constexpr LONG childOfControl(Jestomat::ControlId control)
{
    return kControlChildren[control];
}

constexpr bool isTextChild(LONG childId)
{
    return kChildRoles[childId - 1] == ROLE_SYSTEM_STATICTEXT;
}

VARIANT childVariant(LONG childId);

// A text as UTF-8, for messages and comparisons with the catalogue.
std::string utf8(const std::wstring& text);

// One child as a reader sees it, its location in screen pixels [left, right) x [top, bottom).
struct ReadChild
{
    LONG role = 0;
    std::wstring name;
    DWORD state = 0;
    RECT location{};
};

std::wstring nameOf(IAccessible& object, LONG childId);
LONG roleOf(IAccessible& object, LONG childId);
DWORD stateOf(IAccessible& object, LONG childId);
RECT locationOf(IAccessible& object, LONG childId);
std::wstring defaultActionOf(IAccessible& object, LONG childId);
ReadChild readChild(IAccessible& object, LONG childId);
// One entry of what AccessibleChildren lists: a simple element's id, or a child object.
struct ListedChild
{
    LONG id = 0;
    AccessibleRef object;
};
std::vector<ListedChild> listChildren(IAccessible& object);
// Every simple element a reader finds by listing the children of `object` and, in their place,
// those of each child object, in that order, each read through the object that lists it; each
// must be a simple element (a VT_I4 child id), which the caller checks through ids().
std::vector<ReadChild> readChildren(IAccessible& object, std::vector<LONG>* ids = nullptr);

// One WinEvent as an out-of-context hook receives it.
struct WinEvent
{
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
};

bool operator==(const WinEvent& a, const WinEvent& b);
void PrintTo(const WinEvent& event, std::ostream* os);

// An out-of-context hook on this process for focus, state and name changes (up to `lastEvent`:
// live-region changes too with EVENT_OBJECT_LIVEREGIONCHANGED), as screen readers install it.
// Events arrive while this thread dispatches messages. One at a time.
class EventRecorder
{
public:
    explicit EventRecorder(DWORD lastEvent = EVENT_OBJECT_NAMECHANGE);
    ~EventRecorder();
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    bool installed() const { return hook != nullptr; }
    // Dispatches what is waiting, then hands over what came for the client object of `window`
    // (other windows' and other objects' events are dropped) and forgets it.
    std::vector<WinEvent> take(HWND window);

private:
    HWINEVENTHOOK hook = nullptr;
};

// One text as the plug-in hands it to DrawTextW: its words and its rectangle in canvas units.
struct PaintedText
{
    std::wstring text;
    RECT rect;
};

// Records every DrawTextW call of a loaded module through its import table while it lives. One
// at a time.
class PaintRecorder
{
public:
    explicit PaintRecorder(HMODULE module);
    ~PaintRecorder();
    PaintRecorder(const PaintRecorder&) = delete;
    PaintRecorder& operator=(const PaintRecorder&) = delete;

    bool installed() const { return slot != nullptr; }
    // Repaints the whole window at once and returns what the paint drew.
    std::vector<PaintedText> paint(HWND window);

private:
    void** slot = nullptr;
    void* original = nullptr;
};

// The editor attached in a host whose user-interface thread has OLE initialised, as hosts do.
class ReaderTest : public EditorFixture::EditorTest
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // The client object of the editor window, through AccessibleObjectFromWindow.
    AccessibleRef clientObject();
    // The joke state as a saved project holds it, restored through the controller.
    void restore(const EditorFixture::Shown& state);
    HMODULE pluginModule() const;

    static bool oleReady;
};

// A reader that holds the editor's client object and hears the window's events up to
// `lastEvent` (see EventRecorder).
class ListeningReaderTest : public ReaderTest
{
protected:
    explicit ListeningReaderTest(DWORD lastEvent = EVENT_OBJECT_NAMECHANGE) : recorder(lastEvent) {}
    void SetUp() override;
    void TearDown() override;

    EventRecorder recorder;
    AccessibleRef client;
};

} // namespace ScreenReader
