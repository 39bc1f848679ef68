#include "WizardBitmap.h"

#include "IconArt.h"
#include "LittleEndian.h"

#include "editor/Palette.h"

namespace BundleIcon
{

std::vector<uint8_t> buildWizardBitmap()
{
    constexpr int kMark = 128;
    constexpr int kMarkLeft = (kWizardWidth - kMark) / 2;
    constexpr int kMarkTop = 48;
    const IconImage mark = drawIconMark(kMark);
    const COLORREF panel = Jestomat::kColorBackground;
    const int under[3] = {GetBValue(panel), GetGValue(panel), GetRValue(panel)};

    const uint32_t rowBytes = (kWizardWidth * 3 + 3) / 4 * 4;
    const uint32_t pixelBytes = rowBytes * kWizardHeight;
    std::vector<uint8_t> out;
    out.reserve(14 + 40 + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    put32(out, 14 + 40 + pixelBytes);
    put32(out, 0);       // reserved
    put32(out, 14 + 40); // where the pixels start
    put32(out, 40);      // BITMAPINFOHEADER
    put32(out, kWizardWidth);
    put32(out, kWizardHeight); // rows from the bottom up
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // uncompressed
    put32(out, pixelBytes);
    for (int i = 0; i < 4; ++i)
        put32(out, 0); // resolution and palette: unused
    for (int y = kWizardHeight - 1; y >= 0; --y)
    {
        const size_t rowStart = out.size();
        for (int x = 0; x < kWizardWidth; ++x)
        {
            const int mx = x - kMarkLeft, my = y - kMarkTop;
            const bool onMark = mx >= 0 && my >= 0 && mx < kMark && my < kMark;
            const uint8_t* p = onMark ? mark.pixel(mx, my) : nullptr;
            for (int c = 0; c < 3; ++c)
            {
                // The mark's own alpha over the panel, rounded to the nearest value.
                const int a = p ? p[3] : 0;
                const int over = p ? p[c] : 0;
                out.push_back(static_cast<uint8_t>((over * a + under[c] * (255 - a) + 127) / 255));
            }
        }
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

} // namespace BundleIcon
