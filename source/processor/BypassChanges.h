#pragma once

#include "pluginterfaces/vst/ivstparameterchanges.h"

namespace Jestomat
{

// The Bypass state after a block's parameter changes: the last point of the last Bypass queue
// decides for the whole block; without a readable Bypass point it stays `current`.
bool bypassAfterChanges(Steinberg::Vst::IParameterChanges* changes, bool current);

} // namespace Jestomat
