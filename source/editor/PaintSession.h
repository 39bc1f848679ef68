#pragma once

#include <windows.h>

namespace Jestomat
{

// One WM_PAINT's BeginPaint/EndPaint pair: the paint context for the session's lifetime.
class PaintSession
{
public:
    explicit PaintSession(HWND window) noexcept : window_(window), paint_{}
    {
        dc_ = BeginPaint(window_, &paint_);
    }
    ~PaintSession() { EndPaint(window_, &paint_); }
    PaintSession(const PaintSession&) = delete;
    PaintSession& operator=(const PaintSession&) = delete;

    HDC dc() const noexcept { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_;
    HDC dc_ = nullptr;
};

} // namespace Jestomat
