#include "controller/Controller.h"

#include "controller/BypassParameter.h"
#include "controller/ControllerState.h"
#include "controller/RandomSeed.h"
#include "module/PluginIds.h"
#include "processor/ProcessorState.h"
#include "processor/UnhandledMessage.h"

// The editor is a Win32 window: native builds of the portable code (sanitizer and fuzzing runs)
// have no view to offer.
#if SMTG_OS_WINDOWS
#include "editor/Editor.h"
#endif

#include <cmath>
#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace Jestomat
{

namespace
{

void addBypassParameter(ParameterContainer& parameters)
{
    parameters.addParameter(new BypassParameter()); // the container takes its reference
}

} // namespace

Controller::Controller() : jokes(randomSeed()) {}

Controller::~Controller() = default;

FUnknown* Controller::createInstance(void* /*context*/)
{
    try
    {
        return static_cast<IEditController*>(new Controller());
    }
    catch (...) // out of memory must not reach the factory's caller
    {
        return nullptr;
    }
}

void Controller::requestRimshot()
{
    sendMessageID(kRimshotMessageId);
}

void Controller::markProjectChanged()
{
    setDirty(true);
}

tresult PLUGIN_API Controller::initialize(FUnknown* context)
{
    const tresult result = EditControllerEx1::initialize(context);
    if (result != kResultOk)
        return result;
    // The base refuses a second initialize only when the first had a context; without one it
    // would accept it, and Bypass must still be declared once.
    if (parameters.getParameter(kBypassTag))
        return kResultOk;
    try
    {
        addBypassParameter(parameters);
    }
    catch (...) // out of memory must not cross the interface
    {
        return kOutOfMemory;
    }
    return kResultOk;
}

tresult PLUGIN_API Controller::notify(IMessage* message)
{
    return answerUnhandledMessage(*this, message);
}

tresult PLUGIN_API Controller::setComponentState(IBStream* state)
{
    if (!state)
        return kInvalidArgument;
    bool bypassOn = false;
    if (readProcessorState(*state, bypassOn) != kResultOk)
        return kResultFalse;
    // Only the parameter object follows the processor; the host is told of no edit.
    EditController::setParamNormalized(kBypassTag, bypassOn ? 1.0 : 0.0);
    return kResultOk;
}

tresult PLUGIN_API Controller::setState(IBStream* state)
{
    if (!state)
        return kInvalidArgument;
    const tresult result = readControllerState(*state, jokes);
    if (result == kResultOk)
        views.showRestoredState();
    return result;
}

tresult PLUGIN_API Controller::getState(IBStream* state)
{
    if (!state)
        return kInvalidArgument;
    return writeControllerState(*state, jokes);
}

IPlugView* PLUGIN_API Controller::createView(FIDString name)
{
    // Only the editor; longer names and other capitalisations are other views.
    if (!name || std::strcmp(name, ViewType::kEditor) != 0)
        return nullptr;
#if SMTG_OS_WINDOWS
    try
    {
        return new Editor(*this); // its one reference passes to the caller
    }
    catch (...) // out of memory must not cross the interface
    {
        return nullptr;
    }
#else
    return nullptr;
#endif
}

tresult PLUGIN_API Controller::getParameterInfo(int32 paramIndex, ParameterInfo& info)
{
    // The SDK's container indexes with at(), which throws past the end.
    if (paramIndex < 0 || paramIndex >= parameters.getParameterCount())
        return kResultFalse;
    return EditControllerEx1::getParameterInfo(paramIndex, info);
}

tresult PLUGIN_API Controller::getParamStringByValue(ParamID tag, ParamValue valueNormalized,
                                                     String128 string)
{
    if (!string)
        return kInvalidArgument;
    return EditControllerEx1::getParamStringByValue(tag, valueNormalized, string);
}

tresult PLUGIN_API Controller::getParamValueByString(ParamID tag, TChar* string,
                                                     ParamValue& valueNormalized)
{
    if (!string)
        return kInvalidArgument;
    return EditControllerEx1::getParamValueByString(tag, string, valueNormalized);
}

tresult PLUGIN_API Controller::setParamNormalized(ParamID tag, ParamValue value)
{
    // The parameter would keep its value but the SDK would answer success all the same.
    if (std::isnan(value))
        return kResultFalse;
    return EditControllerEx1::setParamNormalized(tag, value);
}

tresult PLUGIN_API Controller::getUnitInfo(int32 unitIndex, UnitInfo& info)
{
    // Same at() as for parameters; this controller declares no units at all.
    if (unitIndex < 0 || unitIndex >= static_cast<int32>(units.size()))
        return kResultFalse;
    return EditControllerEx1::getUnitInfo(unitIndex, info);
}

} // namespace Jestomat
