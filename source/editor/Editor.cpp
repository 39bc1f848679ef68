#include "editor/Editor.h"

#include "editor/DisplayScale.h"
#include "editor/ViewSize.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Steinberg;

namespace Jestomat
{

namespace
{

// The client area of the host's window, if it has one yet.
std::optional<ViewRect> clientArea(HWND window)
{
    RECT client{};
    if (!GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0)
        return std::nullopt;
    return ViewRect(0, 0, client.right, client.bottom);
}

bool sameExtent(const ViewRect& a, const ViewRect& b)
{
    return viewWidth(a) == viewWidth(b) && viewHeight(a) == viewHeight(b);
}

} // namespace

Editor::Editor(Controller& owner)
    : CPluginView(nullptr), controller(&owner), scale(owner.lastEditorScale()),
      unscaledWidth(kCanvasWidth)
{
    setRect(scaledSize());
}

Editor::~Editor()
{
    closeWindow();
}

tresult PLUGIN_API Editor::isPlatformTypeSupported(FIDString type)
{
    if (type && std::strcmp(type, kPlatformTypeHWND) == 0)
        return kResultTrue;
    return kResultFalse;
}

tresult PLUGIN_API Editor::attached(void* parent, FIDString type)
{
    // Refuse before anything changes.
    if (!parent || isPlatformTypeSupported(type) != kResultTrue)
        return kResultFalse;
    if (window)
        closeWindow();
    const HWND parentWindow = static_cast<HWND>(parent);
    // There is no window yet, so a new scale changes only the view's size.
    if (!scale.fromHost)
        followDisplay(parentWindow);
    // A host that made its window before it sent the factor (Steinberg's editorhost does) has it
    // at the size of 100 %: the editor starts at the size it was given and asks for its own.
    const ViewRect wanted = getRect();
    const std::optional<ViewRect> given = clientArea(parentWindow);
    const bool askHost =
        plugFrame && !sameScaleFactor(scale.factor, 1.0) && given && !sameExtent(*given, wanted);
    if (askHost)
        setRect(*given);
    if (!openWindow(parentWindow))
        return kResultFalse;
    CPluginView::attached(parent, type);
    if (askHost)
        askHostForSize(wanted);
    return kResultOk;
}

tresult PLUGIN_API Editor::removed()
{
    closeWindow();
    return kResultOk;
}

tresult PLUGIN_API Editor::onSize(ViewRect* newSize)
{
    if (!newSize)
        return kInvalidArgument;
    // Kept as given; checkSizeConstraint is where sizes are corrected.
    setRect(*newSize);
    if (window)
        window->resize(viewWidth(*newSize), viewHeight(*newSize));
    // The host's rounding of the size asked for is that size; any other size is the user's, and
    // stays the same at 100 % when the scale changes.
    if (!askedSize || !nearlySameViewSize(*askedSize, *newSize))
        unscaledWidth = unscaledViewWidth(viewWidth(*newSize), scale.factor);
    askedSize.reset();
    return kResultOk;
}

tresult PLUGIN_API Editor::canResize()
{
    return kResultTrue;
}

tresult PLUGIN_API Editor::checkSizeConstraint(ViewRect* rect)
{
    if (!rect)
        return kInvalidArgument;
    constrainViewSize(*rect, scale.factor);
    return kResultOk;
}

tresult PLUGIN_API Editor::setContentScaleFactor(ScaleFactor factor)
{
    if (!std::isfinite(factor) || factor <= 0.0f)
        return kResultFalse;
    // The host's factor decides from now on; the display's DPI is no longer read.
    scale.fromHost = true;
    changeScale(std::clamp<double>(factor, kMinScaleFactor, kMaxScaleFactor));
    return kResultTrue;
}

void Editor::changeScale(double factor)
{
    const bool changed = !sameScaleFactor(factor, scale.factor);
    if (changed)
        scale.factor = factor;
    controller->keepEditorScale(scale);
    if (!changed)
        return;
    if (window && plugFrame)
        askHostForSize(scaledSize());
    else
        setRect(scaledSize());
}

void Editor::followDisplay(HWND parent)
{
    changeScale(displayScaleFactor(parent));
}

ViewRect Editor::scaledSize() const
{
    return scaledViewSize(unscaledWidth, scale.factor);
}

void Editor::askHostForSize(const ViewRect& size)
{
    // Both held for the call: the host may drop its frame, or the view, while it resizes.
    const IPtr<Editor> self(this);
    const IPtr<IPlugFrame> frame = plugFrame;
    askedSize = size;
    ViewRect request = size;
    if (frame->resizeView(this, &request) != kResultTrue)
        askedSize.reset(); // refused: the view stays as it is
}

void Editor::closeWindow() noexcept
{
    EditorWindow::close(std::move(window));
    askedSize.reset();
    CPluginView::removed();
}

bool Editor::openWindow(HWND parent)
{
    try
    {
        // The rimshot and change callbacks hold the controller, which owns what the window points
        // to: a window closed from another thread outlives this editor until its own thread
        // closes it, and the host may release the view and the controller inside a call (which
        // runs on a copy).
        auto created = std::make_unique<EditorWindow>(
            controller->jokeState(), controller->openViews(),
            [held = controller] { held->requestRimshot(); },
            [held = controller] { held->markProjectChanged(); },
            [this]
            {
                // The host's window may have moved to a display of another scale. Only the
                // window's own messages call this, and none reaches it once it is closed.
                if (!scale.fromHost && window)
                    followDisplay(GetParent(window->windowHandle()));
            });
        created->resize(viewWidth(getRect()), viewHeight(getRect()));
        if (!created->create(parent))
            return false; // the half-made window goes with `created`
        window = std::move(created);
        return true;
    }
    catch (...) // out of memory must not cross the interface
    {
        return false;
    }
}

} // namespace Jestomat
