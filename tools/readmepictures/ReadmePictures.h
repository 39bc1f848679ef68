#pragma once

#include "SnapshotFace.h"

#include <array>

namespace ReadmePictures
{

// One picture of the face that the README shows, kept in the repository's docs folder.
struct ReadmePicture
{
    const wchar_t* fileName;
    Snapshot::FaceScene scene;
};

// The English face and the French face, at the default size of 880 x 650.
const std::array<ReadmePicture, 2>& readmePictures();

} // namespace ReadmePictures
