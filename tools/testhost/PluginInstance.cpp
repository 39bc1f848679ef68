#include "PluginInstance.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <cstring>

using namespace Steinberg;

namespace TestHost
{

std::unique_ptr<PluginInstance>
PluginInstance::create(IPluginFactory* factory, const TUID processorClassId, std::string& error)
{
    std::unique_ptr<PluginInstance> instance(new PluginInstance());

    Vst::IComponent* component = nullptr;
    if (factory->createInstance(processorClassId, Vst::IComponent::iid,
                                reinterpret_cast<void**>(&component)) != kResultOk ||
        !component)
    {
        error = "the factory made no processor";
        return nullptr;
    }
    instance->component = owned(component);
    if (component->initialize(&instance->hostContext) != kResultOk)
    {
        error = "the processor refused initialize";
        return nullptr;
    }
    instance->componentInitialised = true;
    instance->processor = FUnknownPtr<Vst::IAudioProcessor>(component);
    if (!instance->processor)
    {
        error = "the processor has no IAudioProcessor";
        return nullptr;
    }

    TUID controllerId;
    if (component->getControllerClassId(controllerId) != kResultOk)
    {
        error = "the processor names no controller class";
        return nullptr;
    }
    Vst::IEditController* controller = nullptr;
    if (factory->createInstance(controllerId, Vst::IEditController::iid,
                                reinterpret_cast<void**>(&controller)) != kResultOk ||
        !controller)
    {
        error = "the factory made no controller";
        return nullptr;
    }
    instance->controller = owned(controller);
    if (controller->initialize(&instance->hostContext) != kResultOk)
    {
        error = "the controller refused initialize";
        return nullptr;
    }
    instance->controllerInitialised = true;
    controller->setComponentHandler(&instance->handler);

    instance->componentPoint = FUnknownPtr<Vst::IConnectionPoint>(component);
    instance->controllerPoint = FUnknownPtr<Vst::IConnectionPoint>(controller);
    if (instance->componentPoint && instance->controllerPoint)
    {
        instance->componentPoint->connect(instance->controllerPoint);
        instance->controllerPoint->connect(instance->componentPoint);
    }
    return instance;
}

PluginInstance::~PluginInstance()
{
    stop();
    if (componentPoint && controllerPoint)
    {
        componentPoint->disconnect(controllerPoint);
        controllerPoint->disconnect(componentPoint);
    }
    if (controller)
        controller->setComponentHandler(nullptr);
    if (controllerInitialised)
        controller->terminate();
    if (componentInitialised)
        component->terminate();
    componentPoint = nullptr;
    controllerPoint = nullptr;
    processor = nullptr;
    controller = nullptr;
    component = nullptr;
}

tresult PluginInstance::sendToProcessor(const char* messageId)
{
    if (!componentPoint)
        return kNoInterface;
    Vst::IMessage* message = nullptr;
    TUID iid;
    Vst::IMessage::iid.toTUID(iid);
    const tresult made = hostContext.createInstance(iid, iid, reinterpret_cast<void**>(&message));
    if (made != kResultOk || !message)
        return made != kResultOk ? made : kResultFalse;
    message->setMessageID(messageId);
    const tresult result = componentPoint->notify(message);
    message->release();
    return result;
}

bool PluginInstance::syncComponentState()
{
    auto stream = owned(new MemoryStream());
    if (component->getState(stream) != kResultOk)
        return false;
    stream->seek(0, IBStream::kIBSeekSet, nullptr);
    return controller->setComponentState(stream) == kResultOk;
}

Bytes PluginInstance::saveProcessorState()
{
    auto stream = owned(new MemoryStream());
    component->getState(stream);
    return bytesOf(*stream);
}

Bytes PluginInstance::saveControllerState()
{
    auto stream = owned(new MemoryStream());
    controller->getState(stream);
    return bytesOf(*stream);
}

tresult PluginInstance::loadProcessorState(const Bytes& bytes)
{
    return component->setState(streamOf(bytes));
}

tresult PluginInstance::loadControllerState(const Bytes& bytes)
{
    return controller->setState(streamOf(bytes));
}

tresult PluginInstance::start(double sampleRate, int32 maxBlock, int32 sampleSize)
{
    Vst::ProcessSetup setup{Vst::kRealtime, sampleSize, maxBlock, sampleRate};
    const tresult result = processor->setupProcessing(setup);
    if (result != kResultOk)
        return result;
    component->setActive(true);
    processor->setProcessing(true);
    active = true;
    return kResultOk;
}

void PluginInstance::stop()
{
    if (!active)
        return;
    processor->setProcessing(false);
    component->setActive(false);
    active = false;
}

bool findClass(IPluginFactory* factory, const char* category, TUID cid)
{
    const int32 count = factory->countClasses();
    for (int32 i = 0; i < count; ++i)
    {
        PClassInfo info;
        if (factory->getClassInfo(i, &info) == kResultOk &&
            std::strcmp(info.category, category) == 0)
        {
            std::memcpy(cid, info.cid, sizeof(TUID));
            return true;
        }
    }
    return false;
}

} // namespace TestHost
