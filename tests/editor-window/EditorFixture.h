#pragma once

// One plug-in instance loaded from the bundle, with its editor attached to a host window, as a
// host shows it. The module's clock is a fake one that only the tests move.
#include "BundleSuite.h"
#include "EditorFrame.h"
#include "FakeTickClock.h"
#include "PluginInstance.h"
#include "editor/Canvas.h"
#include "editor/ControlTable.h"

#include "pluginterfaces/gui/iplugview.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace EditorFixture
{

// The editor window's class name, as the module registers it.
extern const wchar_t kEditorClassName[];

// The joke state as the controller saves it.
struct Shown
{
    int32_t language;
    int32_t category;
    int32_t joke;
    bool punchline;
    int32_t seconds;
};

// The client pixel at the centre of a control, for a client area of the given size.
POINT controlCentre(Jestomat::ControlId control, int clientWidth = Jestomat::kCanvasWidth,
                    int clientHeight = Jestomat::kCanvasHeight);
// A client pixel inside a control's fill, clear of its label and rounded corners.
POINT controlFillPoint(Jestomat::ControlId control);
// A client pixel between the controls, on none of them.
constexpr POINT kOffControls{227, 183};

// The bundle loaded once per suite, its clock replaced by one that the tests move.
class ModuleSuite : public TestBundle::BundleSuite
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    static TestHost::FakeTickClock* clock;
};

class EditorTest : public ModuleSuite
{
protected:
    void SetUp() override;
    void TearDown() override;

    Shown shown() const;
    size_t dirtyCount() const { return instance->handler.dirtyCalls.size(); }
    bool allDirtyCallsTrue() const;

    // Clicks, moves and keys go to the editor's window; each finishes with the messages that
    // follow it (paints, posted moves) dispatched.
    void clickControl(Jestomat::ControlId control);
    void clickAt(POINT client);
    void pressEnter(bool repeated = false);
    // One auto-advance tick, as timer 1 delivers it.
    void tick();
    // Paints whatever is pending, so that the next repaint request shows.
    void paintNow();
    // After the editor went: the controller makes a new one in the frame, and a click works there.
    void expectANewEditorWorks();

    std::unique_ptr<TestHost::PluginInstance> instance;
    Steinberg::IPtr<Steinberg::IPlugView> view;
    std::unique_ptr<TestHost::EditorFrame> frame;
    HWND editor = nullptr;
};

} // namespace EditorFixture
