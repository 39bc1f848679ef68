#include "WavFile.h"

#include <windows.h>

#include <cstring>

namespace DemoHost
{

namespace
{

constexpr uint16_t kFormatIeeeFloat = 3;
constexpr uint16_t kChannels = 2;
constexpr uint16_t kBytesPerSample = 4;

class ByteWriter
{
public:
    explicit ByteWriter(std::vector<uint8_t>& bytes) : bytes(bytes) {}

    void tag(const char (&fourCc)[5])
    {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(fourCc[i]));
    }
    void u16(uint16_t value) { littleEndian(value, 2); }
    void u32(uint32_t value) { littleEndian(value, 4); }
    void f32(float value)
    {
        uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        u32(bits);
    }

private:
    void littleEndian(uint32_t value, int size)
    {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    std::vector<uint8_t>& bytes;
};

// Sole owner of a file opened with CreateFileW.
class FileHandle
{
public:
    explicit FileHandle(HANDLE handle) noexcept : handle(handle) {}
    ~FileHandle()
    {
        if (valid())
            CloseHandle(handle);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool valid() const noexcept { return handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const noexcept { return handle; }

private:
    HANDLE handle;
};

} // namespace

std::vector<uint8_t> encodeWav(const Take& take)
{
    const uint32_t frames = static_cast<uint32_t>(take.frames());
    const uint32_t rate = static_cast<uint32_t>(take.sampleRate);
    const uint16_t blockAlign = kChannels * kBytesPerSample;
    const uint32_t dataSize = frames * blockAlign;
    const uint32_t fmtSize = 18, factSize = 4;
    const uint32_t riffSize = 4 + (8 + fmtSize) + (8 + factSize) + (8 + dataSize);

    std::vector<uint8_t> bytes;
    bytes.reserve(8 + riffSize);
    ByteWriter out(bytes);
    out.tag("RIFF");
    out.u32(riffSize);
    out.tag("WAVE");

    out.tag("fmt ");
    out.u32(fmtSize);
    out.u16(kFormatIeeeFloat);
    out.u16(kChannels);
    out.u32(rate);
    out.u32(rate * blockAlign);
    out.u16(blockAlign);
    out.u16(kBytesPerSample * 8);
    out.u16(0); // no extension

    out.tag("fact");
    out.u32(factSize);
    out.u32(frames);

    out.tag("data");
    out.u32(dataSize);
    for (uint32_t i = 0; i < frames; ++i)
    {
        out.f32(i < take.left.size() ? take.left[i] : 0.0f);
        out.f32(i < take.right.size() ? take.right[i] : 0.0f);
    }
    return bytes;
}

bool writeFile(const std::wstring& path, const std::vector<uint8_t>& bytes)
{
    FileHandle file(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.valid())
        return false;
    DWORD written = 0;
    return WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                     nullptr) &&
           written == bytes.size();
}

} // namespace DemoHost
