#include "processor/UnhandledMessage.h"

#include "pluginterfaces/base/fstrdefs.h"

namespace Jestomat
{

namespace
{

#if !SMTG_OS_WINDOWS
// Whether the text has no unpaired surrogate.
bool wellFormedUtf16(const Steinberg::Vst::TChar* text)
{
    for (; *text; ++text)
    {
        const bool high = *text >= 0xD800 && *text < 0xDC00;
        const bool low = *text >= 0xDC00 && *text < 0xE000;
        if (low || (high && !(text[1] >= 0xDC00 && text[1] < 0xE000)))
            return false;
        if (high)
            ++text;
    }
    return true;
}

// Off Windows the SDK converts a text message's text with a converter that throws on unpaired
// surrogates, leaking its buffer as it does. Read as the SDK reads it, such a text is not let
// through; anything else is the SDK's to answer.
bool sdkCanConvertText(Steinberg::Vst::IMessage& message, Steinberg::Vst::IAttributeList& list)
{
    if (!Steinberg::FIDStringsEqual(message.getMessageID(), "TextMessage"))
        return true;
    Steinberg::Vst::TChar text[256] = {};
    if (list.getString("Text", text, sizeof text) != Steinberg::kResultOk)
        return true;
    text[255] = 0;
    return wellFormedUtf16(text);
}
#endif

} // namespace

Steinberg::tresult answerUnhandledMessage(Steinberg::Vst::ComponentBase& component,
                                          Steinberg::Vst::IMessage* message)
{
    Steinberg::Vst::IAttributeList* list = message ? message->getAttributes() : nullptr;
    if (message && !list)
        return Steinberg::kResultFalse;
#if !SMTG_OS_WINDOWS
    if (message && !sdkCanConvertText(*message, *list))
        return Steinberg::kResultFalse;
#endif
    return component.Steinberg::Vst::ComponentBase::notify(message);
}

} // namespace Jestomat
