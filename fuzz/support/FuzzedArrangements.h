#pragma once

#include "ByteInput.h"

#include "pluginterfaces/vst/vsttypes.h"

#include <vector>

namespace Fuzz
{

// The arguments of a host's setBusArrangements, made from the input:
//   byte: input count, byte: output count, each picking (mod 8) 0, 1, 1, 2, 3, -1, INT32_MAX or
//     INT32_MIN
//   byte: bit 0 hands over the input array, bit 1 the output array (else null)
//   per element of each array handed over (its count, at least 1 and at most 4): a byte picking
//     (mod 8) stereo, mono, stereo, mono, 5.1, empty or surround stereo, or 7 for 8 further bytes
// An array never holds more than 4 elements: a count above that is a host's lie, and the only
// bus there is to arrange is the first.
class FuzzedArrangements
{
public:
    explicit FuzzedArrangements(ByteInput& in);

    Steinberg::Vst::SpeakerArrangement* inputs() { return inputArray ? ins.data() : nullptr; }
    Steinberg::Vst::SpeakerArrangement* outputs() { return outputArray ? outs.data() : nullptr; }
    Steinberg::int32 inputCount, outputCount;

    // What the processor takes: one input and one output, both stereo or both mono.
    bool acceptable() const;
    // The arrangement an accepted request gives both buses.
    Steinberg::Vst::SpeakerArrangement requested() const { return ins[0]; }

private:
    bool inputArray, outputArray;
    std::vector<Steinberg::Vst::SpeakerArrangement> ins, outs;
};

} // namespace Fuzz
