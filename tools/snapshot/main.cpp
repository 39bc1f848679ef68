// Writes the plug-in's snapshots, the pictures of its editor that hosts show in their plug-in
// browsers, into the folder given as the only argument (the bundle's Contents/Resources/Snapshots),
// creating it if needed.
#include "ComApartment.h"
#include "PngWriter.h"
#include "SnapshotFace.h"

#include <windows.h>

#include <cstdio>
#include <string>

using Snapshot::ComApartment;

namespace
{

// Creates the folder and every missing folder above it, for a path that starts at a drive root
// ("Z:\...").
bool makeFolders(const std::wstring& path)
{
    for (size_t end = path.find_first_of(L"\\/", 3); end != std::wstring::npos;
         end = path.find_first_of(L"\\/", end + 1))
    {
        const std::wstring ancestor = path.substr(0, end);
        if (!CreateDirectoryW(ancestor.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    return CreateDirectoryW(path.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: jestomat_snapshot SNAPSHOTS_FOLDER\n");
        return 2;
    }
    const std::wstring folder = argv[1];
    if (!makeFolders(folder))
    {
        std::fprintf(stderr, "jestomat_snapshot: cannot create %ls\n", folder.c_str());
        return 1;
    }

    const ComApartment com;
    if (!com.ready())
    {
        std::fprintf(stderr, "jestomat_snapshot: COM is not available\n");
        return 1;
    }
    for (const int scale : {1, 2})
    {
        const std::wstring path = folder + L"\\" + Snapshot::snapshotFileName(scale);
        const auto face = Snapshot::renderSnapshotFace(scale);
        if (!face || !Snapshot::writePng(*face, path, 96.0 * scale))
        {
            std::fprintf(stderr, "jestomat_snapshot: cannot write %ls\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
