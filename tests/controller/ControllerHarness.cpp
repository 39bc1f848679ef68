#include "ControllerHarness.h"

#include "public.sdk/source/common/memorystream.h"
#include "public.sdk/source/vst/hosting/hostclasses.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace ControllerTests
{

ControllerHarness::ControllerHarness(bool initialize)
{
    FUnknown* unknown = Jestomat::Controller::createInstance(nullptr);
    // The factory hands out what createInstance returns as IEditController.
    editPtr = owned(static_cast<IEditController*>(unknown));
    unitsPtr = FUnknownPtr<IUnitInfo>(unknown);
    connectionPtr = FUnknownPtr<IConnectionPoint>(unknown);
    if (!editPtr || !unitsPtr || !connectionPtr)
    {
        ADD_FAILURE() << "the controller lacks one of its interfaces";
        std::abort();
    }
    object = static_cast<Jestomat::Controller*>(editPtr.get());
    if (initialize)
    {
        EXPECT_EQ(editPtr->initialize(host()), kResultOk);
        initialized = true;
    }
}

ControllerHarness::~ControllerHarness()
{
    terminate();
}

void ControllerHarness::terminate()
{
    if (initialized)
        editPtr->terminate();
    initialized = false;
}

TestHost::Bytes ControllerHarness::saveState()
{
    auto stream = owned(new MemoryStream());
    EXPECT_EQ(editPtr->getState(stream), kResultOk);
    return TestHost::bytesOf(*stream);
}

tresult ControllerHarness::loadState(const TestHost::Bytes& bytes)
{
    return editPtr->setState(TestHost::streamOf(bytes));
}

tresult ControllerHarness::loadComponentState(const TestHost::Bytes& bytes)
{
    return editPtr->setComponentState(TestHost::streamOf(bytes));
}

JokeSnapshot::JokeSnapshot(const Jestomat::JokeState& jokes)
    : language(jokes.language), category(jokes.category), currentJoke(jokes.currentJoke),
      punchlineShown(jokes.punchlineShown), autoAdvanceSeconds(jokes.autoAdvanceSeconds),
      deck(jokes.deck), deckCategory(jokes.deckCategory)
{
}

bool JokeSnapshot::operator==(const JokeSnapshot& other) const
{
    return language == other.language && category == other.category &&
           currentJoke == other.currentJoke && punchlineShown == other.punchlineShown &&
           autoAdvanceSeconds == other.autoAdvanceSeconds && deck == other.deck &&
           deckCategory == other.deckCategory;
}

} // namespace ControllerTests
