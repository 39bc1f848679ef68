// The bundle's folder icon: desktop.ini names PlugIn.ico, which holds the mark at the four sizes
// in formats Windows reads, pixel for pixel as drawn, and still legible at the smallest size.
#include "BundlePath.h"
#include "ComApartment.h"
#include "FileBytes.h"
#include "IcoFile.h"
#include "IconArt.h"
#include "PluginModule.h"

#include <gtest/gtest.h>

#include <wincodec.h>
#include <windows.h>
#include <wrl/client.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using BundleIcon::IconImage;
using Microsoft::WRL::ComPtr;

namespace
{

std::wstring bundleRoot()
{
    const std::wstring dll = TestHost::pluginUnderTest();
    const std::wstring tail = L"Contents\\x86_64-win\\Jestomat.vst3";
    return dll.substr(0, dll.size() - tail.size());
}

uint32_t le32(const std::vector<uint8_t>& b, size_t at)
{
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t{b[at + 3]} << 24);
}

struct Entry
{
    int size;
    std::vector<uint8_t> body;
};

// The icon directory, read by the file format rather than through the writer.
std::vector<Entry> readEntries(const std::vector<uint8_t>& ico)
{
    std::vector<Entry> entries;
    if (ico.size() < 6 || ico[2] != 1 || ico[3] != 0)
        return entries;
    const size_t count = ico[4] | (ico[5] << 8);
    for (size_t i = 0; i < count && 6 + 16 * (i + 1) <= ico.size(); ++i)
    {
        const size_t at = 6 + 16 * i;
        const uint32_t length = le32(ico, at + 8), offset = le32(ico, at + 12);
        if (offset + length > ico.size())
            return {};
        entries.push_back(
            {ico[at] == 0 ? 256 : ico[at],
             std::vector<uint8_t>(ico.begin() + offset, ico.begin() + offset + length)});
    }
    return entries;
}

// Decodes an icon image (bitmap with mask, or PNG) with the Windows Imaging Component's icon
// decoder, into straight-alpha BGRA rows from the top.
IconImage decodeWithWindows(const std::vector<uint8_t>& ico, int wanted)
{
    IconImage out;
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    UINT frames = 0;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&factory))) ||
        FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(ico.data()),
                                            static_cast<DWORD>(ico.size()))) ||
        FAILED(factory->CreateDecoder(GUID_ContainerFormatIco, nullptr, &decoder)) ||
        FAILED(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand)) ||
        FAILED(decoder->GetFrameCount(&frames)))
        return out;
    for (UINT i = 0; i < frames; ++i)
    {
        ComPtr<IWICBitmapFrameDecode> frame;
        UINT w = 0, h = 0;
        if (FAILED(decoder->GetFrame(i, &frame)) || FAILED(frame->GetSize(&w, &h)) ||
            static_cast<int>(w) != wanted || static_cast<int>(h) != wanted)
            continue;
        ComPtr<IWICFormatConverter> converter;
        out.size = wanted;
        out.bgra.resize(static_cast<size_t>(w) * h * 4);
        if (FAILED(factory->CreateFormatConverter(&converter)) ||
            FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA,
                                         WICBitmapDitherTypeNone, nullptr, 0.0,
                                         WICBitmapPaletteTypeCustom)) ||
            FAILED(converter->CopyPixels(nullptr, w * 4, static_cast<UINT>(out.bgra.size()),
                                         out.bgra.data())))
            out.size = 0;
        return out;
    }
    return out;
}

class BundleIconFile : public testing::Test
{
protected:
    const Snapshot::ComApartment com;
    const std::vector<uint8_t> ico = TestHost::readFileBytes(bundleRoot() + L"PlugIn.ico");
};

TEST_F(BundleIconFile, DesktopIniNamesTheIcon)
{
    const std::vector<uint8_t> ini = TestHost::readFileBytes(bundleRoot() + L"desktop.ini");
    const std::string text(ini.begin(), ini.end());
    EXPECT_EQ(text, "[.ShellClassInfo]\r\nIconResource=PlugIn.ico,0\r\n");
}

