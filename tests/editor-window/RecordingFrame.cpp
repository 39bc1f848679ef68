#include "RecordingFrame.h"

#include <ostream>

using namespace Steinberg;

namespace EditorFixture
{

tresult PLUGIN_API RecordingFrame::resizeView(IPlugView* view, ViewRect* newSize)
{
    if (!view || !newSize)
        return kInvalidArgument;
    requests.push_back(*newSize);
    if (answer == Answer::Refuse)
        return kResultFalse;
    SetWindowPos(window, nullptr, 0, 0, newSize->getWidth(), newSize->getHeight(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (answer == Answer::AtOnce && !(viewExtent(*view) == extentOf(*newSize)))
        view->onSize(newSize);
    return kResultTrue;
}

tresult PLUGIN_API RecordingFrame::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, FUnknown::iid, IPlugFrame)
    QUERY_INTERFACE(iid, obj, IPlugFrame::iid, IPlugFrame)
    *obj = nullptr;
    return kNoInterface;
}

void PrintTo(const Extent& extent, std::ostream* os)
{
    *os << extent.width << " x " << extent.height;
}

Extent extentOf(const ViewRect& rect)
{
    return Extent{rect.getWidth(), rect.getHeight()};
}

std::vector<Extent> extentsOf(const std::vector<ViewRect>& rects)
{
    std::vector<Extent> extents;
    for (const ViewRect& rect : rects)
        extents.push_back(extentOf(rect));
    return extents;
}

Extent viewExtent(IPlugView& view)
{
    ViewRect size;
    view.getSize(&size);
    return extentOf(size);
}

Extent clientExtent(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    return Extent{client.right, client.bottom};
}

} // namespace EditorFixture
