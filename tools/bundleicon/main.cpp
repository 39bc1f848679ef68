// Writes the bundle's folder icon, PlugIn.ico, to the path given as the only argument.
#include "IcoFile.h"

#include <cstdio>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: jestomat_bundle_icon OUTPUT.ico\n");
        return 2;
    }
    const std::vector<uint8_t> icon = BundleIcon::buildBundleIcon();
    FILE* file = _wfopen(argv[1], L"wb");
    if (!file)
    {
        std::fprintf(stderr, "jestomat_bundle_icon: cannot write %ls\n", argv[1]);
        return 1;
    }
    const bool written = std::fwrite(icon.data(), 1, icon.size(), file) == icon.size();
    if (std::fclose(file) != 0 || !written)
    {
        std::fprintf(stderr, "jestomat_bundle_icon: cannot write %ls\n", argv[1]);
        return 1;
    }
    return 0;
}
