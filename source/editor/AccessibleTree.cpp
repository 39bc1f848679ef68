#include "editor/AccessibleTree.h"

#include "editor/CanvasMapping.h"

#include <oleacc.h>

#include <array>

namespace Jestomat
{

namespace
{

// One simple element: a control, or a text when `control` is kNoControl.
struct Element
{
    ControlId control;
    FaceTextId text;
};

constexpr Element controlElement(ControlId control)
{
    return Element{control, FaceTextId::HeaderLabel};
}

constexpr Element textElement(FaceTextId text)
{
    return Element{kNoControl, text};
}

// The simple elements by id (index 0 is id 1): the face from top to bottom and left to right.
constexpr std::array<Element, kAccessibleChildCount> kReadingOrder = {
    textElement(FaceTextId::HeaderLabel),
    textElement(FaceTextId::Title),
    textElement(FaceTextId::Tagline),
    controlElement(kControlLanguage),
    controlElement(kControlCategoryAll),
    controlElement(kControlCategorySoundEngineers),
    controlElement(kControlCategoryMusicians),
    controlElement(kControlCategorySynthsStudio),
    textElement(FaceTextId::MicLabel),
    textElement(FaceTextId::Setup),
    textElement(FaceTextId::CardLine),
    controlElement(kControlDropJoke),
    controlElement(kControlPunchline),
    controlElement(kControlRimshot),
    controlElement(kControlCopy),
    controlElement(kControlAuto),
    textElement(FaceTextId::HelpLine),
    textElement(FaceTextId::FooterLeft),
    textElement(FaceTextId::FooterRight),
};

constexpr bool isCategoryTab(ControlId control)
{
    return control >= kControlCategoryAll && control <= kControlCategorySynthsStudio;
}

constexpr bool isTabChild(LONG childId)
{
    return isSimpleElement(childId) && isCategoryTab(kReadingOrder[childId - 1].control);
}

constexpr int kTabCount = kControlCategorySynthsStudio - kControlCategoryAll + 1;
constexpr size_t kClientChildCount = kAccessibleChildCount - kTabCount + 1;

// The client's children: the reading order with the tab list in the place of its tabs.
constexpr std::array<LONG, kClientChildCount> clientChildren()
{
    std::array<LONG, kClientChildCount> children{};
    size_t count = 0;
    for (LONG child = 1; child <= kAccessibleChildCount; ++child)
    {
        if (!isTabChild(child))
            children[count++] = child;
        else if (!isTabChild(child - 1))
            children[count++] = kTabListChild;
    }
    return children;
}

constexpr std::array<LONG, kTabCount> tabListChildren()
{
    std::array<LONG, kTabCount> children{};
    size_t count = 0;
    for (LONG child = 1; child <= kAccessibleChildCount; ++child)
    {
        if (isTabChild(child))
            children[count++] = child;
    }
    return children;
}

constexpr std::array<LONG, kClientChildCount> kClientChildren = clientChildren();
constexpr std::array<LONG, kTabCount> kTabListChildren = tabListChildren();

RECT tabListCanvasRect()
{
    RECT span = kControlTable[kControlCategoryAll];
    for (ControlId tab = kControlCategoryAll; tab <= kControlCategorySynthsStudio; ++tab)
        UnionRect(&span, &span, &kControlTable[tab]);
    return span;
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

ControlId controlOfChild(LONG childId)
{
    return isSimpleElement(childId) ? kReadingOrder[childId - 1].control : kNoControl;
}

LONG childIdOfControl(ControlId control)
{
    if (!isControl(control))
        return CHILDID_SELF;
    for (LONG child = 1; child <= kAccessibleChildCount; ++child)
    {
        if (kReadingOrder[child - 1].control == control)
            return child;
    }
    return CHILDID_SELF;
}

LONG childIdOfText(FaceTextId text)
{
    for (LONG child = 1; child <= kAccessibleChildCount; ++child)
    {
        const Element& element = kReadingOrder[child - 1];
        if (element.control == kNoControl && element.text == text)
            return child;
    }
    return CHILDID_SELF;
}

ChildIds childrenOf(LONG container)
{
    if (container == CHILDID_SELF)
        return ChildIds{kClientChildren.data(), kClientChildren.size()};
    if (container == kTabListChild)
        return ChildIds{kTabListChildren.data(), kTabListChildren.size()};
    return ChildIds{};
}

LONG containerOf(LONG childId)
{
    return isTabChild(childId) ? kTabListChild : CHILDID_SELF;
}

ChildView viewOfChild(const JokeState& state, LONG childId)
{
    if (!isSimpleElement(childId))
        return ChildView{};
    const Element& element = kReadingOrder[childId - 1];
    if (element.control != kNoControl)
        return ChildView{controlLabel(state, element.control),
                         controlState(state, element.control)};
    return ChildView{faceTextWords(state, element.text), STATE_SYSTEM_READONLY};
}

LONG roleOfChild(LONG childId)
{
    if (childId == kTabListChild)
        return ROLE_SYSTEM_PAGETABLIST;
    const ControlId control = controlOfChild(childId);
    if (control == kNoControl)
        return ROLE_SYSTEM_STATICTEXT;
    return isCategoryTab(control) ? ROLE_SYSTEM_PAGETAB : ROLE_SYSTEM_PUSHBUTTON;
}

RECT canvasRectOfChild(const JokeState& state, LONG childId)
{
    if (childId == kTabListChild)
        return tabListCanvasRect();
    if (!isSimpleElement(childId))
        return RECT{};
    const Element& element = kReadingOrder[childId - 1];
    if (element.control != kNoControl)
        return kControlTable[element.control];
    return faceTextElement(state, element.text).rect;
}

LONG childAtClientPoint(const JokeState& state, int32_t x, int32_t y, int32_t clientWidth,
                        int32_t clientHeight)
{
    const ControlId control = hitTest(x, y, clientWidth, clientHeight);
    if (control != kNoControl)
        return childIdOfControl(control);
    const POINT canvasPoint = clientToCanvas(x, y, clientWidth, clientHeight);
    const RECT tabList = tabListCanvasRect();
    if (PtInRect(&tabList, canvasPoint))
        return kTabListChild;
    for (LONG child = 1; child <= kAccessibleChildCount; ++child)
    {
        if (controlOfChild(child) != kNoControl)
            continue;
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
