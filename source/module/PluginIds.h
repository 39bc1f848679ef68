#pragma once

#include "pluginterfaces/base/funknown.h"
#include "pluginterfaces/vst/vsttypes.h"

namespace Jestomat
{

// Class IDs of the module's two classes. Hosts store them in their projects: never change them.
// One object each for the whole module (not one per source file), made when it is loaded.
inline const Steinberg::FUID kProcessorClassId(0x41604E38, 0x141B90F6, 0x6C21FB0D, 0x12CC48C4);
inline const Steinberg::FUID kControllerClassId(0xA8472706, 0x5159C5B2, 0x356F469B, 0xD08B6D56);

// ID of the Bypass parameter, declared by the controller and followed by the processor.
constexpr Steinberg::Vst::ParamID kBypassTag = 1;

// ID of the message by which the controller asks the processor for a rimshot.
constexpr char kRimshotMessageId[] = "Rimshot";

} // namespace Jestomat
