#pragma once

#include "BareMessage.h"
#include "ByteInput.h"

#include "pluginterfaces/vst/ivstattributes.h"

#include <optional>
#include <string>
#include <vector>

namespace Fuzz
{

// A host's attribute list: one that fails every call, or one that holds a "Text" of fuzzed
// UTF-16 units (perhaps not valid UTF-16) and hands it out cut to the caller's buffer, or refuses
// a buffer that is too small. Not reference counted: it lives with its message.
class FuzzedAttributeList final : public Steinberg::Vst::IAttributeList
{
public:
    enum class Mode
    {
        Failing,
        CutsText,
        RefusesSmallBuffers,
    };

    FuzzedAttributeList() = default;
    FuzzedAttributeList(Mode mode, std::vector<Steinberg::Vst::TChar> text);

    // Whether getString("Text") into a buffer of `units` UTF-16 units answers kResultOk, and
    // whether what it then hands out is well-formed UTF-16 (no unpaired surrogate).
    bool givesText(std::size_t units) const;
    bool givesWellFormedText(std::size_t units) const;

    Steinberg::tresult PLUGIN_API setInt(AttrID, Steinberg::int64) override;
    Steinberg::tresult PLUGIN_API getInt(AttrID, Steinberg::int64&) override;
    Steinberg::tresult PLUGIN_API setFloat(AttrID, double) override;
    Steinberg::tresult PLUGIN_API getFloat(AttrID, double&) override;
    Steinberg::tresult PLUGIN_API setString(AttrID, const Steinberg::Vst::TChar*) override;
    Steinberg::tresult PLUGIN_API getString(AttrID id, Steinberg::Vst::TChar* string,
                                            Steinberg::uint32 sizeInBytes) override;
    Steinberg::tresult PLUGIN_API setBinary(AttrID, const void*, Steinberg::uint32) override;
    Steinberg::tresult PLUGIN_API getBinary(AttrID, const void*&, Steinberg::uint32&) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    Mode mode = Mode::Failing;
    std::vector<Steinberg::Vst::TChar> text; // up to its first zero unit
};

// A message for a component's notify, made from the input:
//   byte: kind (mod 8): 0 no message at all, 1 no ID, 2 "Rimshot", 3 "TextMessage", 4 to 6 a
//     near miss of one of those two (next byte, bit 0: "TextMessage"; then as variantOf reads
//     it), 7 any ID (next byte mod 16 bytes)
//   byte: attributes (mod 4): 0 none, 1 a list that fails every call, 2 a list that cuts its
//     text to the buffer, 3 one that refuses a buffer too small; for 2 and 3 a length byte (255
//     means 255 more, plus a second length byte) and that many UTF-16 units, little-endian
// A zero byte ends an ID where it stands, as it would in C.
class FuzzedMessage
{
public:
    explicit FuzzedMessage(ByteInput& in);
    FuzzedMessage(const FuzzedMessage&) = delete;
    FuzzedMessage& operator=(const FuzzedMessage&) = delete;

    // Null for a missing message.
    Steinberg::Vst::IMessage* get() { return present ? &*message : nullptr; }
    // Whether it is a "Rimshot" request: the exact ID, whatever its attributes.
    bool isRimshot() const;
    // Whether a component that takes "Rimshot" itself (`takesRimshot`) or no message at all may
    // answer `result`: a missing message is an invalid argument; "Rimshot", where taken, is
    // taken; a message without attributes is refused; the SDK's text message is taken when its
    // list hands out well-formed text, and taken or refused when the text has unpaired
    // surrogates (which the SDK converts on Windows and refuses to convert elsewhere); the rest
    // is refused.
    bool allowsAnswer(Steinberg::tresult result, bool takesRimshot) const;

private:
    bool present = true;
    bool hasId = true;
    std::string id;
    bool hasAttributes = false;
    FuzzedAttributeList attributes;
    std::optional<TestHost::BareMessage> message;
};

} // namespace Fuzz
