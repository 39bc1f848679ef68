#pragma once

#include "public.sdk/source/vst/vstcomponentbase.h"

namespace Jestomat
{

// Answers a message that the component does not take itself as the SDK's ComponentBase::notify
// does. That reads the text of the SDK's own text message through the message's attribute list
// without asking whether there is one, so a message without a list is refused (kResultFalse)
// before it gets there; a missing message still answers kInvalidArgument. Off Windows, where the
// SDK's conversion of that text throws on unpaired surrogates, such a text is refused too.
Steinberg::tresult answerUnhandledMessage(Steinberg::Vst::ComponentBase& component,
                                          Steinberg::Vst::IMessage* message);

} // namespace Jestomat
