#pragma once

#include "pluginterfaces/base/funknown.h"

namespace Jestomat
{

// Create functions of the factory's two classes. Each returns a new object with one reference
// for the caller (its IAudioProcessor, respectively IEditController interface), or null.
Steinberg::FUnknown* createProcessorInstance(void* context);
Steinberg::FUnknown* createControllerInstance(void* context);

} // namespace Jestomat
