#pragma once

#include "BundleSuite.h"
#include "PluginInstance.h"
#include "StateStreams.h"

namespace Conformance
{

// The hardening suites load the bundle through the shared fixture.
using BundleFixture = TestBundle::BundleSuite;

// Sends "Rimshot" to the processor, as the controller's connection point delivers it.
void sendRimshot(TestHost::PluginInstance& instance);

// Bypass as the processor would save it now.
bool savedBypass(TestHost::PluginInstance& instance);

// Loads a processor state with Bypass `on` and hands the same stream to the controller, as hosts
// do when they open a project.
void loadBypass(TestHost::PluginInstance& instance, bool on);

} // namespace Conformance