TEST_F(BundleIconFile, HoldsTheFourSizesInTheirFormats)
{
    const std::vector<Entry> entries = readEntries(ico);
    ASSERT_EQ(entries.size(), 4u);
    const int sizes[] = {16, 32, 48, 256};
    for (size_t i = 0; i < entries.size(); ++i)
    {
        SCOPED_TRACE(sizes[i]);
        const Entry& e = entries[i];
        EXPECT_EQ(e.size, sizes[i]);
        if (e.size == 256)
        {
            ASSERT_GE(e.body.size(), 8u);
            EXPECT_EQ(std::memcmp(e.body.data(), "\x89PNG\r\n\x1a\n", 8), 0);
            // Flat artwork compresses to a fraction of the raw 256 KiB.
            EXPECT_LT(e.body.size(), 64u * 1024u);
        }
        else
        {
            ASSERT_GE(e.body.size(), 40u);
            EXPECT_EQ(le32(e.body, 0), 40u);                          // header size
            EXPECT_EQ(static_cast<int>(le32(e.body, 4)), e.size);     // width
            EXPECT_EQ(static_cast<int>(le32(e.body, 8)), 2 * e.size); // colour + mask
            EXPECT_EQ(e.body[14], 32);                                // bits per pixel
            const size_t mask = static_cast<size_t>((e.size + 31) / 32 * 4 * e.size);
            EXPECT_EQ(e.body.size(), 40u + static_cast<size_t>(e.size * e.size * 4) + mask);
        }
    }
}

TEST_F(BundleIconFile, WindowsLoadsEverySize)
{
    const std::wstring path = bundleRoot() + L"PlugIn.ico";
    for (const int size : BundleIcon::kIconSizes)
    {
        SCOPED_TRACE(size);
        HICON icon = static_cast<HICON>(
            LoadImageW(nullptr, path.c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE));
        ASSERT_NE(icon, nullptr);
        ICONINFO info = {};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour = {};
        GetObjectW(info.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, size);
        EXPECT_EQ(colour.bmHeight, size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

TEST_F(BundleIconFile, DecodesToTheDrawnMark)
{
    ASSERT_EQ(ico, BundleIcon::buildBundleIcon()) << "the bundle's icon is not the tool's output";
    for (const int size : BundleIcon::kIconSizes)
    {
        SCOPED_TRACE(size);
        const IconImage drawn = BundleIcon::drawIconMark(size);
        const IconImage decoded = decodeWithWindows(ico, size);
        ASSERT_EQ(decoded.size, size);
        int differing = 0;
        for (size_t i = 0; i < drawn.bgra.size(); i += 4)
        {
            // Fully transparent pixels carry no colour worth comparing.
            const bool same = drawn.bgra[i + 3] == 0
                                  ? decoded.bgra[i + 3] == 0
                                  : std::memcmp(&drawn.bgra[i], &decoded.bgra[i], 4) == 0;
            differing += same ? 0 : 1;
        }
        EXPECT_EQ(differing, 0);
    }
}

// Dark shapes on the face that do not touch the panel: the two eyes and the grin must stay
// three separate shapes at every size, or the mark does not read as a face.
int separateDarkFeatures(const IconImage& image)
{
    const int n = image.size;
    std::vector<int> label(static_cast<size_t>(n * n), 0);
    const auto dark = [&](int x, int y)
    {
        const uint8_t* p = image.pixel(x, y);
        return p[3] > 128 && (p[0] + p[1] + p[2]) < 3 * 100;
    };
    int features = 0;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
        {
            if (!dark(x, y) || label[static_cast<size_t>(y * n + x)])
                continue;
            bool touchesEdge = false;
            std::vector<std::pair<int, int>> stack = {{x, y}};
            label[static_cast<size_t>(y * n + x)] = 1;
            while (!stack.empty())
            {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                {
                    const int nx = cx + dx, ny = cy + dy;
                    if (nx < 0 || ny < 0 || nx >= n || ny >= n)
                    {
                        touchesEdge = true;
                        continue;
                    }
                    if (image.pixel(nx, ny)[3] <= 128)
                        touchesEdge = true;
                    if (!dark(nx, ny) || label[static_cast<size_t>(ny * n + nx)])
                        continue;
                    label[static_cast<size_t>(ny * n + nx)] = 1;
                    stack.push_back({nx, ny});
                }
            }
            features += touchesEdge ? 0 : 1;
        }
    return features;
}

TEST(BundleIconMark, ShowsTwoEyesAndAGrinAtEverySize)
{
    for (const int size : BundleIcon::kIconSizes)
    {
        SCOPED_TRACE(size);
        EXPECT_EQ(separateDarkFeatures(BundleIcon::drawIconMark(size)), 3);
    }
}

} // namespace
