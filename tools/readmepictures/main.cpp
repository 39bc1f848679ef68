// Draws the pictures of the editor's face that the README shows into the folder given as the
// only argument (the repository's docs folder), with the plug-in's own renderer.
#include "ComApartment.h"
#include "PngWriter.h"
#include "ReadmePictures.h"

#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: jestomat_readme_pictures DOCS_FOLDER\n");
        return 2;
    }
    const std::wstring folder = argv[1];
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
    {
        std::fprintf(stderr, "jestomat_readme_pictures: cannot create %ls\n", folder.c_str());
        return 1;
    }

    const Snapshot::ComApartment com;
    if (!com.ready())
    {
        std::fprintf(stderr, "jestomat_readme_pictures: COM is not available\n");
        return 1;
    }
    for (const ReadmePictures::ReadmePicture& picture : ReadmePictures::readmePictures())
    {
        const std::wstring path = folder + L"\\" + picture.fileName;
        const auto face = Snapshot::renderFace(picture.scene, 1);
        if (!face || !Snapshot::writePng(*face, path, 96.0))
        {
            std::fprintf(stderr, "jestomat_readme_pictures: cannot write %ls\n", path.c_str());
            return 1;
        }
        std::printf("wrote %ls\n", path.c_str());
    }
    return 0;
}
