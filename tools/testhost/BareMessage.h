#pragma once

#include "pluginterfaces/vst/ivstattributes.h"
#include "pluginterfaces/vst/ivstmessage.h"

#include "base/source/fobject.h"

#include <string>

namespace TestHost
{

// A message as a careless host may hand one over: any ID or none, and any attribute list or none
// at all (the list is the caller's). Not reference counted: it lives on the caller's stack.
class BareMessage final : public Steinberg::Vst::IMessage
{
public:
    // A null `id` gives a message without an ID.
    explicit BareMessage(const char* id, Steinberg::Vst::IAttributeList* attributes = nullptr);

    Steinberg::FIDString PLUGIN_API getMessageID() override;
    void PLUGIN_API setMessageID(Steinberg::FIDString id) override;
    Steinberg::Vst::IAttributeList* PLUGIN_API getAttributes() override { return attributes; }

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    std::string id;
    bool hasId;
    Steinberg::Vst::IAttributeList* attributes;
};

// The attribute list of the SDK's own text message ("TextMessage"), holding `text` as "Text".
Steinberg::IPtr<Steinberg::Vst::IAttributeList> textAttributes(const Steinberg::Vst::TChar* text);

// A text with an unpaired surrogate: Windows converts it, the SDK's converter elsewhere refuses.
extern const Steinberg::Vst::TChar kUnpairedSurrogateText[];

} // namespace TestHost
