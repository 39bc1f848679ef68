#pragma once

#include "editor/AccessibleEvents.h"
#include "editor/Canvas.h"
#include "editor/ComRef.h"
#include "editor/ControlTable.h"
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
// joke state it points to (owned by the controller) and its callbacks. User-interface thread only.
class EditorWindow
{
public:
    using Callback = std::function<void()>;

    // `onDisplayChanged` is called when the window's parent may have moved to a display of another
    // scale (WM_DPICHANGED_AFTERPARENT).
    EditorWindow(JokeState& jokeState, Callback onRimshot, Callback onStateChanged,
                 Callback onDisplayChanged = nullptr) noexcept;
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
    // that are running.
    static void close(std::unique_ptr<EditorWindow> window) noexcept;

    // Makes the child window of `parent` (registering the window class if needed) and starts the
    // timer. Returns the existing window if there is one, null on failure.
    HWND create(HWND parent);
    // Stops the timer, destroys the window if it still exists and drops the callbacks.
    void destroy() noexcept;
    // Stores the client size (at least 1 x 1) and applies it to the window, at the parent's origin.
    void resize(int32_t width, int32_t height) noexcept;
    // Tells the host that the joke state changed and repaints.
    void refresh();

    // Runs the action of a control and tells the host; a negative control does nothing.
    void activate(ControlId control);
    void copyJokeToClipboard();

    // What the window's accessibility object reads and does.
    HWND windowHandle() const noexcept { return handle; }
    const JokeState& jokeStateShown() const noexcept { return *jokeState; }
    int32_t width() const noexcept { return clientWidth; }
    int32_t height() const noexcept { return clientHeight; }
    // A press from assistive technology: what a completed click on the control does, so Enter
    // repeats it afterwards.
    void pressForReader(ControlId control);

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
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

    // WM_GETOBJECT for the client object: the accessibility object, made on first request.
    LRESULT answerClientObject(WPARAM flags, LPARAM objectId);
    // Tells screen readers what changed since the last announcement.
    void announceChanges();
    // Cuts the accessibility object off from this window and lets go of it.
    void disconnectAccessible() noexcept;

    void notifyStateChanged();
    void notifyDisplayChanged();
    // Invalidates the whole client area without erasing, when there is a window.
    void requestRepaint() const noexcept;

    JokeState* jokeState;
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
    // What screen readers were last told the children say and are.
    ReaderSnapshot announced;
    // The window's own calls now running, and whether the object goes when the last one returns.
    int runningCalls = 0;
    bool deleteWhenIdle = false;
};

} // namespace Jestomat
