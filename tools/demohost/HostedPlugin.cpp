#include "HostedPlugin.h"

#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "pluginterfaces/vst/vstspeaker.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace DemoHost
{

std::unique_ptr<HostedPlugin> HostedPlugin::load(const std::wstring& dll, std::string& error)
{
    std::unique_ptr<HostedPlugin> hosted(new HostedPlugin());
    hosted->module = TestHost::PluginModule::load(dll, error);
    if (!hosted->module)
        return nullptr;
    TUID processorClass;
    if (!TestHost::findClass(hosted->module->factory(), kVstAudioEffectClass, processorClass))
    {
        error = "the factory offers no audio effect";
        return nullptr;
    }
    hosted->plugin =
        TestHost::PluginInstance::create(hosted->module->factory(), processorClass, error);
    if (!hosted->plugin)
        return nullptr;
    if (!hosted->plugin->syncComponentState())
    {
        error = "the controller refused the processor's state";
        return nullptr;
    }
    return hosted;
}

HostedPlugin::~HostedPlugin()
{
    plugin.reset();
    module.reset();
}

bool HostedPlugin::startProcessing(double sampleRate, int maxBlockFrames, std::string& error)
{
    SpeakerArrangement stereo = SpeakerArr::kStereo;
    if (plugin->processor->setBusArrangements(&stereo, 1, &stereo, 1) != kResultTrue)
    {
        error = "the processor refused stereo buses";
        return false;
    }
    plugin->component->activateBus(kAudio, kInput, 0, true);
    plugin->component->activateBus(kAudio, kOutput, 0, true);
    if (plugin->processor->canProcessSampleSize(kSample32) != kResultTrue ||
        plugin->start(sampleRate, maxBlockFrames, kSample32) != kResultOk)
    {
        error = "the processor refused the processing set-up";
        return false;
    }
    return true;
}

void HostedPlugin::stopProcessing()
{
    plugin->stop();
}

IPtr<IPlugView> HostedPlugin::createEditor()
{
    return owned(plugin->controller->createView(ViewType::kEditor));
}

} // namespace DemoHost
