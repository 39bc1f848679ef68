#pragma once

#include "UncountedStream.h"

#include <cstddef>
#include <cstdint>

namespace Fuzz
{

// A host's stream over fuzzed bytes for a plug-in to read. It may hand out at most `chunk` bytes
// per read (0: as many as asked), as a pipe or a network file would. Not reference counted: it
// lives on the caller's stack.
class ChunkedReadStream final : public TestHost::UncountedStream
{
public:
    ChunkedReadStream(const std::uint8_t* bytes, std::size_t size, std::size_t chunk)
        : bytes(bytes), size(size), chunk(chunk)
    {
    }

    Steinberg::tresult PLUGIN_API read(void* buffer, Steinberg::int32 numBytes,
                                       Steinberg::int32* numBytesRead) override;
    Steinberg::tresult PLUGIN_API write(void* buffer, Steinberg::int32 numBytes,
                                        Steinberg::int32* numBytesWritten) override;
    Steinberg::tresult PLUGIN_API seek(Steinberg::int64 pos, Steinberg::int32 mode,
                                       Steinberg::int64* result) override;
    Steinberg::tresult PLUGIN_API tell(Steinberg::int64* pos) override;

private:
    const std::uint8_t* bytes;
    std::size_t size;
    std::size_t chunk;
    std::size_t position = 0;
};

} // namespace Fuzz
