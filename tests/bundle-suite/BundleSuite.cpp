#include "BundleSuite.h"

#include "BundlePath.h"
#include "module/PluginIds.h"

namespace TestBundle
{

TestHost::PluginModule* BundleSuite::module = nullptr;

void BundleSuite::SetUpTestSuite()
{
    std::string error;
    module = TestHost::PluginModule::load(TestHost::pluginUnderTest(), error).release();
    ASSERT_NE(module, nullptr) << error;
}

void BundleSuite::TearDownTestSuite()
{
    delete module;
    module = nullptr;
}

std::unique_ptr<TestHost::PluginInstance> BundleSuite::makeInstance()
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

HMODULE BundleSuite::library()
{
    return module ? module->library() : nullptr;
}

} // namespace TestBundle
