// The controller as a careless or hostile host drives it: its parameter calls with any tag, value,
// index, text and view name, messages of every shape, the editor's two services, connections,
// component handlers, and initialize and terminate in any order. A model of what the calls so
// far allow gives the answer of each call; after every step Bypass is a number in [0, 1] that
// the model knows, and getState writes the joke state; at the end another controller reads
// that state back.
//
// Input: byte 0 seeds the deck's engine (the controller's own seed is random); then up to 100
// steps, each an opcode byte (mod 16) followed by its operands:
//   0 setParamNormalized (tag, value), 1 getParamNormalized (tag),
//   2 getParamStringByValue (tag, value, a byte whose bit 0 passes no string) and the text back,
//   3 getParamValueByString (tag, text), 4 getParameterInfo (index), 5 getUnitInfo (index),
//   6 createView (name), 7 notify (a message as FuzzedMessage reads it), 8 the editor's rimshot
//   request, 9 the editor's project-changed call, 10 connect or disconnect (byte mod 4: peer,
//   peer, null, null), 11 setComponentHandler (byte mod 3: none, a handler, a first-version
//   handler), 12 initialize (byte, bit 0: with a host context), 13 terminate,
//   14 state calls (byte mod 4: setState, getState or setComponentState with no stream, or
//   setComponentState with version 1 and the next word), 15 a deal in a category no writer
//   stores (word)
// A tag is a byte (odd: Bypass) and, for an even one, a word (for step 0, bit 1 of that byte sets
// the value on the parameter object instead); a value is as awkwardValue reads
// it; an index is a word; a text is a byte (mod 16: below 8 one of a table of texts, 8 no
// string, above that that many minus 8 UTF-16 units, two bytes each); a name is a byte (mod 4:
// none, "editor", a near miss of it, or that many bytes as in FuzzedMessage).
#include "AwkwardValues.h"
#include "ByteInput.h"
#include "FuzzCheck.h"
#include "FuzzedMessage.h"
#include "HostSide.h"
#include "JokeInvariants.h"
#include "StateStreams.h"
#include "TextVariants.h"
#include "controller/Controller.h"
#include "module/PluginIds.h"

#include "pluginterfaces/gui/iplugview.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using Fuzz::check;
using Jestomat::kBypassTag;

namespace
{

constexpr int kMostSteps = 100;

// What the calls so far allow the controller to be.
struct Expected
{
    enum class Handler
    {
        None,
        Full,
        FirstVersion,
    };

    bool hasParameter = false; // initialize declared Bypass and no terminate followed
    bool hasContext = false;   // initialized with a host context, which makes messages
    bool connected = false;
    Handler handler = Handler::None;
    double bypass = 0.0;
};

struct Session
{
    Session(const std::uint8_t* data, std::size_t size) : in(data, size) {}

