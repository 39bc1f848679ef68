#pragma once

#include "controller/Controller.h"
#include "editor/EditorWindow.h"

#include "public.sdk/source/common/pluginview.h"

#include <memory>

namespace Jestomat
{

// The plug-in's view, made by the controller for "editor". Embeds one EditorWindow in the host's
// Win32 window while attached; resizable between 704 and 1760 pixels wide at the canvas's aspect
// ratio. Holds a reference on its controller, so the joke state outlives every window.
class Editor : public Steinberg::CPluginView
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

private:
    // Destroys the window, if any, and forgets the parent.
    void closeWindow() noexcept;
    // Makes the window inside `parent`; false (and no window) if that fails.
    bool openWindow(HWND parent);

    Steinberg::IPtr<Controller> controller;
    std::unique_ptr<EditorWindow> window;
};

} // namespace Jestomat
