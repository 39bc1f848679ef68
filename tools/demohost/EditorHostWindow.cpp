#include "EditorHostWindow.h"

#include "pluginterfaces/gui/iplugviewcontentscalesupport.h"

#include <algorithm>

using namespace Steinberg;

namespace DemoHost
{

namespace
{

constexpr DWORD kResizableStyle = (WS_OVERLAPPEDWINDOW & ~WS_MAXIMIZEBOX) | WS_CLIPCHILDREN;
constexpr DWORD kFramelessStyle = WS_POPUP | WS_CLIPCHILDREN;
// Where a frameless window goes: it has no frame to be moved by.
constexpr POINT kFramelessPosition{40, 30};
constexpr DWORD kAreaStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;

// The two classes live until the program ends, past every window of theirs.
const WindowClass& topLevelClass(WNDPROC procedure)
{
    static const WindowClass windowClass(L"JestomatDemoHostWindow", procedure,
                                         static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
    return windowClass;
}

const WindowClass& areaClass()
{
    static const WindowClass windowClass(L"JestomatDemoHostViewArea", DefWindowProcW,
                                         static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    return windowClass;
}

SIZE sizeOf(const RECT& rect)
{
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

// The scale factor of the window's display: its DPI over the 96 of 100 %.
float displayScale(HWND window)
{
    const UINT dpi = GetDpiForWindow(window);
    return dpi == 0 ? 1.0f : static_cast<float>(dpi) / USER_DEFAULT_SCREEN_DPI;
}

} // namespace

EditorHostWindow::EditorHostWindow(IPlugView& view) : view(&view) {}

std::unique_ptr<EditorHostWindow> EditorHostWindow::open(IPlugView& view, const std::wstring& title,
                                                         Frame frame, std::string& error,
                                                         std::optional<float> scale)
{
    if (view.isPlatformTypeSupported(kPlatformTypeHWND) != kResultTrue)
    {
        error = "the view does not take a Win32 parent window";
        return nullptr;
    }
    std::unique_ptr<EditorHostWindow> host(new EditorHostWindow(view));
    ViewRect size;
    if (view.getSize(&size) != kResultOk || size.getWidth() <= 0 || size.getHeight() <= 0)
    {
        error = "the view reports no size";
        return nullptr;
    }
    if (!host->create(title, frame, SIZE{size.getWidth(), size.getHeight()}))
    {
        error = "cannot create the host window";
        return nullptr;
    }
    // The window was made at the size the view had before it heard of the scale; the view asks
    // for its new size once it is attached.
    if (FUnknownPtr<IPlugViewContentScaleSupport> scaling{&view})
    {
        const float factor = scale ? *scale : displayScale(host->window());
        if (scaling->setContentScaleFactor(factor) == kResultTrue)
            host->sentScale = factor;
    }
    view.setFrame(host.get());
    if (view.attached(host->area, kPlatformTypeHWND) != kResultOk)
    {
        view.setFrame(nullptr);
        error = "the view refused to attach to the host window";
        return nullptr;
    }
    host->attached = true;
    // What the view looks like right away, before the message loop runs.
    UpdateWindow(host->window());
    return host;
}

bool EditorHostWindow::create(const std::wstring& title, Frame frame, SIZE client)
{
    const WindowClass& windowClass = topLevelClass(windowProc);
    if (!windowClass.valid() || !areaClass().valid())
        return false;
    const bool resizable = frame == Frame::Resizable;
    const DWORD style = resizable ? kResizableStyle : kFramelessStyle;
    RECT bounds{0, 0, client.cx, client.cy};
    AdjustWindowRectEx(&bounds, style, FALSE, 0);
    const SIZE outer = sizeOf(bounds);
    const POINT position = resizable ? POINT{CW_USEDEFAULT, CW_USEDEFAULT} : kFramelessPosition;
    CreateWindowExW(0, windowClass.className(), title.c_str(), style, position.x, position.y,
                    outer.cx, outer.cy, nullptr, nullptr, windowClass.module(), this);
    if (!isOpen())
        return false;
    area = CreateWindowExW(0, areaClass().className(), L"", kAreaStyle, 0, 0, client.cx, client.cy,
                           window(), nullptr, areaClass().module(), nullptr);
    if (!area)
        return false;
    // A window manager may frame the window differently from what Windows would: measure.
    const SIZE frameExtra = frameSize();
    SetWindowPos(window(), nullptr, 0, 0, client.cx + frameExtra.cx, client.cy + frameExtra.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (resizable)
    {
        ShowWindow(window(), SW_SHOWNORMAL);
        SetForegroundWindow(window());
    }
    else
        ShowWindow(window(), SW_SHOWNOACTIVATE);
    return true;
}

EditorHostWindow::~EditorHostWindow()
{
    detachView();
    topLevel.reset();
}

void EditorHostWindow::detachView()
{
    if (attached)
    {
        attached = false;
        view->removed();
    }
    view->setFrame(nullptr);
}

SIZE EditorHostWindow::viewSize() const
{
    ViewRect size;
    view->getSize(&size);
    return SIZE{size.getWidth(), size.getHeight()};
}

HWND EditorHostWindow::findViewWindow(const wchar_t* className) const
{
    return area ? FindWindowExW(area, nullptr, className, nullptr) : nullptr;
}

void EditorHostWindow::dragClientTo(int width, int height)
{
    if (!isOpen())
        return;
    RECT bounds;
    GetWindowRect(window(), &bounds);
    const SIZE frame = frameSize();
    RECT proposed{bounds.left, bounds.top, bounds.left + width + frame.cx,
                  bounds.top + height + frame.cy};
    const RECT result =
        constrainDrag(proposed, WMSZ_BOTTOMRIGHT, frame, viewSize(), viewConstraint());
    const SIZE outer = sizeOf(result);
    SetWindowPos(window(), nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void EditorHostWindow::setTitle(const std::wstring& title)
{
    if (isOpen())
        SetWindowTextW(window(), title.c_str());
}

SizeConstraint EditorHostWindow::viewConstraint() const
{
    IPlugView* plugView = view;
    return [plugView](SIZE& size)
    {
        ViewRect rect(0, 0, size.cx, size.cy);
        if (plugView->checkSizeConstraint(&rect) == kResultOk)
            size = SIZE{rect.getWidth(), rect.getHeight()};
    };
}

SIZE EditorHostWindow::frameSize() const
{
    RECT outer, client;
    GetWindowRect(window(), &outer);
    GetClientRect(window(), &client);
    const SIZE outerSize = sizeOf(outer);
    return SIZE{outerSize.cx - client.right, outerSize.cy - client.bottom};
}

void EditorHostWindow::fitViewToClient()
{
    if (!area)
        return;
    RECT client;
    GetClientRect(window(), &client);
    SIZE size = sizeOf(client);
    viewConstraint()(size);
    SetWindowPos(area, nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    const SIZE current = viewSize();
    if (attached && !resizingForView && (current.cx != size.cx || current.cy != size.cy))
    {
        ViewRect rect(0, 0, size.cx, size.cy);
        view->onSize(&rect);
    }
}

tresult PLUGIN_API EditorHostWindow::resizeView(IPlugView* requester, ViewRect* newSize)
{
    if (!requester || !newSize || requester != view.get())
        return kInvalidArgument;
    if (!isOpen())
        return kResultFalse;
    const SIZE frame = frameSize();
    resizingForView = true;
    SetWindowPos(window(), nullptr, 0, 0, newSize->getWidth() + frame.cx,
                 newSize->getHeight() + frame.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    resizingForView = false;
    SetWindowPos(area, nullptr, 0, 0, newSize->getWidth(), newSize->getHeight(),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    const SIZE current = viewSize();
    if (current.cx != newSize->getWidth() || current.cy != newSize->getHeight())
        view->onSize(newSize);
    return kResultTrue;
}

tresult PLUGIN_API EditorHostWindow::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, FUnknown::iid, IPlugFrame)
    QUERY_INTERFACE(iid, obj, IPlugFrame::iid, IPlugFrame)
    *obj = nullptr;
    return kNoInterface;
}

LRESULT CALLBACK EditorHostWindow::windowProc(HWND window, UINT message, WPARAM wParam,
                                              LPARAM lParam)
{
    if (message == WM_NCCREATE)
    {
        auto* host = static_cast<EditorHostWindow*>(
            reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
        host->topLevel.adopt(window);
    }
    auto* host = reinterpret_cast<EditorHostWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!host)
        return DefWindowProcW(window, message, wParam, lParam);
    return host->handleMessage(message, wParam, lParam);
}

LRESULT EditorHostWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND self = window();
    switch (message)
    {
    case WM_GETMINMAXINFO:
    {
        auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        const SIZE frame = frameSize();
        const SIZE smallest = smallestSize(viewConstraint());
        const SIZE largest = largestSize(viewConstraint());
        limits->ptMinTrackSize = POINT{smallest.cx + frame.cx, smallest.cy + frame.cy};
        limits->ptMaxTrackSize = POINT{largest.cx + frame.cx, largest.cy + frame.cy};
        return 0;
    }
    case WM_SIZING:
    {
        auto* bounds = reinterpret_cast<RECT*>(lParam);
        *bounds = constrainDrag(*bounds, wParam, frameSize(), viewSize(), viewConstraint());
        return TRUE;
    }
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            fitViewToClient();
        return 0;
    case WM_DESTROY:
        // The view leaves its parent while the parent is still there: the children, the view's
        // own window among them, are destroyed after this message. Closing the window, dropping
        // this object and a destruction from outside all come here.
        detachView();
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(self, GWLP_USERDATA, 0);
        topLevel.forget();
        area = nullptr;
        return DefWindowProcW(self, message, wParam, lParam);
    default:
        return DefWindowProcW(self, message, wParam, lParam);
    }
}

} // namespace DemoHost
