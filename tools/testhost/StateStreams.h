#pragma once

#include "public.sdk/source/common/memorystream.h"
#include "UncountedStream.h"

#include <cstdint>
#include <vector>

namespace TestHost
{

using Bytes = std::vector<std::uint8_t>;

// Everything written to a memory stream so far.
Bytes bytesOf(const Steinberg::MemoryStream& stream);

// A memory stream holding `bytes`, positioned at its start for reading.
Steinberg::IPtr<Steinberg::MemoryStream> streamOf(const Bytes& bytes);

// Little-endian bytes of a sequence of 32-bit words, as state streams hold them.
Bytes wordsLE(std::initializer_list<std::int32_t> words);

// A stream that stores at most `capacity` bytes, taking the part of a write that still fits and
// refusing the rest, as a full disk or a broken pipe would. Owned by the caller.
class LimitedStream : public UncountedStream
{
public:
    explicit LimitedStream(std::size_t capacity) : capacity(capacity) {}
    const Bytes& written() const { return data; }

    Steinberg::tresult PLUGIN_API read(void* buffer, Steinberg::int32 numBytes,
                                       Steinberg::int32* numBytesRead) override;
    Steinberg::tresult PLUGIN_API write(void* buffer, Steinberg::int32 numBytes,
                                        Steinberg::int32* numBytesWritten) override;
    Steinberg::tresult PLUGIN_API seek(Steinberg::int64 pos, Steinberg::int32 mode,
                                       Steinberg::int64* result) override;
    Steinberg::tresult PLUGIN_API tell(Steinberg::int64* pos) override;

private:
    std::size_t capacity;
    Bytes data;
};

} // namespace TestHost
