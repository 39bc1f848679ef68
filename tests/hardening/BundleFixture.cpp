#include "BundleFixture.h"

#include "module/PluginIds.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace Conformance
{

TestHost::PluginModule* BundleFixture::module = nullptr;

void BundleFixture::SetUpTestSuite()
{
    std::string error;
    module = TestHost::PluginModule::load(TestHost::builtPluginPath(), error).release();
    ASSERT_NE(module, nullptr) << error;
}

void BundleFixture::TearDownTestSuite()
{
    delete module;
    module = nullptr;
}

std::unique_ptr<TestHost::PluginInstance> BundleFixture::makeInstance()
{
    if (!module)
    {
        ADD_FAILURE() << "the bundle did not load";
        return nullptr;
    }
    std::string error;
    auto instance = TestHost::PluginInstance::create(module->factory(),
                                                     Jestomat::kProcessorClassId.toTUID(), error);
    EXPECT_TRUE(instance) << error;
    return instance;
}

HMODULE BundleFixture::library()
{
    return module ? module->library() : nullptr;
}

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
