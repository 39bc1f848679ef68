#include "ComponentHandler.h"

using namespace Steinberg;

namespace TestHost
{

tresult PLUGIN_API ComponentHandler::beginEdit(Vst::ParamID)
{
    ++beginEdits;
    return kResultOk;
}

tresult PLUGIN_API ComponentHandler::performEdit(Vst::ParamID id, Vst::ParamValue value)
{
    edits.push_back({id, value});
    return kResultOk;
}

tresult PLUGIN_API ComponentHandler::endEdit(Vst::ParamID)
{
    ++endEdits;
    return kResultOk;
}

tresult PLUGIN_API ComponentHandler::restartComponent(int32)
{
    ++restarts;
    return kResultOk;
}

tresult PLUGIN_API ComponentHandler::setDirty(TBool state)
{
    dirtyCalls.push_back(state != 0);
    return kResultOk;
}

tresult PLUGIN_API ComponentHandler::requestOpenEditor(FIDString)
{
    return kResultFalse;
}
tresult PLUGIN_API ComponentHandler::startGroupEdit()
{
    return kResultOk;
}
tresult PLUGIN_API ComponentHandler::finishGroupEdit()
{
    return kResultOk;
}

tresult PLUGIN_API ComponentHandler::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, FUnknown::iid, Vst::IComponentHandler)
    QUERY_INTERFACE(iid, obj, Vst::IComponentHandler::iid, Vst::IComponentHandler)
    QUERY_INTERFACE(iid, obj, Vst::IComponentHandler2::iid, Vst::IComponentHandler2)
    *obj = nullptr;
    return kNoInterface;
}

} // namespace TestHost
