#pragma once

#include "editor/Canvas.h"
#include "editor/Palette.h"
#include "editor/TextFormats.h"

#include <windows.h>

namespace Jestomat
{

// Where everything on the editor's face goes, in logical canvas units, and how it looks. The
// controls' rectangles are in the control table; their label sizes are here.

// One text of the face.
struct FaceText
{
    RECT rect;
    int size;
    COLORREF colour;
    bool bold;
    UINT format;
};

// Header.
inline constexpr RECT kBackgroundRect{0, 0, kCanvasWidth, kCanvasHeight};
inline constexpr RECT kTopStripRect{0, 0, kCanvasWidth, 5};
inline constexpr POINT kScrewCentres[4] = {{14, 18}, {14, 632}, {866, 18}, {866, 632}};
constexpr int kScrewHeadRadius = 4;
constexpr int kScrewSlotHalfWidth = 2;
constexpr int kScrewSlotHalfHeight = 1;
inline constexpr FaceText kHeaderLabelText{
    {32, 25, 690, 62}, 16, kColorHighlight, true, kFormatPlain};
inline constexpr FaceText kTitleText{{29, 58, 710, 113}, 43, kColorText, true, kFormatPlain};
inline constexpr FaceText kTaglineText{
    {33, 119, 720, 148}, 18, kColorTextMuted, false, kFormatPlain};

// Joke card.
inline constexpr RECT kJokeCardRect{32, 218, 848, 454};
constexpr int kJokeCardCornerSize = 14;
inline constexpr FaceText kMicLabelText{
    {53, 232, 830, 253}, 12, kColorHighlight, true, kFormatPlain};
inline constexpr FaceText kSetupText{{53, 265, 824, 351}, 27, kColorText, true, kFormatWrapped};
inline constexpr RECT kCardDividerRect{54, 357, 824, 358};
inline constexpr FaceText kPunchlineText{
    {53, 372, 823, 440}, 23, kColorAccent, false, kFormatWrapped};
inline constexpr FaceText kWaitingText{
    {53, 382, 823, 435}, 21, kColorTextMuted, false, kFormatPlain};

// Label sizes of the controls.
constexpr int kLanguageButtonTextSize = 17;
constexpr int kCategoryTabTextSize = 15;
constexpr int kDropJokeTextSize = 22;
constexpr int kPunchlineButtonTextSize = 19;
constexpr int kRimshotButtonTextSize = 18;
constexpr int kCopyButtonTextSize = 17;
constexpr int kAutoButtonTextSize = 17;

// Help line and footer.
inline constexpr FaceText kHelpLineText{
    {414, 557, 846, 596}, 14, kColorTextMuted, false, kFormatWrapped};
inline constexpr RECT kFooterDividerRect{32, 610, 848, 611};
inline constexpr FaceText kFooterLeftText{
    {32, 622, 440, 645}, 12, kColorTextMuted, true, kFormatPlain};
inline constexpr FaceText kFooterRightText{
    {550, 622, 848, 645}, 12, kColorHighlight, true, kFormatRight};

} // namespace Jestomat
