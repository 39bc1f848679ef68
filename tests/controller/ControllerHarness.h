#pragma once

#include "ComponentHandler.h"
#include "StateStreams.h"
#include "controller/Controller.h"
#include "module/PluginIds.h"

#include "public.sdk/source/vst/hosting/hostclasses.h"

#include "pluginterfaces/vst/ivsteditcontroller.h"
#include "pluginterfaces/vst/ivstmessage.h"
#include "pluginterfaces/vst/ivstunits.h"

#include <cstdint>
#include <vector>

namespace ControllerTests
{

// One controller as a host holds it: made by its create function, reached through its
// interfaces, and (unless asked otherwise) initialized with a host context. controller() is the
// object itself, for what the editor uses.
class ControllerHarness
{
public:
    explicit ControllerHarness(bool initialize = true);
    ~ControllerHarness();
    ControllerHarness(const ControllerHarness&) = delete;
    ControllerHarness& operator=(const ControllerHarness&) = delete;

    Jestomat::Controller& controller() { return *object; }
    Jestomat::JokeState& jokes() { return object->jokeState(); }
    Steinberg::Vst::IEditController& edit() { return *editPtr; }
    Steinberg::Vst::IUnitInfo& units() { return *unitsPtr; }
    Steinberg::Vst::IConnectionPoint& connection() { return *connectionPtr; }
    Steinberg::FUnknown* host() { return &hostContext; }

    // terminate now rather than at destruction.
    void terminate();

    // The controller state stream as getState writes it to a memory stream.
    TestHost::Bytes saveState();
    Steinberg::tresult loadState(const TestHost::Bytes& bytes);
    Steinberg::tresult loadComponentState(const TestHost::Bytes& bytes);

    double bypassValue() { return editPtr->getParamNormalized(Jestomat::kBypassTag); }

private:
    // The SDK's host context ignores reference counts: whoever makes it keeps it, as here.
    Steinberg::Vst::HostApplication hostContext;
    Steinberg::IPtr<Steinberg::Vst::IEditController> editPtr;
    Steinberg::IPtr<Steinberg::Vst::IUnitInfo> unitsPtr;
    Steinberg::IPtr<Steinberg::Vst::IConnectionPoint> connectionPtr;
    Jestomat::Controller* object = nullptr;
    bool initialized = false;
};

// Everything a JokeState holds apart from its engine, to see whether an operation touched it.
struct JokeSnapshot
{
    explicit JokeSnapshot(const Jestomat::JokeState& jokes);
    bool operator==(const JokeSnapshot& other) const;

    int32_t language, category, currentJoke;
    bool punchlineShown;
    int32_t autoAdvanceSeconds;
    std::vector<int32_t> deck;
    int32_t deckCategory;
};

} // namespace ControllerTests
