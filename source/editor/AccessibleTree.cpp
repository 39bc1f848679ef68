#include "editor/AccessibleTree.h"

#include "editor/CanvasMapping.h"

#include <oleacc.h>

namespace Jestomat
{

namespace
{

bool isCategoryTab(ControlId control)
{
    return control >= kControlCategoryAll && control <= kControlCategorySynthsStudio;
}

FaceTextId textOfChild(LONG childId)
{
    return static_cast<FaceTextId>(childId - kControlCount - 1);
}

DWORD controlState(const JokeState& state, ControlId control)
{
    DWORD flags = STATE_SYSTEM_FOCUSABLE;
    const bool active = controlActive(state, control);
    if (isCategoryTab(control))
        flags |= STATE_SYSTEM_SELECTABLE | (active ? STATE_SYSTEM_SELECTED : 0);
    else if (active)
        flags |= STATE_SYSTEM_PRESSED;
    return flags;
}

} // namespace

ChildView viewOfChild(const JokeState& state, LONG childId)
{
    const ControlId control = controlOfChild(childId);
    if (control != kNoControl)
        return ChildView{controlLabel(state, control), controlState(state, control)};
    return ChildView{faceTextWords(state, textOfChild(childId)), STATE_SYSTEM_READONLY};
}

LONG roleOfChild(LONG childId)
{
    const ControlId control = controlOfChild(childId);
    if (control == kNoControl)
        return ROLE_SYSTEM_STATICTEXT;
    return isCategoryTab(control) ? ROLE_SYSTEM_PAGETAB : ROLE_SYSTEM_PUSHBUTTON;
}

RECT canvasRectOfChild(const JokeState& state, LONG childId)
{
    const ControlId control = controlOfChild(childId);
    if (control != kNoControl)
        return kControlTable[control];
    return faceTextElement(state, textOfChild(childId)).rect;
}

LONG childAtClientPoint(const JokeState& state, int32_t x, int32_t y, int32_t clientWidth,
                        int32_t clientHeight)
{
    const ControlId control = hitTest(x, y, clientWidth, clientHeight);
    if (control != kNoControl)
        return childIdOfControl(control);
    const POINT canvasPoint = clientToCanvas(x, y, clientWidth, clientHeight);
    for (LONG child = kControlCount + 1; child <= kAccessibleChildCount; ++child)
    {
        const RECT rect = canvasRectOfChild(state, child);
        if (PtInRect(&rect, canvasPoint))
            return child;
    }
    return CHILDID_SELF;
}

std::wstring_view defaultActionOfChild(int32_t language, LONG childId)
{
    const ControlId control = controlOfChild(childId);
    if (control == kNoControl)
        return {};
    const bool french = language == kLanguageFrench;
    if (isCategoryTab(control))
        return french ? L"S\u00E9lectionner" : L"Select";
    return french ? L"Appuyer" : L"Press";
}

} // namespace Jestomat
