// The pictures of the face that the README shows (docs/) are what the renderer draws now, pixel
// for pixel, so a change to the face cannot leave the README showing an old one.
#include "ComApartment.h"
#include "DecodedPicture.h"
#include "ReadmePictures.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cwchar>
#include <string>

namespace
{

using PictureCheck::DecodedPicture;

constexpr const char* kHowToRedraw = "To draw the pictures as the renderer draws them now, run\n"
                                     "    cmake --build build --target readme_pictures\n"
                                     "then look at them and commit docs/.";

TEST(ReadmePictures, EachCommittedPictureIsWhatTheRendererDrawsNow)
{
    const Snapshot::ComApartment com;
    ASSERT_TRUE(com.ready());
    for (const ReadmePictures::ReadmePicture& picture : ReadmePictures::readmePictures())
    {
        const std::wstring path = std::wstring(JESTOMAT_DOCS_DIR_WIN) + L"\\" + picture.fileName;
        const std::string name =
            "docs/" + std::string(picture.fileName, picture.fileName + wcslen(picture.fileName));
        const DecodedPicture committed = PictureCheck::decodePicture(path);
        ASSERT_EQ(committed.width, 880u) << name << " is missing, unreadable or of another size.\n"
                                         << kHowToRedraw;
        ASSERT_EQ(committed.height, 650u) << name << " is of another size.\n" << kHowToRedraw;

        const auto drawn = Snapshot::renderFace(picture.scene, 1);
        ASSERT_TRUE(drawn);
        const PictureCheck::PixelDifference difference =
            PictureCheck::differingPixels(committed, *drawn);
        EXPECT_EQ(difference.count, 0u)
            << name << " is not what the renderer draws now: " << difference.count
            << " pixels differ, the first at (" << difference.firstX << ", " << difference.firstY
            << ").\n"
            << kHowToRedraw;
    }
}

} // namespace
