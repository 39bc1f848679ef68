#include "editor/FaceContent.h"

#include "editor/EditorTexts.h"
#include "editor/Utf8ToWide.h"

namespace Jestomat
{

std::wstring controlLabel(const JokeState& state, ControlId control)
{
    const EditorTexts& texts = editorTexts(state.language);
    switch (control)
    {
    case kControlCategoryAll:
    case kControlCategorySoundEngineers:
    case kControlCategoryMusicians:
    case kControlCategorySynthsStudio:
        // Tab i is category i.
        return std::wstring(texts.categoryTabs[control]);
    case kControlDropJoke:
        return std::wstring(texts.dropJoke);
    case kControlPunchline:
        return std::wstring(texts.punchline);
    case kControlRimshot:
        return std::wstring(texts.rimshot);
    case kControlCopy:
        return std::wstring(texts.copy);
    case kControlAuto:
        return autoAdvanceLabel(state.autoAdvanceSeconds);
    case kControlLanguage:
        return std::wstring(texts.languageButton);
    default:
        return std::wstring();
    }
}

bool controlActive(const JokeState& state, ControlId control)
{
    switch (control)
    {
    case kControlCategoryAll:
    case kControlCategorySoundEngineers:
    case kControlCategoryMusicians:
    case kControlCategorySynthsStudio:
        return state.category == control;
    case kControlPunchline:
        return state.punchlineShown;
    case kControlAuto:
        return state.autoAdvanceSeconds > 0;
    default:
        return false;
    }
}

const FaceText& faceTextElement(const JokeState& state, FaceTextId text)
{
    switch (text)
    {
    case FaceTextId::HeaderLabel:
        return kHeaderLabelText;
    case FaceTextId::Title:
        return kTitleText;
    case FaceTextId::Tagline:
        return kTaglineText;
    case FaceTextId::MicLabel:
        return kMicLabelText;
    case FaceTextId::Setup:
        return kSetupText;
    case FaceTextId::CardLine:
        return state.punchlineShown ? kPunchlineText : kWaitingText;
    case FaceTextId::HelpLine:
        return kHelpLineText;
    case FaceTextId::FooterLeft:
        return kFooterLeftText;
    case FaceTextId::FooterRight:
    default:
        return kFooterRightText;
    }
}

std::wstring faceTextWords(const JokeState& state, FaceTextId text)
{
    const EditorTexts& texts = editorTexts(state.language);
    switch (text)
    {
    case FaceTextId::HeaderLabel:
        return std::wstring(kHeaderLabel);
    case FaceTextId::Title:
        return std::wstring(texts.title);
    case FaceTextId::Tagline:
        return std::wstring(texts.tagline);
    case FaceTextId::MicLabel:
        return std::wstring(texts.micLabel);
    case FaceTextId::Setup:
        return utf8ToWide(state.currentSetup());
    case FaceTextId::CardLine:
        return state.punchlineShown ? utf8ToWide(state.currentPunchline())
                                    : std::wstring(texts.waiting);
    case FaceTextId::HelpLine:
        return std::wstring(texts.helpLine);
    case FaceTextId::FooterLeft:
        return std::wstring(texts.footerLeft);
    case FaceTextId::FooterRight:
        return std::wstring(texts.footerRight);
    default:
        return std::wstring();
    }
}

} // namespace Jestomat
