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

// The child ids a reader finds: the ten controls in control-table order, then the nine texts.
constexpr LONG kChildCount = 19;
constexpr LONG kTabAllChild = 1;
constexpr LONG kTabMusiciansChild = 3;
constexpr LONG kDropJokeChild = 5;
constexpr LONG kPunchlineChild = 6;
constexpr LONG kRimshotChild = 7;
constexpr LONG kCopyChild = 8;
constexpr LONG kAutoChild = 9;
constexpr LONG kLanguageChild = 10;
constexpr LONG kFirstTextChild = 11;
constexpr LONG kTitleChild = 12;
constexpr LONG kSetupChild = 15;
constexpr LONG kCardLineChild = 16;

VARIANT childVariant(LONG childId);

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
// Every child that AccessibleChildren lists, in its order; each must be a simple element
// (a VT_I4 child id), which the caller checks through ids().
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

// An out-of-context hook on this process for focus, state and name changes, as screen readers
// install it. Events arrive while this thread dispatches messages. One at a time.
class EventRecorder
{
public:
    EventRecorder();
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

} // namespace ScreenReader
