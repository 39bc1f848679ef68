#pragma once

#include "PluginInstance.h"
#include "PluginModule.h"
#include "StateStreams.h"

#include <gtest/gtest.h>

#include <memory>

namespace Conformance
{

// Test suites that drive the built bundle as a host does: the module is loaded once per suite
// and every test makes its own instances from its factory.
class BundleFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // A processor and controller, initialised and connected; null (and a failure) if not.
    static std::unique_ptr<TestHost::PluginInstance> makeInstance();
    // The loaded library, or null.
    static HMODULE library();

private:
    static TestHost::PluginModule* module;
};

// Sends "Rimshot" to the processor, as the controller's connection point delivers it.
void sendRimshot(TestHost::PluginInstance& instance);

// Bypass as the processor would save it now.
bool savedBypass(TestHost::PluginInstance& instance);

// Loads a processor state with Bypass `on` and hands the same stream to the controller, as hosts
// do when they open a project.
void loadBypass(TestHost::PluginInstance& instance, bool on);

} // namespace Conformance
