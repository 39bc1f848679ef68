#pragma once

#include "controller/JokeStateViews.h"
#include "editor/AccessibleEvents.h"
#include "editor/Canvas.h"
#include "editor/ComRef.h"
#include "editor/ControlTable.h"
#include "editor/LiveRegionMarks.h"
#include "jokes/JokeState.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>

namespace Jestomat
{

class EditorAccessible;

// The editor's child window: paints the face, turns clicks and Enter into control actions and
// runs the auto-advance clock on a 100 ms timer. Reaches the rest of the plug-in only through the
// joke state it points to and the list of its open views (both owned by the controller) and its
// callbacks. While the window exists it is one of those views. User-interface thread only.
//
// Its members are defined in files named after it:
//   EditorWindow.cpp                its life (create, resize, close) and the views it tells
//   EditorWindowMessages.cpp        the window procedure: mouse, keys, timer, focus, DPI
//   EditorWindowPaint.cpp           the double-buffered paint
//   EditorWindowAutoAdvance.cpp     the auto-advance clock (and AutoAdvance.h's cycle)
//   EditorWindowActions.cpp         what each control does, the clipboard copy among them
//   EditorWindowScreenReaders.cpp   the accessibility object, announcements and Enter's target
//   EditorWindowThreadHandOver.cpp  a close from another thread, done on the window's thread
class EditorWindow final : private JokeStateView
{
public:
    using Callback = std::function<void()>;

    // `onDisplayChanged` is called when the window's parent may have moved to a display of another
    // scale (WM_DPICHANGED_AFTERPARENT).
    EditorWindow(JokeState& jokeState, JokeStateViews& views, Callback onRimshot,
                 Callback onStateChanged, Callback onDisplayChanged = nullptr) noexcept;
    ~EditorWindow();
    EditorWindow(const EditorWindow&) = delete;
    EditorWindow& operator=(const EditorWindow&) = delete;

    // Marks one of the window's own calls (a message, a screen reader's call) while it runs. The
    // host may close the editor from inside such a call (from the setDirty that an action ends
    // with); the object is then deleted when the outermost call has returned, not under it.
    class CallScope
    {
    public:
        explicit CallScope(EditorWindow& window) noexcept : window(window)
        {
            ++window.runningCalls;
        }
        ~CallScope();
        CallScope(const CallScope&) = delete;
        CallScope& operator=(const CallScope&) = delete;

    private:
        EditorWindow& window;
    };

    // Destroys the window and deletes the object: at once, or after the outermost of its own calls
    // that are running. On another thread than the window's, both happen on the window's thread
    // when it next dispatches messages; meanwhile no message of the window reaches the object.
    static void close(std::unique_ptr<EditorWindow> window) noexcept;

    // Makes the child window of `parent` (registering the window class if needed) and starts the
    // timer. Returns the existing window if there is one, null on failure.
    HWND create(HWND parent);
    // Stops the timer, destroys the window if it still exists and drops the callbacks.
    void destroy() noexcept;
    // Stores the client size (at least 1 x 1) and applies it to the window, at the parent's origin.
    void resize(int32_t width, int32_t height) noexcept;
    // Tells the other open views and the host that the joke state changed, and repaints.
    void refresh();

    // Runs the action of a control and tells the host; a negative control does nothing.
    void activate(ControlId control);
    void copyJokeToClipboard();

    // What the window's accessibility object reads and does.
    HWND windowHandle() const noexcept { return handle; }
    const JokeState& jokeStateShown() const noexcept { return *jokeState; }
    int32_t width() const noexcept { return clientWidth; }
    int32_t height() const noexcept { return clientHeight; }
    // The control that Enter presses, kNoControl for none.
    ControlId enterTarget() const noexcept { return lastPressedControl; }
    bool hasKeyboardFocus() const noexcept { return handle && GetFocus() == handle; }
    // A press from assistive technology: what a completed click on the control does, so Enter
    // repeats it afterwards.
    void pressForReader(ControlId control);
    // A reader's request for the focus on a control: Enter presses it from now on, though nothing
    // is pressed yet, and the window takes the keyboard focus.
    void focusForReader(ControlId control);

    // Tells screen readers what changed since the last announcement: what the face now says and
    // is, and the new joke or punchline, to be read out. Also for a change made from outside.
    void announceChanges();

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    // From another thread than the window's: cuts the window off from this object and posts the
    // object to the window's thread, which closes it. False, with nothing done, on the window's
    // own thread or when the window is gone; then the caller closes the object as usual.
    bool handOverToWindowThread() noexcept;
    // The window thread's side: closes an object that came in a posted message; false for any
    // other message.
    static bool closeHandedOver(UINT message, LPARAM lParam) noexcept;

    LRESULT handleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void onMouseMove(int32_t x, int32_t y);
    void onLeftButtonDown(int32_t x, int32_t y);
    void onLeftButtonUp(int32_t x, int32_t y);
    LRESULT onSetCursor(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void paint();

    // One timer tick of auto-advance: reveal, deal or just move the progress bar.
    void advanceClock();
    // The part of the auto-advance interval that has run since the clock was restarted.
    double autoAdvanceFraction() const;
    void restartClock();
    uint64_t elapsedMilliseconds() const;

    // The actions that bring a screen reader news: a new joke (the clock restarts with it) and
    // the punchline revealed.
    void dealJoke();
    void revealPunchline();

    // WM_GETOBJECT for the client object: the accessibility object, made on first request.
    LRESULT answerClientObject(WPARAM flags, LPARAM objectId);
    // Makes `control` the one that Enter presses; while the window has the keyboard focus,
    // screen readers hear that the focus moved to it.
    void setEnterTarget(ControlId control);
    // WM_SETFOCUS: the system has announced the client; the focus is on Enter's target.
    void onFocusTaken();
    // Cuts the accessibility object off from this window and lets go of it.
    void disconnectAccessible() noexcept;

    // JokeStateView: changes made elsewhere show at once; the host is not told of them.
    void showRestoredState() noexcept override;
    void showChangeFromOtherView(uint64_t clockStart) noexcept override;
    void showChangeMadeElsewhere() noexcept;

    void notifyStateChanged();
    void notifyDisplayChanged();
    // Invalidates the whole client area without erasing, when there is a window.
    void requestRepaint() const noexcept;

    JokeState* jokeState;
    JokeStateViews* views;
    Callback onRimshot;
    Callback onStateChanged;
    Callback onDisplayChanged;
    HWND handle = nullptr;
    int32_t clientWidth = kCanvasWidth;
    int32_t clientHeight = kCanvasHeight;
    ControlId hoveredControl = kNoControl;
    ControlId pressedControl = kNoControl;
    // Enter repeats this control; DROP A JOKE until the first press.
    ControlId lastPressedControl = kControlDropJoke;
    // GetTickCount64 at the last restart of the auto-advance clock.
    uint64_t clockStart = 0;
    // Made when a screen reader first asks; readers may keep it after the window is gone.
    ComRef<EditorAccessible> accessible;
    // What screen readers were last told the children say and are, and the news not yet told.
    ReaderSnapshot announced;
    bool newJokeUntold = false;
    bool punchlineUntold = false;
    // The setup and the card line as live regions, marked for the first reader.
    LiveRegionMarks liveRegions;
    // The window's own calls now running, and whether the object goes when the last one returns.
    int runningCalls = 0;
    bool deleteWhenIdle = false;
};

} // namespace Jestomat
