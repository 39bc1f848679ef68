#pragma once

#include "PluginInstance.h"
#include "PluginModule.h"

#include "pluginterfaces/gui/iplugview.h"

#include <memory>
#include <string>

namespace DemoHost
{

// One Jestomat instance hosted the way a VST 3 host does it: the module loaded, the processor and
// its controller created, initialised and connected, the host's component handler installed and
// the processor's state handed to the controller. Tears down in the host's order.
class HostedPlugin
{
public:
    // Null with `error` set if the library or the instance cannot be made.
    static std::unique_ptr<HostedPlugin> load(const std::wstring& dll, std::string& error);
    ~HostedPlugin();
    HostedPlugin(const HostedPlugin&) = delete;
    HostedPlugin& operator=(const HostedPlugin&) = delete;

    // Stereo in and out, 32-bit samples, both buses on, then set-up, activation and processing.
    bool startProcessing(double sampleRate, int maxBlockFrames, std::string& error);
    void stopProcessing();

    // The controller's editor view ("editor"), or null if it offers none.
    Steinberg::IPtr<Steinberg::IPlugView> createEditor();

    TestHost::PluginInstance& instance() { return *plugin; }
    Steinberg::Vst::IAudioProcessor& processor() { return *plugin->processor; }

private:
    HostedPlugin() = default;
    // Declared in this order so that the instance goes before its module.
    std::unique_ptr<TestHost::PluginModule> module;
    std::unique_ptr<TestHost::PluginInstance> plugin;
};

} // namespace DemoHost
