#pragma once

// The host's side of IPlugFrame for the editor tests: notes every resizeView and answers it in
// one of the ways hosts do.
#include "pluginterfaces/gui/iplugview.h"

#include <windows.h>

#include <ostream>
#include <vector>

namespace EditorFixture
{

class RecordingFrame : public Steinberg::IPlugFrame
{
public:
    enum class Answer
    {
        // As Steinberg's editorhost does: the host's window takes the size, then the view hears
        // it through onSize, inside the call.
        AtOnce,
        // Accepted, with onSize to come later (the test calls it).
        Later,
        // kResultFalse, nothing resized.
        Refuse,
    };

    // `window` is the host's window around the view, resized to each size it accepts.
    RecordingFrame(HWND window, Answer answer = Answer::AtOnce) : window(window), answer(answer) {}

    // The sizes asked for, in order.
    std::vector<Steinberg::ViewRect> requests;
    // The host has put the view into another window.
    void resizes(HWND newWindow) { window = newWindow; }

    Steinberg::tresult PLUGIN_API resizeView(Steinberg::IPlugView* view,
                                             Steinberg::ViewRect* newSize) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    // Owned by the test: the view's references count nothing.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    HWND window;
    Answer answer;
};

// The width and height of a rectangle, for messages.
struct Extent
{
    int width, height;
    bool operator==(const Extent& other) const
    {
        return width == other.width && height == other.height;
    }
};
void PrintTo(const Extent& extent, std::ostream* os);

Extent extentOf(const Steinberg::ViewRect& rect);
std::vector<Extent> extentsOf(const std::vector<Steinberg::ViewRect>& rects);
// What the view's getSize answers, and the client area of a window.
Extent viewExtent(Steinberg::IPlugView& view);
Extent clientExtent(HWND window);

} // namespace EditorFixture
