#include "editor/EditorRenderer.h"

#include "editor/ButtonDrawing.h"
#include "editor/Canvas.h"
#include "editor/FaceContent.h"
#include "editor/FaceTable.h"
#include "editor/GdiObjects.h"
#include "editor/LabelDrawing.h"
#include "editor/ProgressBar.h"
#include "editor/ShapeDrawing.h"

namespace Jestomat
{

namespace
{

void drawFaceText(HDC dc, const JokeState& state, FaceTextId text)
{
    const FaceText& element = faceTextElement(state, text);
    drawLabel(dc, element.rect, faceTextWords(state, text), element.size, element.colour,
              element.bold, element.format);
}

// A control with the label and look that the joke state gives it; DROP A JOKE is the primary one.
void drawControl(HDC dc, const JokeState& state, ControlId control, ControlId hoveredControl,
                 int size)
{
    drawButton(dc, control, controlLabel(state, control), hoveredControl,
               controlActive(state, control), control == kControlDropJoke, size);
}

void drawScrews(HDC dc)
{
    for (const POINT& centre : kScrewCentres)
    {
        const RECT head{centre.x - kScrewHeadRadius, centre.y - kScrewHeadRadius,
                        centre.x + kScrewHeadRadius, centre.y + kScrewHeadRadius};
        fillShape(dc, head, kColorScrew, 2 * kScrewHeadRadius);
        const RECT slot{centre.x - kScrewSlotHalfWidth, centre.y - kScrewSlotHalfHeight,
                        centre.x + kScrewSlotHalfWidth, centre.y + kScrewSlotHalfHeight};
        fillShape(dc, slot, kColorBackground);
    }
}

void drawHeader(HDC dc, const JokeState& state, ControlId hoveredControl)
{
    drawFaceText(dc, state, FaceTextId::HeaderLabel);
    drawFaceText(dc, state, FaceTextId::Title);
    drawFaceText(dc, state, FaceTextId::Tagline);
    drawControl(dc, state, kControlLanguage, hoveredControl, kLanguageButtonTextSize);
}

void drawCategoryTabs(HDC dc, const JokeState& state, ControlId hoveredControl)
{
    for (ControlId tab = kControlCategoryAll; tab <= kControlCategorySynthsStudio; ++tab)
        drawControl(dc, state, tab, hoveredControl, kCategoryTabTextSize);
}

void drawJokeCard(HDC dc, const JokeState& state, double autoAdvanceFraction)
{
    fillShape(dc, kJokeCardRect, kColorCard, kJokeCardCornerSize, kColorCardBorder);
    drawFaceText(dc, state, FaceTextId::MicLabel);
    drawFaceText(dc, state, FaceTextId::Setup);
    fillShape(dc, kCardDividerRect, kColorDivider);
    // The punchline, or the waiting text in its place.
    drawFaceText(dc, state, FaceTextId::CardLine);
    if (state.autoAdvanceSeconds > 0)
    {
        const RECT bar{kProgressBarLeft, kProgressBarTop, progressBarRightEdge(autoAdvanceFraction),
                       kProgressBarBottom};
        fillShape(dc, bar, kColorHighlight);
    }
}

void drawActionButtons(HDC dc, const JokeState& state, ControlId hoveredControl)
{
    drawControl(dc, state, kControlDropJoke, hoveredControl, kDropJokeTextSize);
    drawControl(dc, state, kControlPunchline, hoveredControl, kPunchlineButtonTextSize);
    drawControl(dc, state, kControlRimshot, hoveredControl, kRimshotButtonTextSize);
    drawControl(dc, state, kControlCopy, hoveredControl, kCopyButtonTextSize);
    drawControl(dc, state, kControlAuto, hoveredControl, kAutoButtonTextSize);
}

void drawFooter(HDC dc, const JokeState& state)
{
    drawFaceText(dc, state, FaceTextId::HelpLine);
    fillShape(dc, kFooterDividerRect, kColorDivider);
    drawFaceText(dc, state, FaceTextId::FooterLeft);
    drawFaceText(dc, state, FaceTextId::FooterRight);
}

} // namespace

void paintEditor(HDC dc, int clientWidth, int clientHeight, const JokeState& state,
                 ControlId hoveredControl, double autoAdvanceFraction)
{
    const SavedDcState savedState(dc);
    // Both axes scale on their own, so the face always fills the client area exactly.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, kCanvasWidth, kCanvasHeight, nullptr);
    SetViewportExtEx(dc, clientWidth, clientHeight, nullptr);

    fillShape(dc, kBackgroundRect, kColorBackground);
    fillShape(dc, kTopStripRect, kColorAccent);
    drawScrews(dc);
    drawHeader(dc, state, hoveredControl);
    drawCategoryTabs(dc, state, hoveredControl);
    drawJokeCard(dc, state, autoAdvanceFraction);
    drawActionButtons(dc, state, hoveredControl);
    drawFooter(dc, state);
}

} // namespace Jestomat
