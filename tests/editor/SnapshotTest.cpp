// The snapshots that the build writes into the bundle: named after the processor's class ID,
// at 1x and 2x, and holding exactly what the renderer paints (PNG is lossless).
#include "ComApartment.h"
#include "DecodedPicture.h"
#include "SnapshotFace.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace
{

using PictureCheck::DecodedPicture;
using Snapshot::ComApartment;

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
        const DecodedPicture image = PictureCheck::decodePicture(
            std::wstring(JESTOMAT_SNAPSHOTS_DIR_WIN) + L"\\" + c.fileName);
        ASSERT_EQ(image.width, c.width) << "scale " << c.scale;
        ASSERT_EQ(image.height, c.height) << "scale " << c.scale;

        const auto expected = Snapshot::renderSnapshotFace(c.scale);
        ASSERT_TRUE(expected);
        const size_t differing = PictureCheck::differingPixels(image, *expected).count;
        EXPECT_EQ(differing, 0u) << "scale " << c.scale;
    }
}

} // namespace
