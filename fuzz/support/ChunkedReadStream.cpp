/*
 * Serves a fixed range of bytes through the stream interface: reads and seeks share one position
 * that stays between 0 and size, and writes are refused.
 */
#include "ChunkedReadStream.h"

#include <algorithm>
#include <cstring>

using namespace Steinberg;

namespace Fuzz
{

tresult PLUGIN_API ChunkedReadStream::read(void* buffer, int32 numBytes, int32* numBytesRead)
{
    std::size_t count = numBytes > 0 ? static_cast<std::size_t>(numBytes) : 0;
    count = std::min(count, size - position);
    // With chunk 3 and 8 bytes in all, repeated requests for 4 bytes hand out 3, 3, 2 and then 0.
    if (chunk > 0)
        count = std::min(count, chunk);
    if (count > 0)
        std::memcpy(buffer, bytes + position, count);
    position += count;
    if (numBytesRead)
        *numBytesRead = static_cast<int32>(count);
    // A short or empty read succeeds too, so only numBytesRead tells the caller how much arrived.
    return kResultOk;
}

tresult PLUGIN_API ChunkedReadStream::write(void*, int32, int32* numBytesWritten)
{
    if (numBytesWritten)
        *numBytesWritten = 0;
    return kResultFalse;
}

tresult PLUGIN_API ChunkedReadStream::seek(int64 pos, int32 mode, int64* result)
{
    // A mode that is neither current nor end counts from the start.
    const int64 base = mode == kIBSeekCur   ? static_cast<int64>(position)
                       : mode == kIBSeekEnd ? static_cast<int64>(size)
                                            : 0;
    // Sums that cannot be formed, or land outside the bytes, are refused.
    if ((pos > 0 && base > INT64_MAX - pos) || base + pos < 0 ||
        base + pos > static_cast<int64>(size))
        return kResultFalse;
    // The position moves only after the checks, so a refused seek leaves it alone.
    position = static_cast<std::size_t>(base + pos);
    if (result)
        *result = static_cast<int64>(position);
    return kResultOk;
}

tresult PLUGIN_API ChunkedReadStream::tell(int64* pos)
{
    if (pos)
        *pos = static_cast<int64>(position);
    return kResultOk;
}

} // namespace Fuzz
