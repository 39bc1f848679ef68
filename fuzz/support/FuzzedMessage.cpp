/*
 * Builds one host message out of fuzz input and works out which results a component's notify may
 * give for it. The constructor reads the ID first and the attributes second, then hands both to
 * the message object. getString and allowsAnswer both rest on givesText, so the prediction follows
 * the same rule as the list's real answer.
 */
#include "FuzzedMessage.h"

#include "TextVariants.h"

#include <algorithm>
#include <cstring>

using namespace Steinberg;
using Steinberg::Vst::TChar;

namespace Fuzz
{

namespace
{

constexpr const char* kRimshot = "Rimshot";
constexpr const char* kTextMessage = "TextMessage"; // the SDK's own text message
constexpr const char* kTextAttribute = "Text";
// What the SDK's ComponentBase::notify reads a text message's text into.
constexpr std::size_t kSdkTextUnits = 256;

std::string fuzzedId(ByteInput& in, int kind)
{
    if (kind == 2)
        return kRimshot;
    if (kind == 3)
        return kTextMessage;
    if (kind == 7)
        return textUpToZero(in, in.byte() % 16);
    return variantOf(in, (in.byte() & 1) ? kTextMessage : kRimshot);
}

std::vector<TChar> fuzzedText(ByteInput& in)
{
    std::size_t units = in.byte();
    // A length byte of 255 followed by 10 gives 265 units, so a text can outgrow the 256-unit
    // buffer that allowsAnswer reckons with.
    if (units == 255)
        units += in.byte();
    std::vector<TChar> text;
    for (std::size_t i = 0; i < units; ++i)
    {
        // Two statements fix the read order; within one expression the compiler could read either
        // byte first. 0x3D then 0xD8 makes 0xD83D.
        const auto low = in.byte();
        const auto high = in.byte();
        text.push_back(static_cast<TChar>(low | high << 8));
    }
    return text;
}

} // namespace

FuzzedAttributeList::FuzzedAttributeList(Mode mode, std::vector<TChar> units) : mode(mode)
{
    text.assign(units.begin(), std::find(units.begin(), units.end(), TChar(0)));
}

bool FuzzedAttributeList::givesText(std::size_t units) const
{
    switch (mode)
    {
    case Mode::Failing:
        return false;
    case Mode::CutsText:
        // One unit is needed for the terminator; getString relies on this, as its units - 1 would
        // wrap at zero.
        return units > 0;
    default:
        return units > text.size();
    }
}

bool FuzzedAttributeList::givesWellFormedText(std::size_t units) const
{
    if (!givesText(units))
        return false;
    // Checks only what getString would copy, because a cut can split a pair: D83D DE00 passes with
    // 3 units but fails with 2.
    const std::size_t count = std::min(text.size(), units - 1);
    for (std::size_t i = 0; i < count; ++i)
    {
        const bool high = text[i] >= 0xD800 && text[i] < 0xDC00;
        const bool low = text[i] >= 0xDC00 && text[i] < 0xE000;
        if (low)
            return false;
        if (high && (i + 1 >= count || text[i + 1] < 0xDC00 || text[i + 1] >= 0xE000))
            return false;
        // Steps over the low half just checked, which would otherwise count as unpaired in the
        // next round.
        if (high)
            ++i;
    }
    return true;
}

tresult PLUGIN_API FuzzedAttributeList::getString(AttrID id, TChar* string, uint32 sizeInBytes)
{
    const std::size_t units = sizeInBytes / sizeof(TChar);
    if (!id || std::strcmp(id, kTextAttribute) != 0 || !string || !givesText(units))
        return kResultFalse;
    const std::size_t count = std::min(text.size(), units - 1);
    std::copy_n(text.begin(), count, string);
    string[count] = 0;
    return kResultOk;
}

tresult PLUGIN_API FuzzedAttributeList::setInt(AttrID, int64)
{
    return kResultFalse;
}

tresult PLUGIN_API FuzzedAttributeList::getInt(AttrID, int64&)
{
    return kResultFalse;
}

tresult PLUGIN_API FuzzedAttributeList::setFloat(AttrID, double)
{
    return kResultFalse;
}

tresult PLUGIN_API FuzzedAttributeList::getFloat(AttrID, double&)
{
    return kResultFalse;
}

tresult PLUGIN_API FuzzedAttributeList::setString(AttrID, const TChar*)
{
    return kResultFalse;
}

tresult PLUGIN_API FuzzedAttributeList::setBinary(AttrID, const void*, uint32)
{
    return kResultFalse;
}

tresult PLUGIN_API FuzzedAttributeList::getBinary(AttrID, const void*&, uint32&)
{
    return kResultFalse;
}

tresult PLUGIN_API FuzzedAttributeList::queryInterface(const TUID iid, void** obj)
{
    QUERY_INTERFACE(iid, obj, FUnknown::iid, Vst::IAttributeList)
    QUERY_INTERFACE(iid, obj, Vst::IAttributeList::iid, Vst::IAttributeList)
    *obj = nullptr;
    return kNoInterface;
}

FuzzedMessage::FuzzedMessage(ByteInput& in)
{
    const int kind = in.byte() % 8;
    present = kind != 0;
    hasId = kind > 1;
    if (hasId)
        id = fuzzedId(in, kind);

    const int list = in.byte() % 4;
    hasAttributes = list != 0;
    // A value of 1 keeps the default-constructed list, whose mode is Failing.
    if (list >= 2)
        attributes = FuzzedAttributeList(list == 2 ? FuzzedAttributeList::Mode::CutsText
                                                   : FuzzedAttributeList::Mode::RefusesSmallBuffers,
                                         fuzzedText(in));
    // Comes last because it takes pointers into id and attributes, which must not change
    // afterwards.
    message.emplace(hasId ? id.c_str() : nullptr, hasAttributes ? &attributes : nullptr);
}

bool FuzzedMessage::isRimshot() const
{
    // Compares the text, not the kind: a near miss extended by a zero byte is "Rimshot" again.
    return present && hasId && id == kRimshot;
}

bool FuzzedMessage::allowsAnswer(tresult result, bool takesRimshot) const
{
    if (!present)
        return result == kInvalidArgument;
    if (takesRimshot && isRimshot())
        return result == kResultOk;
    if (hasAttributes && hasId && id == kTextMessage)
    {
        // Tested before givesText, which also holds for well-formed text and would let a refusal
        // pass.
        if (attributes.givesWellFormedText(kSdkTextUnits))
            return result == kResultOk;
        if (attributes.givesText(kSdkTextUnits))
            return result == kResultOk || result == kResultFalse;
    }
    return result == kResultFalse;
}

} // namespace Fuzz
