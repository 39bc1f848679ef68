#pragma once

#include "pluginterfaces/gui/iplugview.h"

#include <windows.h>

#include <vector>

// Passes every IPlugView call on to a real view and notes what a host's window must get right:
// the sizes handed to onSize, and whether the parent still existed when the view was removed.
// Owned by the test; reference counting is not passed on.
class RecordingView : public Steinberg::IPlugView
{
public:
    explicit RecordingView(Steinberg::IPlugView& inner) : inner(inner) {}

    std::vector<Steinberg::ViewRect> onSizeCalls;
    int removals = 0;
    bool parentAliveAtRemoval = false;

    Steinberg::tresult PLUGIN_API isPlatformTypeSupported(Steinberg::FIDString type) override
    {
        return inner.isPlatformTypeSupported(type);
    }
    Steinberg::tresult PLUGIN_API attached(void* parentWindow, Steinberg::FIDString type) override
    {
        parent = static_cast<HWND>(parentWindow);
        return inner.attached(parentWindow, type);
    }
    Steinberg::tresult PLUGIN_API removed() override
    {
        ++removals;
        parentAliveAtRemoval = IsWindow(parent) != FALSE;
        return inner.removed();
    }
    Steinberg::tresult PLUGIN_API onWheel(float distance) override
    {
        return inner.onWheel(distance);
    }
    Steinberg::tresult PLUGIN_API onKeyDown(Steinberg::char16 key, Steinberg::int16 keyCode,
                                            Steinberg::int16 modifiers) override
    {
        return inner.onKeyDown(key, keyCode, modifiers);
    }
    Steinberg::tresult PLUGIN_API onKeyUp(Steinberg::char16 key, Steinberg::int16 keyCode,
                                          Steinberg::int16 modifiers) override
    {
        return inner.onKeyUp(key, keyCode, modifiers);
    }
    Steinberg::tresult PLUGIN_API getSize(Steinberg::ViewRect* size) override
    {
        return inner.getSize(size);
    }
    Steinberg::tresult PLUGIN_API onSize(Steinberg::ViewRect* newSize) override
    {
        if (newSize)
            onSizeCalls.push_back(*newSize);
        return inner.onSize(newSize);
    }
    Steinberg::tresult PLUGIN_API onFocus(Steinberg::TBool state) override
    {
        return inner.onFocus(state);
    }
    Steinberg::tresult PLUGIN_API setFrame(Steinberg::IPlugFrame* frame) override
    {
        return inner.setFrame(frame);
    }
    Steinberg::tresult PLUGIN_API canResize() override { return inner.canResize(); }
    Steinberg::tresult PLUGIN_API checkSizeConstraint(Steinberg::ViewRect* rect) override
    {
        return inner.checkSizeConstraint(rect);
    }

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override
    {
        return inner.queryInterface(iid, obj);
    }
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    Steinberg::IPlugView& inner;
    HWND parent = nullptr;
};
