#include "editor/EditorRenderer.h"

#include "editor/ButtonDrawing.h"
#include "editor/Canvas.h"
#include "editor/EditorTexts.h"
#include "editor/FaceTable.h"
#include "editor/GdiObjects.h"
#include "editor/LabelDrawing.h"
#include "editor/ProgressBar.h"
#include "editor/ShapeDrawing.h"
#include "editor/Utf8ToWide.h"

#include <string>

namespace Jestomat
{

namespace
{

void drawFaceText(HDC dc, const FaceText& element, std::wstring_view text)
{
    drawLabel(dc, element.rect, text, element.size, element.colour, element.bold, element.format);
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

void drawHeader(HDC dc, const EditorTexts& texts, ControlId hoveredControl)
{
    drawFaceText(dc, kHeaderLabelText, kHeaderLabel);
    drawFaceText(dc, kTitleText, texts.title);
    drawFaceText(dc, kTaglineText, texts.tagline);
    drawButton(dc, kControlLanguage, texts.languageButton, hoveredControl, false, false,
               kLanguageButtonTextSize);
}

void drawCategoryTabs(HDC dc, const EditorTexts& texts, const JokeState& state,
                      ControlId hoveredControl)
{
    // Tab i is control i and selects category i.
    for (ControlId tab = kControlCategoryAll; tab <= kControlCategorySynthsStudio; ++tab)
        drawButton(dc, tab, texts.categoryTabs[tab], hoveredControl, state.category == tab, false,
                   kCategoryTabTextSize);
}

void drawJokeCard(HDC dc, const EditorTexts& texts, const JokeState& state,
                  double autoAdvanceFraction)
{
    fillShape(dc, kJokeCardRect, kColorCard, kJokeCardCornerSize, kColorCardBorder);
    drawFaceText(dc, kMicLabelText, texts.micLabel);
    drawFaceText(dc, kSetupText, utf8ToWide(state.currentSetup()));
    fillShape(dc, kCardDividerRect, kColorDivider);
    if (state.punchlineShown)
        drawFaceText(dc, kPunchlineText, utf8ToWide(state.currentPunchline()));
    else
        drawFaceText(dc, kWaitingText, texts.waiting);
    if (state.autoAdvanceSeconds > 0)
    {
        const RECT bar{kProgressBarLeft, kProgressBarTop, progressBarRightEdge(autoAdvanceFraction),
                       kProgressBarBottom};
        fillShape(dc, bar, kColorHighlight);
    }
}

void drawActionButtons(HDC dc, const EditorTexts& texts, const JokeState& state,
                       ControlId hoveredControl)
{
    drawButton(dc, kControlDropJoke, texts.dropJoke, hoveredControl, false, true,
               kDropJokeTextSize);
    drawButton(dc, kControlPunchline, texts.punchline, hoveredControl, state.punchlineShown, false,
               kPunchlineButtonTextSize);
    drawButton(dc, kControlRimshot, texts.rimshot, hoveredControl, false, false,
               kRimshotButtonTextSize);
    drawButton(dc, kControlCopy, texts.copy, hoveredControl, false, false, kCopyButtonTextSize);
    drawButton(dc, kControlAuto, autoAdvanceLabel(state.autoAdvanceSeconds), hoveredControl,
               state.autoAdvanceSeconds > 0, false, kAutoButtonTextSize);
}

void drawFooter(HDC dc, const EditorTexts& texts)
{
    drawFaceText(dc, kHelpLineText, texts.helpLine);
    fillShape(dc, kFooterDividerRect, kColorDivider);
    drawFaceText(dc, kFooterLeftText, texts.footerLeft);
    drawFaceText(dc, kFooterRightText, texts.footerRight);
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

    const EditorTexts& texts = editorTexts(state.language);
    fillShape(dc, kBackgroundRect, kColorBackground);
    fillShape(dc, kTopStripRect, kColorAccent);
    drawScrews(dc);
    drawHeader(dc, texts, hoveredControl);
    drawCategoryTabs(dc, texts, state, hoveredControl);
    drawJokeCard(dc, texts, state, autoAdvanceFraction);
    drawActionButtons(dc, texts, state, hoveredControl);
    drawFooter(dc, texts);
}

} // namespace Jestomat
