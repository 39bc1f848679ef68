// The snapshots that the build writes into the bundle: named after the processor's class ID,
// at 1x and 2x, and holding exactly what the renderer paints (PNG is lossless).
#include "ComApartment.h"
#include "SnapshotFace.h"

#include <gtest/gtest.h>

#include <wincodec.h>
#include <windows.h>
#include <wrl/client.h>

#include <vector>

namespace
{

using Microsoft::WRL::ComPtr;
using Snapshot::ComApartment;

struct DecodedImage
{
    UINT width = 0;
    UINT height = 0;
    std::vector<BYTE> bgrx; // four bytes a pixel, rows top first
};

// Reads an image file through the Windows Imaging Component; empty when it cannot.
DecodedImage decode(const std::wstring& path)
{
    DecodedImage image;
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&factory))) ||
        FAILED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                  WICDecodeMetadataCacheOnDemand, &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) ||
        FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR,
                                     WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&image.width, &image.height)))
        return DecodedImage();
    image.bgrx.resize(static_cast<size_t>(image.width) * image.height * 4);
    if (FAILED(converter->CopyPixels(nullptr, image.width * 4, static_cast<UINT>(image.bgrx.size()),
                                     image.bgrx.data())))
        return DecodedImage();
    return image;
}

struct SnapshotCase
{
    int scale;
    const wchar_t* fileName;
    UINT width;
    UINT height;
};

TEST(Snapshots, TheBundleHoldsBothImagesAsRendered)
{
    const ComApartment com;
    const SnapshotCase cases[] = {
        {1, L"41604E38141B90F66C21FB0D12CC48C4_snapshot.png", 880, 650},
        {2, L"41604E38141B90F66C21FB0D12CC48C4_snapshot_2.0x.png", 1760, 1300},
    };
    for (const SnapshotCase& c : cases)
    {
        EXPECT_EQ(Snapshot::snapshotFileName(c.scale), c.fileName);
        const DecodedImage image =
            decode(std::wstring(JESTOMAT_SNAPSHOTS_DIR_WIN) + L"\\" + c.fileName);
        ASSERT_EQ(image.width, c.width) << "scale " << c.scale;
        ASSERT_EQ(image.height, c.height) << "scale " << c.scale;

        const auto expected = Snapshot::renderSnapshotFace(c.scale);
        ASSERT_TRUE(expected);
        const BYTE* rendered = expected->bits();
        size_t differing = 0;
        for (size_t i = 0; i < image.bgrx.size(); i += 4)
            for (size_t channel = 0; channel < 3; ++channel)
                differing += image.bgrx[i + channel] != rendered[i + channel] ? 1 : 0;
        EXPECT_EQ(differing, 0u) << "scale " << c.scale;
    }
}

} // namespace
