#pragma once

#include "SizingRules.h"
#include "WindowHandles.h"

#include "pluginterfaces/base/smartpointer.h"
#include "pluginterfaces/gui/iplugview.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <string>

namespace DemoHost
{

// A host's window for a plug-in view: a resizable top-level window whose client area holds the
// child window that the view attaches to. The host side of IPlugFrame: the view may ask for a new
// size with resizeView; a user's resizing goes through the view's checkSizeConstraint while the
// frame is dragged (WM_SIZING) and once it has changed (WM_SIZE), and the view hears the size it
// gets through onSize. Closing the window removes the view before its parent goes.
// Lives on the user-interface thread; the view never owns it (addRef and release count nothing).
class EditorHostWindow final : public Steinberg::IPlugFrame
{
public:
    enum class Frame
    {
        // Caption and sizing border, activated: the window a user works with.
        Resizable,
        // Borderless and shown without activation, resized only by the program: Wine leaves such
        // windows to itself, while it waits two seconds for a window manager whenever a framed
        // window goes from a display that has none.
        None,
    };

    // Opens a visible window whose client area has the view's own size and attaches the view to
    // it. Before attaching, as Steinberg's editorhost does, it sends a view that takes one the
    // scale factor of the window's display, or `scale` when given. Null with `error` set if the
    // view refuses a Win32 parent or the window cannot be made.
    static std::unique_ptr<EditorHostWindow> open(Steinberg::IPlugView& view,
                                                  const std::wstring& title, Frame frame,
                                                  std::string& error,
                                                  std::optional<float> scale = std::nullopt);
    // Removes the view and destroys the window if the user has not closed it.
    ~EditorHostWindow();
    EditorHostWindow(const EditorHostWindow&) = delete;
    EditorHostWindow& operator=(const EditorHostWindow&) = delete;

    bool isOpen() const noexcept { return topLevel.get() != nullptr; }
    HWND window() const noexcept { return topLevel.get(); }
    // The parent handed to the view, null once closed.
    HWND viewParent() const noexcept { return area; }
    // The size the view was last given (its getSize).
    SIZE viewSize() const;
    // The scale factor sent to the view, if it takes one.
    std::optional<float> scaleSent() const noexcept { return sentScale; }
    // The first child window of the view's parent with this class name, or null.
    HWND findViewWindow(const wchar_t* className) const;

    // Resizes the window as dragging its bottom-right corner would, towards a client area of the
    // given size; the view's rule decides what it gets.
    void dragClientTo(int width, int height);
    void setTitle(const std::wstring& title);

    // IPlugFrame
    Steinberg::tresult PLUGIN_API resizeView(Steinberg::IPlugView* view,
                                             Steinberg::ViewRect* newSize) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    explicit EditorHostWindow(Steinberg::IPlugView& view);
    bool create(const std::wstring& title, Frame frame, SIZE client);

    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    SizeConstraint viewConstraint() const;
    // What the window adds around its client area.
    SIZE frameSize() const;
    // Fits the view's parent, and the view, to the client area under the view's rule.
    void fitViewToClient();
    void detachView();

    Steinberg::IPtr<Steinberg::IPlugView> view;
    bool attached = false;
    bool resizingForView = false; // within resizeView: the view hears its size from there
    std::optional<float> sentScale;
    WindowHandle topLevel;
    HWND area = nullptr; // child of topLevel, destroyed with it
};

} // namespace DemoHost
