#include "WavFile.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace
{

uint32_t u32At(const std::vector<uint8_t>& bytes, size_t offset)
{
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           static_cast<uint32_t>(bytes[offset + 3]) << 24;
}

uint16_t u16At(const std::vector<uint8_t>& bytes, size_t offset)
{
    return static_cast<uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::string tagAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    return std::string(bytes.begin() + offset, bytes.begin() + offset + 4);
}

float floatAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    const uint32_t bits = u32At(bytes, offset);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

DemoHost::Take threeFrames()
{
    DemoHost::Take take;
    take.sampleRate = 44100.0;
    take.input = {0.0f, 0.0f, 0.0f};
    take.left = {0.5f, -1.0f, 1.0e-7f};
    take.right = {-0.25f, 0.75f, -3.5f};
    return take;
}

TEST(WavFile, HoldsTheOutputAsStereoFloatSamples)
{
    const auto bytes = DemoHost::encodeWav(threeFrames());
    ASSERT_EQ(bytes.size(), 12u + 26u + 12u + 8u + 3u * 8u);

    EXPECT_EQ(tagAt(bytes, 0), "RIFF");
    EXPECT_EQ(u32At(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(tagAt(bytes, 8), "WAVE");

    EXPECT_EQ(tagAt(bytes, 12), "fmt ");
    EXPECT_EQ(u32At(bytes, 16), 18u);
    EXPECT_EQ(u16At(bytes, 20), 3u); // IEEE float
    EXPECT_EQ(u16At(bytes, 22), 2u); // channels
    EXPECT_EQ(u32At(bytes, 24), 44100u);
    EXPECT_EQ(u32At(bytes, 28), 44100u * 8u); // bytes per second
    EXPECT_EQ(u16At(bytes, 32), 8u);          // bytes per frame
    EXPECT_EQ(u16At(bytes, 34), 32u);         // bits per sample
    EXPECT_EQ(u16At(bytes, 36), 0u);

    EXPECT_EQ(tagAt(bytes, 38), "fact");
    EXPECT_EQ(u32At(bytes, 42), 4u);
    EXPECT_EQ(u32At(bytes, 46), 3u); // frames

    EXPECT_EQ(tagAt(bytes, 50), "data");
    EXPECT_EQ(u32At(bytes, 54), 24u);
    // Interleaved left, right; the values exactly as the processor produced them.
    const float expected[] = {0.5f, -0.25f, -1.0f, 0.75f, 1.0e-7f, -3.5f};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(floatAt(bytes, 58 + 4 * i), expected[i]) << "sample " << i;
}

TEST(WavFile, WritesTheBytesToAFile)
{
    wchar_t folder[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, folder), 0u);
    const std::wstring path = std::wstring(folder) + L"demohost-wavfile-test.wav";
    const auto bytes = DemoHost::encodeWav(threeFrames());

    ASSERT_TRUE(DemoHost::writeFile(path, bytes));
    ASSERT_TRUE(DemoHost::writeFile(path, bytes)) << "an existing file is replaced";
    std::ifstream file(path.c_str(), std::ios::binary);
    const std::vector<uint8_t> readBack{std::istreambuf_iterator<char>(file),
                                        std::istreambuf_iterator<char>()};
    file.close();
    EXPECT_EQ(readBack, bytes);
    DeleteFileW(path.c_str());

    EXPECT_FALSE(DemoHost::writeFile(std::wstring(folder) + L"no-such-folder\\x.wav", bytes));
}

} // namespace
