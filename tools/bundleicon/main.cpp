// Writes the bundle's folder icon, PlugIn.ico, and the installer's wizard picture:
//   bundleicon ICON_PATH BITMAP_PATH
#include "ComApartment.h"
#include "IcoFile.h"
#include "WizardBitmap.h"

#include <cstdio>

namespace
{

bool writeFile(const wchar_t* path, const std::vector<uint8_t>& bytes)
{
    FILE* file = _wfopen(path, L"wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: bundleicon ICON_PATH BITMAP_PATH\n");
        return 2;
    }
    // The icon's PNG image is encoded with the Windows Imaging Component.
    const Snapshot::ComApartment com;
    if (!com.ready())
    {
        std::fprintf(stderr, "bundleicon: COM is not available\n");
        return 1;
    }
    if (!writeFile(argv[1], BundleIcon::buildBundleIcon()) ||
        !writeFile(argv[2], BundleIcon::buildWizardBitmap()))
    {
        std::fprintf(stderr, "bundleicon: cannot write %ls or %ls\n", argv[1], argv[2]);
        return 1;
    }
    return 0;
}
