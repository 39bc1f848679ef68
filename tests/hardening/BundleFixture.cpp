#include "BundleFixture.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace Conformance
{

void sendRimshot(TestHost::PluginInstance& instance)
{
    EXPECT_EQ(instance.sendToProcessor("Rimshot"), kResultOk);
}

bool savedBypass(TestHost::PluginInstance& instance)
{
    const TestHost::Bytes state = instance.saveProcessorState();
    EXPECT_TRUE(state == TestHost::wordsLE({1, 0}) || state == TestHost::wordsLE({1, 1}));
    return state == TestHost::wordsLE({1, 1});
}

void loadBypass(TestHost::PluginInstance& instance, bool on)
{
    const TestHost::Bytes state = TestHost::wordsLE({1, on ? 1 : 0});
    EXPECT_EQ(instance.loadProcessorState(state), kResultOk);
    EXPECT_EQ(instance.controller->setComponentState(TestHost::streamOf(state)), kResultOk);
}

} // namespace Conformance
