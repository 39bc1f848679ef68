#include "HostSide.h"

using namespace Steinberg;

namespace Fuzz
{

tresult PLUGIN_API RecordingPeer::connect(Vst::IConnectionPoint*)
{
    return kResultOk;
}

tresult PLUGIN_API RecordingPeer::disconnect(Vst::IConnectionPoint*)
{
    ++disconnects;
    return kResultOk;
}

tresult PLUGIN_API RecordingPeer::notify(Vst::IMessage* message)
{
    if (!message)
        return kInvalidArgument;
    const char* id = message->getMessageID();
    // Copies the ID, so the record outlives the message; a null ID becomes "", as std::string
    // cannot be built from null.
    messages.push_back({id ? id : "", message->getAttributes() != nullptr});
    return kResultOk;
}

tresult PLUGIN_API RecordingPeer::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, FUnknown::iid, Vst::IConnectionPoint)
    QUERY_INTERFACE(iid, obj, Vst::IConnectionPoint::iid, Vst::IConnectionPoint)
    *obj = nullptr;
    return kNoInterface;
}

tresult PLUGIN_API FirstVersionHandler::queryInterface(const TUID iid, void** obj)
{
    // The base class is not asked, so IComponentHandler2 gets kNoInterface.
    QUERY_INTERFACE(iid, obj, FUnknown::iid, Vst::IComponentHandler)
    QUERY_INTERFACE(iid, obj, Vst::IComponentHandler::iid, Vst::IComponentHandler)
    *obj = nullptr;
    return kNoInterface;
}

} // namespace Fuzz
