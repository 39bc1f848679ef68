#pragma once

#include "controller/Controller.h"
#include "controller/EditorScale.h"
#include "editor/EditorWindow.h"

#include "pluginterfaces/gui/iplugviewcontentscalesupport.h"
#include "public.sdk/source/common/pluginview.h"

#include <memory>
#include <optional>

namespace Jestomat
{

// The plug-in's view, made by the controller for "editor". Embeds one EditorWindow in the host's
// Win32 window while attached; resizable between 704 and 1760 pixels wide at the canvas's aspect
// ratio, times the display's scale factor, which the host sends or the view reads from the DPI of
// the host's window. Holds a reference on its controller, so the joke state outlives every window.
class Editor : public Steinberg::CPluginView, public Steinberg::IPlugViewContentScaleSupport
{
public:
    explicit Editor(Controller& controller);
    ~Editor() override;

    // IPlugView
    Steinberg::tresult PLUGIN_API isPlatformTypeSupported(Steinberg::FIDString type) override;
    Steinberg::tresult PLUGIN_API attached(void* parent, Steinberg::FIDString type) override;
    Steinberg::tresult PLUGIN_API removed() override;
    Steinberg::tresult PLUGIN_API onSize(Steinberg::ViewRect* newSize) override;
    Steinberg::tresult PLUGIN_API canResize() override;
    Steinberg::tresult PLUGIN_API checkSizeConstraint(Steinberg::ViewRect* rect) override;

    // IPlugViewContentScaleSupport
    Steinberg::tresult PLUGIN_API setContentScaleFactor(ScaleFactor factor) override;

    OBJ_METHODS(Editor, CPluginView)
    DEFINE_INTERFACES
    DEF_INTERFACE(Steinberg::IPlugViewContentScaleSupport)
    END_DEFINE_INTERFACES(CPluginView)
    REFCOUNT_METHODS(CPluginView)

private:
    // Destroys the window, if any, and forgets the parent.
    void closeWindow() noexcept;
    // Makes the window inside `parent`; false (and no window) if that fails.
    bool openWindow(HWND parent);

    // Takes a scale factor and keeps it with the controller. A new one changes the size: through
    // the host's frame while the window is open, directly (for getSize) otherwise.
    void changeScale(double factor);
    // For hosts that send no factor: the DPI of the window the editor is in.
    void followDisplay(HWND parent);
    // The size for the present scale and the width the user chose.
    Steinberg::ViewRect scaledSize() const;
    // Asks the host's frame for a size, which arrives with onSize; until then the view keeps its
    // size, and keeps it for good if the host refuses.
    void askHostForSize(const Steinberg::ViewRect& size);

    Steinberg::IPtr<Controller> controller;
    std::unique_ptr<EditorWindow> window;
    EditorScale scale;
    // The width the user chose, in pixels at 100 % display scale: a size stays across scales.
    double unscaledWidth;
    // The size asked of the host's frame, until the host answers with onSize.
    std::optional<Steinberg::ViewRect> askedSize;
};

} // namespace Jestomat
