#pragma once

#include "ComponentHandler.h"
#include "StateStreams.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"

#include "pluginterfaces/base/ipluginbase.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstcomponent.h"
#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "pluginterfaces/vst/ivstmessage.h"

#include <memory>
#include <string>

namespace TestHost
{

// One plug-in instance set up as a host sets it up: the processor of a class and the controller
// it names, both initialised with a host context, their connection points joined, and a
// recording component handler installed. Destruction tears down in the host's order.
class PluginInstance
{
public:
    static std::unique_ptr<PluginInstance> create(Steinberg::IPluginFactory* factory,
                                                  const Steinberg::TUID processorClassId,
                                                  std::string& error);
    ~PluginInstance();
    PluginInstance(const PluginInstance&) = delete;
    PluginInstance& operator=(const PluginInstance&) = delete;

    Steinberg::IPtr<Steinberg::Vst::IComponent> component;
    Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> processor;
    Steinberg::IPtr<Steinberg::Vst::IEditController> controller;
    // The SDK's host context ignores reference counts: the instance keeps it for its life.
    Steinberg::Vst::HostApplication hostContext;
    ComponentHandler handler;

    // Sends a message without attributes to the processor's connection point, made by the host
    // context as the controller's own messages are; the processor's notify result, or the
    // failure to make the message.
    Steinberg::tresult sendToProcessor(const char* messageId);
    // Hands the processor's state to the controller (setComponentState), as hosts do.
    bool syncComponentState();
    Bytes saveProcessorState();
    Bytes saveControllerState();
    Steinberg::tresult loadProcessorState(const Bytes& bytes);
    Steinberg::tresult loadControllerState(const Bytes& bytes);

    // setupProcessing with a realtime set-up, then setActive(true) and setProcessing(true).
    Steinberg::tresult start(double sampleRate, Steinberg::int32 maxBlock,
                             Steinberg::int32 sampleSize);
    // setProcessing(false) and setActive(false) if started.
    void stop();

private:
    PluginInstance() = default;
    Steinberg::IPtr<Steinberg::Vst::IConnectionPoint> componentPoint, controllerPoint;
    bool componentInitialised = false, controllerInitialised = false, active = false;
};

// The class ID of the first class of `category` in the factory; false if there is none.
bool findClass(Steinberg::IPluginFactory* factory, const char* category, Steinberg::TUID cid);

} // namespace TestHost
