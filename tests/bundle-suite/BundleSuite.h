#pragma once

// Test suites that drive a built bundle as a host does: the module is loaded once per suite and
// every test makes its own instances from its factory. The bundle is the one that the test's
// environment names (JESTOMAT_BUNDLE), else the one this build produced, so the same suites can
// check a bundle built against another SDK.
#include "PluginInstance.h"
#include "PluginModule.h"

#include <gtest/gtest.h>

#include <memory>

namespace TestBundle
{

class BundleSuite : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // A processor and controller, initialised and connected; null (and a failure) if not.
    static std::unique_ptr<TestHost::PluginInstance> makeInstance();
    // The loaded library, or null.
    static HMODULE library();

    static TestHost::PluginModule* module;
};

} // namespace TestBundle
