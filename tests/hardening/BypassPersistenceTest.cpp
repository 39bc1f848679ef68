// Bypass kept across a host's save and reload of both states, loaded in either order (controller
// first, or processor first). Expected: the new instance's processor saves the same Bypass, its
// controller shows it, its joke state is the saved one, and its audio follows it.
#include "AudioBlock.h"
#include "BundleFixture.h"
#include "ParameterChanges.h"
#include "module/PluginIds.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace Conformance;

namespace
{

struct ReloadCase
{
    const char* name;
    bool bypass;
    bool controllerFirst;
};

void PrintTo(const ReloadCase& c, std::ostream* os)
{
    *os << c.name;
}

class BypassPersistence : public BundleFixture, public ::testing::WithParamInterface<ReloadCase>
{
};

TEST_P(BypassPersistence, SurvivesSaveAndReloadInEitherOrder)
{
    const ReloadCase& c = GetParam();
    const double value = c.bypass ? 1.0 : 0.0;
    TestHost::Bytes processorState, controllerState;
    {
        // Bypass automated into the processor, as the host also shows it in the controller.
        auto saved = makeInstance();
        ASSERT_TRUE(saved);
        loadBypass(*saved, !c.bypass);
        ASSERT_EQ(saved->start(48000.0, 256, kSample32), kResultOk);
        TestHost::ParameterChanges changes;
        changes.queue(Jestomat::kBypassTag).point(0, value);
        TestHost::AudioBlock<float> block(2, 2, 256);
        block.data.inputParameterChanges = &changes;
        ASSERT_EQ(saved->processor->process(block.data), kResultOk);
        saved->controller->setParamNormalized(Jestomat::kBypassTag, value);
        saved->stop();
        ASSERT_EQ(saved->controller->setState(
                      TestHost::streamOf(TestHost::wordsLE({1, 1, 2, 30, 1, 15}))),
                  kResultOk);
        processorState = saved->saveProcessorState();
        controllerState = saved->saveControllerState();
    }
    EXPECT_EQ(processorState, TestHost::wordsLE({1, c.bypass ? 1 : 0}));

    // The new instance starts from the opposite Bypass, so the reload has to change it.
    auto loaded = makeInstance();
    ASSERT_TRUE(loaded);
    loadBypass(*loaded, !c.bypass);
    auto loadProcessor = [&]
    {
        EXPECT_EQ(loaded->loadProcessorState(processorState), kResultOk);
        EXPECT_EQ(loaded->controller->setComponentState(TestHost::streamOf(processorState)),
                  kResultOk);
    };
    if (c.controllerFirst)
    {
        EXPECT_EQ(loaded->loadControllerState(controllerState), kResultOk);
        loadProcessor();
    }
    else
    {
        loadProcessor();
        EXPECT_EQ(loaded->loadControllerState(controllerState), kResultOk);
    }

    EXPECT_EQ(loaded->saveProcessorState(), processorState);
    EXPECT_EQ(loaded->controller->getParamNormalized(Jestomat::kBypassTag), value);
    EXPECT_EQ(loaded->saveControllerState(), controllerState);

    // The audio follows the reloaded Bypass: a request plays only when it is off.
    ASSERT_EQ(loaded->start(48000.0, 256, kSample32), kResultOk);
    sendRimshot(*loaded);
    TestHost::AudioBlock<float> block(2, 2, 256);
    ASSERT_EQ(loaded->processor->process(block.data), kResultOk);
    EXPECT_EQ(block.outputCopy(0) != std::vector<float>(256, 0.0f), !c.bypass);
    loaded->stop();
}

INSTANTIATE_TEST_SUITE_P(BothOrders, BypassPersistence,
                         ::testing::Values(ReloadCase{"OnControllerFirst", true, true},
                                           ReloadCase{"OnProcessorFirst", true, false},
                                           ReloadCase{"OffControllerFirst", false, true},
                                           ReloadCase{"OffProcessorFirst", false, false}),
                         [](const ::testing::TestParamInfo<ReloadCase>& info)
                         { return info.param.name; });

} // namespace
