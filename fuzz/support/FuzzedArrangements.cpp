/*
 * Turns input bytes into the arguments of a bus arrangement call and tells whether they should be
 * taken. The constructor reads both counts, then a byte of flags, then elements for the arrays
 * those flags ask for, so an array left out uses up no input.
 */
#include "FuzzedArrangements.h"

#include "pluginterfaces/vst/vstspeaker.h"

#include <algorithm>
#include <limits>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace Fuzz
{

namespace
{

constexpr std::size_t kLongestArray = 4;

int32 fuzzedCount(ByteInput& in)
{
    static const int32 kCounts[] = {
        0, 1, 1, 2, 3, -1, std::numeric_limits<int32>::max(), std::numeric_limits<int32>::min()};
    return kCounts[in.byte() % 8];
}

SpeakerArrangement fuzzedArrangement(ByteInput& in)
{
    static const SpeakerArrangement kArrangements[] = {
        SpeakerArr::kStereo, SpeakerArr::kMono,  SpeakerArr::kStereo,        SpeakerArr::kMono,
        SpeakerArr::k51,     SpeakerArr::kEmpty, SpeakerArr::kStereoSurround};
    // Picks 0 to 6 use the table; 7 reads eight more bytes, lowest first, as any 64-bit value.
    const std::size_t pick = in.byte() % 8;
    if (pick < sizeof kArrangements / sizeof kArrangements[0])
        return kArrangements[pick];
    SpeakerArrangement raw = 0;
    for (int shift = 0; shift < 64; shift += 8)
        raw |= static_cast<SpeakerArrangement>(in.byte()) << shift;
    return raw;
}

std::vector<SpeakerArrangement> fuzzedArray(ByteInput& in, int32 count)
{
    // Only the storage is clamped, the count itself stays as drawn: -1 and 0 give one element, 3
    // gives three, the int32 maximum four.
    const auto length =
        static_cast<std::size_t>(std::clamp<int64>(count, 1, static_cast<int64>(kLongestArray)));
    std::vector<SpeakerArrangement> array;
    for (std::size_t i = 0; i < length; ++i)
        array.push_back(fuzzedArrangement(in));
    return array;
}

} // namespace

FuzzedArrangements::FuzzedArrangements(ByteInput& in)
    : inputCount(fuzzedCount(in)), outputCount(fuzzedCount(in))
{
    const std::uint8_t handed = in.byte();
    inputArray = (handed & 1) != 0;
    outputArray = (handed & 2) != 0;
    // Both vectors always hold an element, so requested() has one to read.
    ins = inputArray ? fuzzedArray(in, inputCount) : std::vector<SpeakerArrangement>(1);
    outs = outputArray ? fuzzedArray(in, outputCount) : std::vector<SpeakerArrangement>(1);
}

bool FuzzedArrangements::acceptable() const
{
    // With both first elements equal, checking one covers both directions: stereo in with mono out
    // fails, as does a count of 1 without its array.
    return inputCount == 1 && outputCount == 1 && inputArray && outputArray && ins[0] == outs[0] &&
           (ins[0] == SpeakerArr::kStereo || ins[0] == SpeakerArr::kMono);
}

} // namespace Fuzz
