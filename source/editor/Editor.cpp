#include "editor/Editor.h"

#include "editor/ViewSize.h"

#include <cstring>

using namespace Steinberg;

namespace Jestomat
{

Editor::Editor(Controller& owner) : CPluginView(nullptr), controller(&owner)
{
    setRect(ViewRect(0, 0, kCanvasWidth, kCanvasHeight));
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
    if (!openWindow(static_cast<HWND>(parent)))
        return kResultFalse;
    return CPluginView::attached(parent, type);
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
    constrainViewSize(*rect);
    return kResultOk;
}

void Editor::closeWindow() noexcept
{
    EditorWindow::close(std::move(window));
    CPluginView::removed();
}

bool Editor::openWindow(HWND parent)
{
    try
    {
        // Each callback holds the controller, which owns what the window points to: a window
        // closed from another thread outlives this editor until its own thread closes it, and
        // the host may release the view and the controller inside a call (which runs on a copy).
        auto created = std::make_unique<EditorWindow>(
            controller->jokeState(), controller->openViews(),
            [held = controller] { held->requestRimshot(); },
            [held = controller] { held->markProjectChanged(); });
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
