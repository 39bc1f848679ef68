#include "processor/UnhandledMessage.h"

namespace Jestomat
{

Steinberg::tresult answerUnhandledMessage(Steinberg::Vst::ComponentBase& component,
                                          Steinberg::Vst::IMessage* message)
{
    if (message && !message->getAttributes())
        return Steinberg::kResultFalse;
    return component.Steinberg::Vst::ComponentBase::notify(message);
}

} // namespace Jestomat
