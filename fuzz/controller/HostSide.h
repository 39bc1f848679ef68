#pragma once

#include "ComponentHandler.h"

#include "pluginterfaces/vst/ivstmessage.h"

#include <string>
#include <vector>

namespace Fuzz
{

// The other end of the controller's connection, as a processor would be: it records what reaches
// it. Not reference counted: it outlives the controller.
class RecordingPeer final : public Steinberg::Vst::IConnectionPoint
{
public:
    struct Received
    {
        std::string id; // empty for a message without an ID
        bool hasAttributes;
    };

    std::vector<Received> messages;
    int disconnects = 0;

    Steinberg::tresult PLUGIN_API connect(Steinberg::Vst::IConnectionPoint*) override;
    Steinberg::tresult PLUGIN_API disconnect(Steinberg::Vst::IConnectionPoint*) override;
    Steinberg::tresult PLUGIN_API notify(Steinberg::Vst::IMessage* message) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }
};

// A host's component handler of the first version only: it offers no IComponentHandler2, so the
// controller has nowhere to send setDirty.
class FirstVersionHandler final : public TestHost::ComponentHandler
{
public:
    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
};

} // namespace Fuzz
