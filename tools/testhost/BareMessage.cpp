#include "BareMessage.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"

using namespace Steinberg;

namespace TestHost
{

BareMessage::BareMessage(const char* id, Vst::IAttributeList* attributes)
    : id(id ? id : ""), hasId(id != nullptr), attributes(attributes)
{
}

FIDString PLUGIN_API BareMessage::getMessageID()
{
    return hasId ? id.c_str() : nullptr;
}

void PLUGIN_API BareMessage::setMessageID(FIDString newId)
{
    hasId = newId != nullptr;
    id = newId ? newId : "";
}

tresult PLUGIN_API BareMessage::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, FUnknown::iid, Vst::IMessage)
    QUERY_INTERFACE(iid, obj, Vst::IMessage::iid, Vst::IMessage)
    *obj = nullptr;
    return kNoInterface;
}

IPtr<Vst::IAttributeList> textAttributes(const Vst::TChar* text)
{
    IPtr<Vst::IAttributeList> list = Vst::HostAttributeList::make();
    list->setString("Text", text);
    return list;
}

const Vst::TChar kUnpairedSurrogateText[] = {0xD800, 'x', 0};

} // namespace TestHost
