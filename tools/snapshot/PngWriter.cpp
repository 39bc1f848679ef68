#include "PngWriter.h"

#include <wincodec.h>
#include <wrl/client.h>

namespace Snapshot
{

using Microsoft::WRL::ComPtr;

namespace
{

// Encodes the pixels into the stream (see encodePng).
bool encodeInto(IStream* stream, const uint8_t* pixels, UINT width, UINT height, UINT stride,
                PngAlpha alpha, double dpi)
{
    if (!pixels)
        return false;
    const bool keepAlpha = alpha == PngAlpha::Kept;

    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&factory))))
        return false;

    // WIC copies the pixels and never writes through the pointer.
    ComPtr<IWICBitmap> source;
    if (FAILED(factory->CreateBitmapFromMemory(
            width, height, keepAlpha ? GUID_WICPixelFormat32bppBGRA : GUID_WICPixelFormat32bppBGR,
            stride, stride * height, const_cast<BYTE*>(pixels), &source)))
        return false;

    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    ComPtr<IPropertyBag2> options;
    if (FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) ||
        FAILED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(&frame, &options)) ||
        FAILED(frame->Initialize(options.Get())) || FAILED(frame->SetSize(width, height)) ||
        FAILED(frame->SetResolution(dpi, dpi)))
        return false;

    // Ask for 24-bit colour, or 32 bits with the alpha; the encoder answers with the nearest
    // format it writes, and the pixels are converted to whatever that is.
    WICPixelFormatGUID format =
        keepAlpha ? GUID_WICPixelFormat32bppBGRA : GUID_WICPixelFormat24bppBGR;
    ComPtr<IWICFormatConverter> converter;
    return SUCCEEDED(frame->SetPixelFormat(&format)) &&
           SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
           SUCCEEDED(converter->Initialize(source.Get(), format, WICBitmapDitherTypeNone, nullptr,
                                           0.0, WICBitmapPaletteTypeCustom)) &&
           SUCCEEDED(frame->WriteSource(converter.Get(), nullptr)) && SUCCEEDED(frame->Commit()) &&
           SUCCEEDED(encoder->Commit());
}

// The bytes written into a stream made by CreateStreamOnHGlobal.
std::vector<uint8_t> streamBytes(IStream& stream)
{
    STATSTG status{};
    HGLOBAL memory = nullptr;
    if (FAILED(stream.Stat(&status, STATFLAG_NONAME)) ||
        FAILED(GetHGlobalFromStream(&stream, &memory)))
        return {};
    const auto* bytes = static_cast<const uint8_t*>(GlobalLock(memory));
    if (!bytes)
        return {};
    std::vector<uint8_t> copy(bytes, bytes + status.cbSize.QuadPart);
    GlobalUnlock(memory);
    return copy;
}

} // namespace

std::vector<uint8_t> encodePng(const uint8_t* pixels, UINT width, UINT height, UINT stride,
                               PngAlpha alpha, double dpi)
{
    ComPtr<IStream> memory;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &memory)) ||
        !encodeInto(memory.Get(), pixels, width, height, stride, alpha, dpi))
        return {};
    return streamBytes(*memory.Get());
}

bool writePng(const Jestomat::DibCanvas& canvas, const std::wstring& path, double dpi)
{
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> file;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(&factory))) ||
        FAILED(factory->CreateStream(&file)) ||
        FAILED(file->InitializeFromFilename(path.c_str(), GENERIC_WRITE)))
        return false;
    // GDI leaves the fourth byte of each pixel undefined, so the canvas is written as opaque.
    return encodeInto(file.Get(), canvas.bits(), static_cast<UINT>(canvas.width()),
                      static_cast<UINT>(canvas.height()), static_cast<UINT>(canvas.stride()),
                      PngAlpha::Ignored, dpi);
}

} // namespace Snapshot