    Fuzz::ByteInput in;
    HostApplication context; // not reference counted: outlives the controller
    TestHost::ComponentHandler handler;
    Fuzz::FirstVersionHandler firstVersionHandler;
    Fuzz::RecordingPeer peer;
    IPtr<FUnknown> unknown = owned(Jestomat::Controller::createInstance(nullptr));
    // createInstance hands out the controller as IEditController.
    Jestomat::Controller* controller =
        static_cast<Jestomat::Controller*>(static_cast<IEditController*>(unknown.get()));
    Expected expected;
};

// `pick` is the tag's first byte.
ParamID tagFrom(std::uint8_t pick, Fuzz::ByteInput& in)
{
    return (pick & 1) ? kBypassTag : static_cast<ParamID>(in.word());
}

ParamID fuzzedTag(Fuzz::ByteInput& in)
{
    return tagFrom(in.byte(), in);
}

bool knownParameter(const Session& s, ParamID tag)
{
    return s.expected.hasParameter && tag == kBypassTag;
}

std::u16string textOf(const TChar* string)
{
    std::u16string text;
    for (; *string; ++string)
        text.push_back(static_cast<char16_t>(*string));
    return text;
}

// Bit 1 of the tag's byte sets the value on the parameter object, as the SDK's own code does.
void setParameter(Session& s)
{
    const std::uint8_t pick = s.in.byte();
    const bool onObject = (pick & 2) != 0;
    const ParamID tag = tagFrom(pick, s.in);
    const double value = Fuzz::awkwardValue(s.in);
    if (onObject)
    {
        Parameter* parameter = s.controller->getParameterObject(tag);
        check((parameter != nullptr) == knownParameter(s, tag), "only Bypass has an object");
        if (!parameter)
            return;
        const double before = s.expected.bypass;
        const bool changed = parameter->setNormalized(value);
        if (!std::isnan(value))
            s.expected.bypass = std::clamp(value, 0.0, 1.0);
        check(changed == (s.expected.bypass != before), "the object reports a change exactly");
        return;
    }
    const tresult result = s.controller->setParamNormalized(tag, value);
    if (!knownParameter(s, tag) || std::isnan(value))
    {
        check(result == kResultFalse, "an unknown tag or a value that is not a number is refused");
        return;
    }
    check(result == kResultTrue, "a number for Bypass is taken");
    s.expected.bypass = std::clamp(value, 0.0, 1.0);
}

void getParameter(Session& s)
{
    const ParamID tag = fuzzedTag(s.in);
    const double value = s.controller->getParamNormalized(tag);
    check(value == (knownParameter(s, tag) ? s.expected.bypass : 0.0),
          "getParamNormalized answers Bypass's value, and 0 for any other tag");
}

// Bypass reads "On" from one half up and "Off" below (and for NaN); its text reads back to 1 or 0.
void stringRoundTrip(Session& s)
{
    const ParamID tag = fuzzedTag(s.in);
    const double value = Fuzz::awkwardValue(s.in);
    if (s.in.byte() & 1)
    {
        check(s.controller->getParamStringByValue(tag, value, nullptr) == kInvalidArgument,
              "no string to write into is an invalid argument");
        return;
    }
    String128 string{};
    const tresult result = s.controller->getParamStringByValue(tag, value, string);
    if (!knownParameter(s, tag))
    {
        check(result == kResultFalse, "no text for an unknown tag");
        return;
    }
    check(result == kResultOk, "every value of Bypass has a text");
    const bool on = value >= 0.5;
    check(textOf(string) == (on ? u"On" : u"Off"), "Bypass's text is On or Off");

    ParamValue readBack = -1.0;
    check(s.controller->getParamValueByString(tag, string, readBack) == kResultOk,
          "Bypass's own text reads back");
    check(readBack == (on ? 1.0 : 0.0), "Bypass's text reads back to what it says");
}

// A text from a table of the ones that matter, none, or any UTF-16 units; false for none.
bool fuzzedText(Fuzz::ByteInput& in, std::u16string& text)
{
    static const char16_t* const kTexts[] = {u"On", u"Off", u"0", u"1", u"on", u"On ", u"", u"0.5"};
    const int pick = in.byte() % 16;
    if (pick < 8)
        text = kTexts[pick];
    else if (pick == 8)
        return false;
    for (int i = 8; i < pick; ++i)
    {
        const auto low = in.byte();
        text.push_back(static_cast<char16_t>(low | in.byte() << 8));
    }
    // What a reader sees: the text up to its first zero unit.
    text = text.substr(0, text.find(u'\0'));
    return true;
}

void valueFromString(Session& s)
{
    const ParamID tag = fuzzedTag(s.in);
    std::u16string text;
    ParamValue value = 0.25; // what the caller held
    if (!fuzzedText(s.in, text))
    {
        check(s.controller->getParamValueByString(tag, nullptr, value) == kInvalidArgument,
              "no text to read is an invalid argument");
        check(value == 0.25, "a refused text leaves the caller's value");
        return;
    }
    std::u16string buffer = text; // the call takes a non-const string
    const tresult result =
        s.controller->getParamValueByString(tag, reinterpret_cast<TChar*>(buffer.data()), value);
    const bool isOn = text == u"On" || text == u"1";
    const bool isOff = text == u"Off" || text == u"0";
    if (knownParameter(s, tag) && (isOn || isOff))
    {
        check(result == kResultOk, "Bypass reads its own texts and the numbers 0 and 1");
        check(value == (isOn ? 1.0 : 0.0), "a Bypass text reads as 1 or 0");
        return;
    }
    check(result == kResultFalse, "any other text, or a tag that is not Bypass, is refused");
    check(value == 0.25, "a refused text leaves the caller's value");
}

void parameterInfo(Session& s)
{
    const int32 index = s.in.word();
    ParameterInfo info{};
    const tresult result = s.controller->getParameterInfo(index, info);
    if (!s.expected.hasParameter || index != 0)
    {
        check(result == kResultFalse, "indices that name no parameter are refused");
        return;
    }
    check(result == kResultOk, "index 0 is Bypass");
    check(info.id == kBypassTag && info.stepCount == 1 && info.defaultNormalizedValue == 0.0 &&
              info.flags == (ParameterInfo::kCanAutomate | ParameterInfo::kIsBypass),
          "Bypass is described as declared");
}

void unitInfo(Session& s)
{
    UnitInfo info{};
    check(s.controller->getUnitInfo(s.in.word(), info) == kResultFalse,
          "no index names a unit: the controller declares none");
    check(s.controller->getUnitCount() == 0, "no units");
}

void view(Session& s)
{
    std::string name;
    const int kind = s.in.byte() % 4;
    if (kind == 1)
        name = ViewType::kEditor;
    else if (kind == 2)
        name = Fuzz::variantOf(s.in, ViewType::kEditor);
    else if (kind == 3)
        name = Fuzz::textUpToZero(s.in, s.in.byte() % 16);
    IPlugView* plugView = s.controller->createView(kind == 0 ? nullptr : name.c_str());
    check(!plugView || (kind != 0 && name == ViewType::kEditor), "a view only for \"editor\"");
    if (plugView)
        plugView->release();
}

void message(Session& s)
{
    Fuzz::FuzzedMessage message(s.in);
    const tresult result = s.controller->notify(message.get());
    check(message.allowsAnswer(result, false), "notify answers as the message allows");
}

void rimshotRequest(Session& s)
{
    const std::size_t before = s.peer.messages.size();
    s.controller->requestRimshot();
    const bool sent = s.expected.hasContext && s.expected.connected;
    check(s.peer.messages.size() == before + (sent ? 1 : 0),
          "one message per request, with a host context and a peer only");
    if (sent)
        check(s.peer.messages.back().id == "Rimshot" && s.peer.messages.back().hasAttributes,
              "the request is a \"Rimshot\" message made by the host");
}

void projectChanged(Session& s)
{
    const std::size_t before = s.handler.dirtyCalls.size();
    s.controller->markProjectChanged();
    const bool told = s.expected.handler == Expected::Handler::Full;
    check(s.handler.dirtyCalls.size() == before + (told ? 1 : 0) &&
              (!told || s.handler.dirtyCalls.back()),
          "setDirty(true) reaches a handler that offers it, once per call");
    check(s.firstVersionHandler.dirtyCalls.empty(), "a first-version handler is never asked");
}

void connection(Session& s)
{
    const int kind = s.in.byte() % 4;
    IConnectionPoint* other = kind < 2 ? &s.peer : nullptr;
    if (kind % 2 == 0)
    {
        const tresult result = s.controller->connect(other);
        const tresult expected = !other                 ? kInvalidArgument
                                 : s.expected.connected ? kResultFalse
                                                        : kResultOk;
        check(result == expected, "connect takes one peer");
        s.expected.connected = s.expected.connected || result == kResultOk;
        return;
    }
    const tresult result = s.controller->disconnect(other);
    check(result == (other && s.expected.connected ? kResultOk : kResultFalse),
          "disconnect lets go of the connected peer only");
    s.expected.connected = s.expected.connected && result != kResultOk;
}

void componentHandler(Session& s)
{
    const auto kind = static_cast<Expected::Handler>(s.in.byte() % 3);
    IComponentHandler* handler = kind == Expected::Handler::Full           ? &s.handler
                                 : kind == Expected::Handler::FirstVersion ? &s.firstVersionHandler
                                                                           : nullptr;
    check(s.controller->setComponentHandler(handler) == kResultTrue, "any handler is taken");
    s.expected.handler = kind;
}

void initialize(Session& s)
{
    const bool withContext = (s.in.byte() & 1) != 0;
    const tresult result = s.controller->initialize(withContext ? &s.context : nullptr);
    // Only a host context makes the SDK refuse a second initialize.
    check(result == (s.expected.hasContext ? kResultFalse : kResultOk),
          "initialize is refused while a host context is held");
    if (result != kResultOk)
        return;
    if (!s.expected.hasParameter)
        s.expected.bypass = 0.0; // a new parameter, at its default
    s.expected.hasParameter = true;
    s.expected.hasContext = withContext;
}

void terminate(Session& s)
{
    const int disconnectsBefore = s.peer.disconnects;
    check(s.controller->terminate() == kResultOk, "terminate succeeds");
    check(s.peer.disconnects == disconnectsBefore + (s.expected.connected ? 1 : 0),
          "terminate lets go of a connected peer");
    s.expected = Expected{};
}

void stateCalls(Session& s)
{
    switch (s.in.byte() % 4)
    {
    case 0:
        check(s.controller->setState(nullptr) == kInvalidArgument, "setState needs a stream");
        break;
    case 1:
        check(s.controller->getState(nullptr) == kInvalidArgument, "getState needs a stream");
        break;
    case 2:
        check(s.controller->setComponentState(nullptr) == kInvalidArgument,
              "setComponentState needs a stream");
        break;
    default:
    {
        const std::int32_t word = s.in.word();
        check(s.controller->setComponentState(TestHost::streamOf(TestHost::wordsLE({1, word}))) ==
                  kResultOk,
              "a processor state loads, declared parameter or not");
        if (s.expected.hasParameter)
            s.expected.bypass = word != 0 ? 1.0 : 0.0;
        break;
    }
    }
}

// No writer stores a category outside 0 to 3; a deal in one finds no joke and changes nothing on
// display. Selecting a category afterwards mends it.
void dealInUnknownCategory(Session& s)
{
    Jestomat::JokeState& jokes = s.controller->jokeState();
    std::int32_t category = s.in.word();
    if (category >= Jestomat::kCategoryAll && category <= Jestomat::kCategorySynthsStudio)
        category += 4;
    const std::int32_t shown = jokes.currentJoke;
    const bool revealed = jokes.punchlineShown;
    jokes.category = category;
    jokes.dealNext();
    check(jokes.currentJoke == shown && jokes.punchlineShown == revealed && jokes.deck.empty(),
          "a deal in a category without jokes changes nothing on display");
    jokes.setCategory(category);
    check(jokes.category == std::clamp(category, 0, 3), "the category is clamped");
}

// What holds after every step.
void checkController(Session& s)
{
    check(s.controller->getParameterCount() == (s.expected.hasParameter ? 1 : 0),
          "Bypass is the one parameter while initialized");
    const double bypass = s.controller->getParamNormalized(kBypassTag);
    check(!std::isnan(bypass) && bypass >= 0.0 && bypass <= 1.0, "Bypass is a number in [0, 1]");
    check(bypass == (s.expected.hasParameter ? s.expected.bypass : 0.0),
          "Bypass holds what was set");

    const Jestomat::JokeState& jokes = s.controller->jokeState();
    Fuzz::checkJokeInvariants(jokes);
    auto stream = owned(new MemoryStream());
    check(s.controller->getState(stream) == kResultOk, "getState into a memory stream succeeds");
    check(TestHost::bytesOf(*stream) ==
              TestHost::wordsLE({1, jokes.language, jokes.category, jokes.currentJoke,
                                 jokes.punchlineShown ? 1 : 0, jokes.autoAdvanceSeconds}),
          "getState writes version 1 and the joke state");
}

// Another controller reads what this one saves and shows the same.
void checkStateReadsBack(Session& s)
{
    const Jestomat::JokeState& jokes = s.controller->jokeState();
    auto stream = owned(new MemoryStream());
    check(s.controller->getState(stream) == kResultOk, "getState into a memory stream succeeds");
    stream->seek(0, IBStream::kIBSeekSet, nullptr);

    IPtr<FUnknown> other = owned(Jestomat::Controller::createInstance(nullptr));
    auto* reader = static_cast<Jestomat::Controller*>(static_cast<IEditController*>(other.get()));
    check(reader->setState(stream) == kResultOk, "what getState wrote loads");
    const Jestomat::JokeState& loaded = reader->jokeState();
    check(loaded.language == jokes.language && loaded.category == jokes.category &&
              loaded.currentJoke == jokes.currentJoke &&
              loaded.punchlineShown == jokes.punchlineShown &&
              loaded.autoAdvanceSeconds == jokes.autoAdvanceSeconds,
          "another controller shows the saved joke state");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Session s(data, size);
    check(s.controller != nullptr, "the controller is made");
    // Reproducible runs need a deck that depends on the input only.
    s.controller->jokeState() = Jestomat::JokeState(s.in.byte());
    // As a host sets it up: initialized, connected and told of the host's handler.
    check(s.controller->initialize(&s.context) == kResultOk, "the controller initializes");
    check(s.controller->connect(&s.peer) == kResultOk, "the controller connects");
    s.controller->setComponentHandler(&s.handler);
    s.expected = {true, true, true, Expected::Handler::Full, 0.0};
    checkController(s);

    using Step = void (*)(Session&);
    static const Step kSteps[] = {setParameter,
                                  getParameter,
                                  stringRoundTrip,
                                  valueFromString,
                                  parameterInfo,
                                  unitInfo,
                                  view,
                                  message,
                                  rimshotRequest,
                                  projectChanged,
                                  connection,
                                  componentHandler,
                                  initialize,
                                  terminate,
                                  stateCalls,
                                  dealInUnknownCategory};
    constexpr int kStepCount = sizeof kSteps / sizeof kSteps[0];
    for (int step = 0; step < kMostSteps && !s.in.done(); ++step)
    {
        kSteps[s.in.byte() % kStepCount](s);
        checkController(s);
    }

    checkStateReadsBack(s);
    s.controller->terminate();
    return 0;
}
