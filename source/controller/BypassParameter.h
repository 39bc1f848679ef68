#pragma once

#include "public.sdk/source/vst/vstparameters.h"

namespace Jestomat
{

// The host's Bypass switch: one step, automatable, flagged as the plug-in's bypass. Its text is
// "On" or "Off" by the same threshold the audio path uses, and only those texts and the plain
// numbers 0 and 1 read back to a value; any other text is refused. Its value is always a number
// from 0 to 1: one that is not a number is refused, others are clamped.
class BypassParameter : public Steinberg::Vst::Parameter
{
public:
    BypassParameter();

    bool setNormalized(Steinberg::Vst::ParamValue valueNormalized) override;

    void toString(Steinberg::Vst::ParamValue valueNormalized,
                  Steinberg::Vst::String128 string) const override;
    bool fromString(const Steinberg::Vst::TChar* string,
                    Steinberg::Vst::ParamValue& valueNormalized) const override;
};

} // namespace Jestomat
