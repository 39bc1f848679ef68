#pragma once

#include "EditorHostWindow.h"
#include "HostedPlugin.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

// Jestomat from the built bundle with its editor open in the demo host's window.
class HostedEditorFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    // The window's frame; frameless unless a test needs the frame.
    virtual DemoHost::EditorHostWindow::Frame frame() const
    {
        return DemoHost::EditorHostWindow::Frame::None;
    }
    // The scale factor sent to the editor; the window's display's unless a test gives one.
    virtual std::optional<float> scale() const { return std::nullopt; }
    void TearDown() override;

    // The editor's own window inside the host's.
    HWND editorWindow() const;
    SIZE clientSize(HWND window) const;

    std::unique_ptr<DemoHost::HostedPlugin> plugin;
    Steinberg::IPtr<Steinberg::IPlugView> view;
    std::unique_ptr<DemoHost::EditorHostWindow> host;
};
