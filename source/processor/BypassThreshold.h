#pragma once

#include "pluginterfaces/vst/vsttypes.h"

namespace Jestomat
{

// Whether a normalized Bypass value means on: from half way up, so exactly 0.5 is on. A value
// that is not a number compares false and means off. The audio path and the parameter's text
// both decide with this, so what a host shows is what the processor does.
constexpr bool bypassIsOn(Steinberg::Vst::ParamValue value)
{
    return value >= 0.5;
}

} // namespace Jestomat
