#include "StateStreams.h"

#include <algorithm>
#include <cstring>

using namespace Steinberg;

namespace TestHost
{

Bytes bytesOf(const MemoryStream& stream)
{
    const auto* begin = reinterpret_cast<const std::uint8_t*>(stream.getData());
    return begin ? Bytes(begin, begin + stream.getSize()) : Bytes();
}

IPtr<MemoryStream> streamOf(const Bytes& bytes)
{
    auto stream = owned(new MemoryStream());
    int32 written = 0;
    if (!bytes.empty())
        stream->write(const_cast<std::uint8_t*>(bytes.data()), static_cast<int32>(bytes.size()),
                      &written);
    stream->seek(0, IBStream::kIBSeekSet, nullptr);
    return stream;
}

Bytes wordsLE(std::initializer_list<std::int32_t> words)
{
    Bytes bytes;
    for (std::int32_t word : words)
    {
        const auto u = static_cast<std::uint32_t>(word);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<std::uint8_t>(u >> shift));
    }
    return bytes;
}

tresult PLUGIN_API LimitedStream::read(void*, int32, int32* numBytesRead)
{
    if (numBytesRead)
        *numBytesRead = 0;
    return kResultFalse;
}

tresult PLUGIN_API LimitedStream::write(void* buffer, int32 numBytes, int32* numBytesWritten)
{
    const std::size_t room = capacity - data.size();
    const std::size_t taken = std::min(room, static_cast<std::size_t>(std::max(numBytes, 0)));
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    data.insert(data.end(), bytes, bytes + taken);
    if (numBytesWritten)
        *numBytesWritten = static_cast<int32>(taken);
    return taken == static_cast<std::size_t>(numBytes) ? kResultOk : kResultFalse;
}

tresult PLUGIN_API LimitedStream::seek(int64, int32, int64*)
{
    return kResultFalse;
}

tresult PLUGIN_API LimitedStream::tell(int64* pos)
{
    if (pos)
        *pos = static_cast<int64>(data.size());
    return kResultOk;
}

} // namespace TestHost
