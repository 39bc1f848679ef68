#include "PngWriter.h"

#include <wincodec.h>
#include <wrl/client.h>

namespace Snapshot
{

using Microsoft::WRL::ComPtr;

bool writePng(const Jestomat::DibCanvas& canvas, const std::wstring& path, double dpi)
{
    const uint8_t* bits = canvas.bits();
    if (!bits)
        return false;
    const UINT width = static_cast<UINT>(canvas.width());
    const UINT height = static_cast<UINT>(canvas.height());
    const UINT stride = static_cast<UINT>(canvas.stride());

    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&factory))))
        return false;

    // GDI leaves the fourth byte of each pixel undefined, so the source is read as opaque BGR.
    // WIC copies the pixels and never writes through the pointer.
    ComPtr<IWICBitmap> source;
    if (FAILED(factory->CreateBitmapFromMemory(width, height, GUID_WICPixelFormat32bppBGR, stride,
                                               stride * height, const_cast<BYTE*>(bits), &source)))
        return false;

    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    if (FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE)) ||
        FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) ||
        FAILED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(&frame, &options)) ||
        FAILED(frame->Initialize(options.Get())) || FAILED(frame->SetSize(width, height)) ||
        FAILED(frame->SetResolution(dpi, dpi)))
        return false;

    // Ask for 24-bit colour; the encoder answers with the nearest format it writes, and the
    // pixels are converted to whatever that is.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    ComPtr<IWICFormatConverter> converter;
    if (FAILED(frame->SetPixelFormat(&format)) ||
        FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(source.Get(), format, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(frame->WriteSource(converter.Get(), nullptr)) || FAILED(frame->Commit()) ||
        FAILED(encoder->Commit()))
        return false;
    return true;
}

} // namespace Snapshot
