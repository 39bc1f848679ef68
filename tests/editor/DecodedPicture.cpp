#include "DecodedPicture.h"

#include <wincodec.h>
#include <wrl/client.h>

namespace PictureCheck
{

using Microsoft::WRL::ComPtr;

DecodedPicture decodePicture(const std::wstring& path)
{
    DecodedPicture image;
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
        return DecodedPicture();
    image.bgrx.resize(static_cast<size_t>(image.width) * image.height * 4);
    if (FAILED(converter->CopyPixels(nullptr, image.width * 4, static_cast<UINT>(image.bgrx.size()),
                                     image.bgrx.data())))
        return DecodedPicture();
    return image;
}

PixelDifference differingPixels(const DecodedPicture& picture, const Jestomat::DibCanvas& canvas)
{
    PixelDifference difference;
    const BYTE* rendered = canvas.bits();
    if (!rendered || static_cast<int>(picture.width) != canvas.width() ||
        static_cast<int>(picture.height) != canvas.height())
    {
        // Nothing lines up: every pixel of the picture counts as different.
        difference.count = static_cast<size_t>(picture.width) * picture.height;
        return difference;
    }
    for (size_t i = 0; i < picture.bgrx.size(); i += 4)
    {
        const bool same = picture.bgrx[i] == rendered[i] &&
                          picture.bgrx[i + 1] == rendered[i + 1] &&
                          picture.bgrx[i + 2] == rendered[i + 2];
        if (same)
            continue;
        if (difference.count++ == 0)
        {
            difference.firstX = static_cast<UINT>(i / 4 % picture.width);
            difference.firstY = static_cast<UINT>(i / 4 / picture.width);
        }
    }
    return difference;
}

} // namespace PictureCheck
