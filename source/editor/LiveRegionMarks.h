#pragma once

#include "editor/ComRef.h"

#include <windows.h>

#include <oleacc.h>

#include <array>

namespace Jestomat
{

// Marks children of a window's client object as polite live regions, and takes the marks off
// again. UI Automation clients (Narrator) read such an object through the system's proxy, which
// learns from the system's annotation service that a child's new text is to be read out when its
// live-region event comes. Where the service cannot be had (COM not initialised on the thread, or
// a system without it) nothing is marked; the events go out all the same. Window's thread only.
class LiveRegionMarks
{
public:
    using Children = std::array<LONG, 2>;

    LiveRegionMarks() = default;
    ~LiveRegionMarks() { clear(); }
    LiveRegionMarks(const LiveRegionMarks&) = delete;
    LiveRegionMarks& operator=(const LiveRegionMarks&) = delete;

    // Marks `children` of `window`'s client object, unless marks are on already.
    void mark(HWND window, const Children& children) noexcept;
    // Takes the marks off, if there are any.
    void clear() noexcept;

private:
    ComRef<IAccPropServices> service;
    HWND marked = nullptr;
    Children children{};
};

} // namespace Jestomat
