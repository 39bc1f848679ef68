#pragma once

#include "editor/Canvas.h"

#include "pluginterfaces/gui/iplugview.h"

#include <windows.h>

namespace TestHost
{

// A host's top-level window for a plug-in's editor: visible, with a client area of the given size
// at a fixed place on the screen. The view's window becomes a child of it on attach.
class EditorFrame
{
public:
    EditorFrame(int clientWidth = Jestomat::kCanvasWidth,
                int clientHeight = Jestomat::kCanvasHeight);
    // Destroys the window if it is still there (with whatever child the view left in it).
    ~EditorFrame();
    EditorFrame(const EditorFrame&) = delete;
    EditorFrame& operator=(const EditorFrame&) = delete;

    HWND handle() const { return window; }

    // view.attached with this window and "HWND", as a host does.
    Steinberg::tresult attach(Steinberg::IPlugView& view);

    // The first child window of the given class, or null; and how many there are.
    HWND findChild(const wchar_t* className) const;
    int countChildren(const wchar_t* className) const;

    // Destroys the window from outside the plug-in, as a host closing its window does.
    void destroy();

private:
    HWND window = nullptr;
};

} // namespace TestHost
