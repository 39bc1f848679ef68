// The editor as a screen reader finds it through MSAA: the client object that WM_GETOBJECT hands
// out, its nineteen simple elements in reading order (the four tabs in a tab list) with their
// roles, names, states, default actions and locations, the names checked against the texts the
// plug-in paints, the locations against the mouse hit test at several sizes, and the object held
// after the window has gone.
#include "ScreenReader.h"

#include "MessageLoop.h"
#include "editor/Canvas.h"
#include "editor/ControlTable.h"
#include "jokes/JokeCatalogue.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace ScreenReader;
using EditorFixture::Shown;

namespace
{

bool holds(const RECT& rect, POINT point)
{
    return PtInRect(&rect, point) != FALSE;
}

LONG expectedRole(LONG childId)
{
    return kChildRoles[childId - 1];
}

const char* roleName(LONG role)
{
    switch (role)
    {
    case ROLE_SYSTEM_CLIENT:
        return "client";
    case ROLE_SYSTEM_PAGETAB:
        return "page tab";
    case ROLE_SYSTEM_PAGETABLIST:
        return "page tab list";
    case ROLE_SYSTEM_PUSHBUTTON:
        return "push button";
    case ROLE_SYSTEM_STATICTEXT:
        return "static text";
    default:
        return "?";
    }
}

// The editor window's client area on the screen.
RECT clientOnScreen(HWND window)
{
    RECT rect{};
    GetClientRect(window, &rect);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Every child's name must be the text painted where the child is, and every painted text must
// belong to exactly one child; each child's location must cover the painted rectangle scaled to
// the window, to the pixel.
void expectTreeMatchesPaint(const std::vector<ReadChild>& children,
                            const std::vector<PaintedText>& painted, const RECT& client)
{
    const double scaleX = (client.right - client.left) / double(Jestomat::kCanvasWidth);
    const double scaleY = (client.bottom - client.top) / double(Jestomat::kCanvasHeight);
    std::vector<int> owners(painted.size(), 0);
    for (size_t i = 0; i < children.size(); ++i)
    {
        const RECT& at = children[i].location;
        // The child's centre on the canvas.
        const POINT centre{static_cast<LONG>(((at.left + at.right) / 2.0 - client.left) / scaleX),
                           static_cast<LONG>(((at.top + at.bottom) / 2.0 - client.top) / scaleY)};
        std::vector<size_t> under;
        for (size_t p = 0; p < painted.size(); ++p)
        {
            if (holds(painted[p].rect, centre))
                under.push_back(p);
        }
        ASSERT_EQ(under.size(), 1u)
            << "child " << i + 1 << " covers " << under.size() << " painted texts";
        const PaintedText& text = painted[under.front()];
        ++owners[under.front()];
        EXPECT_EQ(children[i].name, text.text) << "child " << i + 1;
        const double edges[4][2] = {
            {static_cast<double>(at.left), client.left + text.rect.left * scaleX},
            {static_cast<double>(at.top), client.top + text.rect.top * scaleY},
            {static_cast<double>(at.right), client.left + text.rect.right * scaleX},
            {static_cast<double>(at.bottom), client.top + text.rect.bottom * scaleY}};
        for (const auto& edge : edges)
            EXPECT_NEAR(edge[0], edge[1], 1.0) << "child " << i + 1 << " at scale " << scaleX;
    }
    for (size_t p = 0; p < painted.size(); ++p)
        EXPECT_EQ(owners[p], 1) << utf8(painted[p].text) << " belongs to " << owners[p]
                                << " children";
}

// Prints an object and what it lists, a line for each, as a reader walks them.
void printTree(IAccessible& object, LONG childId, int depth)
{
    BSTR text = nullptr;
    object.get_accName(childVariant(childId), &text);
    std::string name = text ? utf8(std::wstring(text, SysStringLen(text))) : "";
    SysFreeString(text);
    for (size_t at = name.find('\n'); at != std::string::npos; at = name.find('\n', at))
        name.replace(at, 1, "\\n");
    // An object's own line carries no id: its children are numbered, not the object.
    const std::string id = childId == CHILDID_SELF && depth > 1 ? "-" : std::to_string(childId);
    std::printf("%*s%s %s \"%s\"\n", depth * 2, "", id.c_str(), roleName(roleOf(object, childId)),
                name.c_str());
    if (childId != CHILDID_SELF)
        return;
    for (const ListedChild& listed : listChildren(object))
    {
        if (listed.object)
            printTree(*listed.object, CHILDID_SELF, depth + 1);
        else
            printTree(object, listed.id, depth + 1);
    }
}

// ---- The client object ----

TEST_F(ReaderTest, WmGetObjectAnswersTheClientIdInEitherWidthAndLeavesTheRestToTheSystem)
{
    AccessibleRef client = clientObject();
    ASSERT_TRUE(client);
    IUnknown* identity = nullptr;
    ASSERT_EQ(client->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(&identity)),
              S_OK);
    identity->Release();

    // Zero-extended, as Wine's AccessibleObjectFromWindow sends it, and sign-extended.
    const LPARAM clientIds[] = {static_cast<LPARAM>(static_cast<DWORD>(OBJID_CLIENT)),
                                static_cast<LPARAM>(OBJID_CLIENT)};
    for (LPARAM id : clientIds)
    {
        const LRESULT answer = SendMessageW(editor, WM_GETOBJECT, 0, id);
        ASSERT_GT(answer, 0) << "lParam " << std::hex << id;
        IUnknown* object = nullptr;
        ASSERT_EQ(
            ObjectFromLresult(answer, __uuidof(IUnknown), 0, reinterpret_cast<void**>(&object)),
            S_OK);
        EXPECT_EQ(object, identity) << "one object per window";
        object->Release();
    }
    for (LONG other : {OBJID_WINDOW, OBJID_CARET, OBJID_VSCROLL, OBJID_MENU, OBJID_NATIVEOM})
    {
        EXPECT_EQ(SendMessageW(editor, WM_GETOBJECT, 0, static_cast<LPARAM>(other)), 0)
            << "object id " << other;
    }
}

TEST_F(ReaderTest, ReferenceCountsStayBalancedAcrossRequests)
{
    AccessibleRef client = clientObject();
    ASSERT_TRUE(client);
    // Ours and the window's, plus the one AddRef makes.
    const ULONG held = client->AddRef();
    client->Release();
    EXPECT_EQ(held, 3u);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(clientObject());
    EXPECT_EQ(client->AddRef(), held);
    client->Release();
}

// Where a navigation from `start` of `object` ends: a simple element's id, or a child object
// (id 0); its result in `result`.
ListedChild navigate(IAccessible& object, LONG direction, LONG start, HRESULT& result)
{
    VARIANT end;
    VariantInit(&end);
    result = object.accNavigate(direction, childVariant(start), &end);
    ListedChild reached;
    if (end.vt == VT_I4)
    {
        reached.id = end.lVal;
    }
    else if (end.vt == VT_DISPATCH && end.pdispVal)
    {
        IAccessible* accessible = nullptr;
        end.pdispVal->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&accessible));
        reached.object = AccessibleRef(accessible);
    }
    else
    {
        reached.id = -1; // nothing there
    }
    VariantClear(&end);
    return reached;
}

// The same COM object, by its identity.
bool sameObject(IUnknown* a, IUnknown* b)
{
    IUnknown* first = nullptr;
    IUnknown* second = nullptr;
    a->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(&first));
    b->QueryInterface(__uuidof(IUnknown), reinterpret_cast<void**>(&second));
    const bool same = first && first == second;
    if (first)
        first->Release();
    if (second)
        second->Release();
    return same;
}

// What the client lists, in order: the face from top to bottom and left to right, the tabs'
// place taken by their tab list (0 here).
constexpr LONG kTabListEntry = 0;
constexpr LONG kClientEntries[] = {kHeaderLabelChild,
                                   kTitleChild,
                                   3,
                                   kLanguageChild,
                                   kTabListEntry,
                                   9,
                                   kSetupChild,
                                   kCardLineChild,
                                   kDropJokeChild,
                                   kPunchlineChild,
                                   kRimshotChild,
                                   kCopyChild,
                                   kAutoChild,
                                   17,
                                   18,
                                   kFooterRightChild};
constexpr LONG kTabEntries[] = {kTabAllChild, 6, kTabMusiciansChild, kTabSynthsChild};

TEST_F(ReaderTest, TheClientListsTheFaceInReadingOrderWithTheTabsInATabList)
{
    AccessibleRef client = clientObject();
    ASSERT_TRUE(client);
    EXPECT_EQ(roleOf(*client, CHILDID_SELF), ROLE_SYSTEM_CLIENT);
    EXPECT_EQ(nameOf(*client, CHILDID_SELF), L"Jestomat");
    EXPECT_TRUE(stateOf(*client, CHILDID_SELF) & STATE_SYSTEM_FOCUSABLE);
    RECT window{};
    GetWindowRect(editor, &window);
    const RECT self = locationOf(*client, CHILDID_SELF);
    EXPECT_TRUE(EqualRect(&window, &self));

    std::vector<ListedChild> listed = listChildren(*client);
    ASSERT_EQ(listed.size(), std::size(kClientEntries));
    AccessibleRef tabList;
    for (size_t i = 0; i < listed.size(); ++i)
    {
        if (kClientEntries[i] == kTabListEntry)
        {
            ASSERT_TRUE(listed[i].object) << "entry " << i << " is not the tab list";
            tabList = std::move(listed[i].object);
        }
        else
        {
            EXPECT_FALSE(listed[i].object) << "entry " << i;
            EXPECT_EQ(listed[i].id, kClientEntries[i]) << "entry " << i;
        }
    }
    ASSERT_TRUE(tabList);

    // The tab list: the four tabs in category order, inside the client, where the tabs are.
    EXPECT_EQ(roleOf(*tabList, CHILDID_SELF), ROLE_SYSTEM_PAGETABLIST);
    BSTR listName = reinterpret_cast<BSTR>(1);
    EXPECT_EQ(tabList->get_accName(childVariant(CHILDID_SELF), &listName), S_FALSE);
    EXPECT_EQ(listName, nullptr) << "nothing on the face names the row of tabs";
    IDispatch* parent = nullptr;
    ASSERT_EQ(tabList->get_accParent(&parent), S_OK);
    ASSERT_NE(parent, nullptr);
    EXPECT_TRUE(sameObject(parent, client.get()));
    parent->Release();
    const std::vector<ListedChild> tabs = listChildren(*tabList);
    ASSERT_EQ(tabs.size(), std::size(kTabEntries));
    RECT span{};
    for (size_t i = 0; i < tabs.size(); ++i)
    {
        EXPECT_FALSE(tabs[i].object);
        EXPECT_EQ(tabs[i].id, kTabEntries[i]) << "tab " << i;
        EXPECT_EQ(roleOf(*tabList, tabs[i].id), ROLE_SYSTEM_PAGETAB);
        EXPECT_EQ(nameOf(*tabList, tabs[i].id), nameOf(*client, tabs[i].id));
        const RECT tab = locationOf(*tabList, tabs[i].id);
        UnionRect(&span, &span, &tab);
    }
    const RECT listLocation = locationOf(*tabList, CHILDID_SELF);
    EXPECT_TRUE(EqualRect(&listLocation, &span)) << "the tab list spans its tabs";

    // Read as a reader reads them, the simple elements come in id order, each with its role.
    std::vector<LONG> ids;
    const std::vector<ReadChild> children = readChildren(*client, &ids);
    ASSERT_EQ(ids.size(), static_cast<size_t>(kChildCount));
    for (LONG i = 0; i < kChildCount; ++i)
    {
        EXPECT_EQ(ids[i], i + 1);
        EXPECT_EQ(children[i].role, expectedRole(i + 1)) << "child " << i + 1;
        IDispatch* element = reinterpret_cast<IDispatch*>(1);
        EXPECT_EQ(client->get_accChild(childVariant(i + 1), &element), S_FALSE);
        EXPECT_EQ(element, nullptr) << "children are simple elements";
    }

    // Navigation walks the same order, into the tab list and out of it.
    HRESULT result = E_FAIL;
    ListedChild at = navigate(*client, NAVDIR_FIRSTCHILD, CHILDID_SELF, result);
    for (size_t i = 0; i < std::size(kClientEntries); ++i)
    {
        ASSERT_EQ(result, S_OK) << "entry " << i;
        if (kClientEntries[i] == kTabListEntry)
        {
            ASSERT_TRUE(at.object) << "entry " << i;
            ListedChild tab = navigate(*at.object, NAVDIR_FIRSTCHILD, CHILDID_SELF, result);
            for (LONG expected : kTabEntries)
            {
                ASSERT_EQ(result, S_OK);
                ASSERT_EQ(tab.id, expected);
                tab = navigate(*at.object, NAVDIR_NEXT, expected, result);
            }
            EXPECT_EQ(result, S_FALSE) << "past the last tab";
            EXPECT_EQ(navigate(*at.object, NAVDIR_LASTCHILD, CHILDID_SELF, result).id,
                      kTabSynthsChild);
            EXPECT_EQ(navigate(*at.object, NAVDIR_PREVIOUS, CHILDID_SELF, result).id,
                      kLanguageChild);
            at = navigate(*at.object, NAVDIR_NEXT, CHILDID_SELF, result);
            continue;
        }
        ASSERT_FALSE(at.object) << "entry " << i;
        ASSERT_EQ(at.id, kClientEntries[i]) << "entry " << i;
        at = navigate(*client, NAVDIR_NEXT, kClientEntries[i], result);
    }
    EXPECT_EQ(result, S_FALSE);
    EXPECT_EQ(at.id, -1);
    EXPECT_EQ(navigate(*client, NAVDIR_LASTCHILD, CHILDID_SELF, result).id, kChildCount);
    EXPECT_EQ(navigate(*client, NAVDIR_PREVIOUS, kChildCount, result).id, kChildCount - 1);
    EXPECT_TRUE(navigate(*client, NAVDIR_PREVIOUS, 9, result).object) << "back into the tab list";
    navigate(*client, NAVDIR_PREVIOUS, 1, result);
    EXPECT_EQ(result, S_FALSE);

    // Ids outside the tree and ids that are not numbers are refused.
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = nullptr;
    BSTR name = nullptr;
    for (const VARIANT& wrong : {childVariant(kChildCount + 1), childVariant(-1), text})
    {
        EXPECT_EQ(client->get_accName(wrong, &name), E_INVALIDARG);
        EXPECT_EQ(name, nullptr);
        EXPECT_EQ(client->accDoDefaultAction(wrong), E_INVALIDARG);
    }
    IDispatch* element = nullptr;
    EXPECT_EQ(client->get_accChild(childVariant(CHILDID_SELF), &element), E_INVALIDARG);
}

TEST_F(ReaderTest, TheParentIsTheSystemsObjectForTheWindow)
{
    AccessibleRef client = clientObject();
    ASSERT_TRUE(client);
    IDispatch* parent = nullptr;
    ASSERT_EQ(client->get_accParent(&parent), S_OK);
    ASSERT_NE(parent, nullptr);
    // The window object answers for its window (Wine's answers no role yet).
    IOleWindow* windowObject = nullptr;
    ASSERT_EQ(parent->QueryInterface(__uuidof(IOleWindow), reinterpret_cast<void**>(&windowObject)),
              S_OK);
    parent->Release();
    HWND window = nullptr;
    EXPECT_EQ(windowObject->GetWindow(&window), S_OK);
    windowObject->Release();
    EXPECT_EQ(window, editor);
    // How a reader finds the window behind an object: through the parent.
    window = nullptr;
    EXPECT_EQ(WindowFromAccessibleObject(client.get(), &window), S_OK);
    EXPECT_EQ(window, editor);
}

// ---- Names, states and actions against the paint ----

struct FaceCase
{
    const char* name;
    Shown state;
};

void PrintTo(const FaceCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReaderNames : public ReaderTest, public ::testing::WithParamInterface<FaceCase>
{
};

TEST_P(ReaderNames, EveryNameIsThePaintedTextAndStatesFollowTheJoke)
{
    const Shown& state = GetParam().state;
    restore(state);
    ASSERT_EQ(shown().joke, state.joke);
    ASSERT_EQ(shown().category, state.category);
    PaintRecorder recorder(pluginModule());
    ASSERT_TRUE(recorder.installed());
    const std::vector<PaintedText> painted = recorder.paint(editor);
    ASSERT_EQ(painted.size(), static_cast<size_t>(kChildCount));

    AccessibleRef client = clientObject();
    ASSERT_TRUE(client);
    const std::vector<ReadChild> children = readChildren(*client);
    ASSERT_EQ(children.size(), static_cast<size_t>(kChildCount));
    expectTreeMatchesPaint(children, painted, clientOnScreen(editor));

    const bool french = state.language == Jestomat::kLanguageFrench;
    for (LONG child = 1; child <= kChildCount; ++child)
    {
        const DWORD flags = children[child - 1].state;
        DWORD expected = STATE_SYSTEM_FOCUSABLE;
        std::wstring action = french ? L"Appuyer" : L"Press";
        if (expectedRole(child) == ROLE_SYSTEM_PAGETAB)
        {
            expected |= STATE_SYSTEM_SELECTABLE;
            if (child == childOfControl(state.category))
                expected |= STATE_SYSTEM_SELECTED;
            action = french ? L"S\u00E9lectionner" : L"Select";
        }
        else if ((child == kPunchlineChild && state.punchline) ||
                 (child == kAutoChild && state.seconds > 0))
        {
            expected |= STATE_SYSTEM_PRESSED;
        }
        if (isTextChild(child))
        {
            expected = STATE_SYSTEM_READONLY;
            action.clear();
        }
        EXPECT_EQ(flags, expected) << "child " << child;
        EXPECT_EQ(defaultActionOf(*client, child), action) << "child " << child;
    }
    EXPECT_EQ(defaultActionOf(*client, CHILDID_SELF), L"");

    // The joke's own words, straight from the catalogue.
    const Jestomat::JokeEntry& joke = Jestomat::kJokes[state.joke];
    EXPECT_EQ(utf8(children[kSetupChild - 1].name), french ? joke.setupFr : joke.setupEn);
    if (state.punchline)
    {
        EXPECT_EQ(utf8(children[kCardLineChild - 1].name),
                  french ? joke.punchlineFr : joke.punchlineEn);
    }

    std::printf("The tree as a screen reader reads it (%s):\n", GetParam().name);
    printTree(*client, CHILDID_SELF, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, ReaderNames,
    ::testing::Values(
        FaceCase{"French_PunchlineHidden", {Jestomat::kLanguageFrench, 0, 12, false, 0}},
        FaceCase{"French_PunchlineShown_Auto60", {Jestomat::kLanguageFrench, 1, 12, true, 60}},
        FaceCase{"English_PunchlineHidden_Auto15", {Jestomat::kLanguageEnglish, 2, 30, false, 15}},
        FaceCase{"English_PunchlineShown", {Jestomat::kLanguageEnglish, 3, 50, true, 0}}),
    [](const ::testing::TestParamInfo<FaceCase>& info) { return std::string(info.param.name); });

// ---- Locations and hit testing ----

class ReaderGeometry : public ReaderTest, public ::testing::WithParamInterface<SIZE>
{
};

// What a hit test answers between two tabs, here: the tab list, which answers for itself there.
constexpr LONG kBetweenTabs = -2;

// Why an object that a hit test answered at `screen` is not the tab list answering for itself
// there; empty when it is.
std::string betweenTabsFault(IDispatch& answered, POINT screen)
{
    IAccessible* object = nullptr;
    if (answered.QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&object)) != S_OK)
        return "an object that is not accessible";
    AccessibleRef list(object);
    if (roleOf(*list, CHILDID_SELF) != ROLE_SYSTEM_PAGETABLIST)
        return "an object that is not the tab list";
    if (!holds(locationOf(*list, CHILDID_SELF), screen))
        return "the tab list, elsewhere";
    VARIANT inside;
    VariantInit(&inside);
    if (list->accHitTest(screen.x, screen.y, &inside) != S_OK || inside.vt != VT_I4 ||
        inside.lVal != CHILDID_SELF)
        return "the tab list, which answers something else there";
    return std::string();
}

TEST_P(ReaderGeometry, LocationsCoverThePaintAndHitTestingAgreesWithTheMouse)
{
    const SIZE size = GetParam();
    Steinberg::ViewRect rect(0, 0, size.cx, size.cy);
    ASSERT_EQ(view->onSize(&rect), Steinberg::kResultOk);
    restore(Shown{Jestomat::kLanguageEnglish, 0, 12, false, 0});
    PaintRecorder recorder(pluginModule());
    const std::vector<PaintedText> painted = recorder.paint(editor);
    AccessibleRef client = clientObject();
    ASSERT_TRUE(client);
    const std::vector<ReadChild> children = readChildren(*client);
    ASSERT_EQ(children.size(), static_cast<size_t>(kChildCount));
    const RECT onScreen = clientOnScreen(editor);
    ASSERT_EQ(onScreen.right - onScreen.left, size.cx);
    expectTreeMatchesPaint(children, painted, onScreen);

    // Every third pixel and a margin outside the window.
    std::vector<std::string> faults;
    size_t faultCount = 0;
    for (LONG y = -4; y < size.cy + 4; y += 3)
    {
        for (LONG x = -4; x < size.cx + 4; x += 3)
        {
            const POINT screen{onScreen.left + x, onScreen.top + y};
            VARIANT found;
            const HRESULT result = client->accHitTest(screen.x, screen.y, &found);
            const bool inside = x >= 0 && y >= 0 && x < size.cx && y < size.cy;
            std::string fault;
            if (!inside)
            {
                if (result != S_FALSE || found.vt != VT_EMPTY)
                    fault = "answered outside the window";
            }
            else if (result != S_OK || (found.vt != VT_I4 && found.vt != VT_DISPATCH))
            {
                fault = "no answer inside the window";
            }
            else
            {
                const Jestomat::ControlId control = Jestomat::hitTest(x, y, size.cx, size.cy);
                LONG child = found.vt == VT_I4 ? found.lVal : kBetweenTabs;
                if (found.vt == VT_DISPATCH)
                {
                    fault = betweenTabsFault(*found.pdispVal, screen);
                    VariantClear(&found);
                }
                for (Jestomat::ControlId c = 0; c < Jestomat::kControlCount && fault.empty(); ++c)
                {
                    if (holds(children[childOfControl(c) - 1].location, screen) != (control == c))
                        fault = "location of control " + std::to_string(c) +
                                " disagrees with the mouse";
                }
                if (control != Jestomat::kNoControl && child != childOfControl(control))
                    fault = "the mouse hits control " + std::to_string(control) +
                            ", the reader child " + std::to_string(child);
                for (LONG t = 1; t <= kChildCount && fault.empty(); ++t)
                {
                    // The first text holding the point is the one answered.
                    if (isTextChild(t) && control == Jestomat::kNoControl &&
                        holds(children[t - 1].location, screen))
                    {
                        if (child != t)
                            fault = "text child " + std::to_string(t) +
                                    " holds the point, answer " + std::to_string(child);
                        break;
                    }
                }
                if (fault.empty() && child >= 1 && isTextChild(child) &&
                    !holds(children[child - 1].location, screen))
                    fault = "answered text child " + std::to_string(child) + " is elsewhere";
            }
            if (!fault.empty() && ++faultCount <= 10)
                faults.push_back("(" + std::to_string(x) + ", " + std::to_string(y) +
                                 "): " + fault);
        }
    }
    EXPECT_EQ(faultCount, 0u) << "first: " << (faults.empty() ? "" : faults.front());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ReaderGeometry,
                         ::testing::Values(SIZE{880, 650}, SIZE{704, 520}, SIZE{1000, 738}),
                         [](const ::testing::TestParamInfo<SIZE>& info) {
                             return std::to_string(info.param.cx) + "x" +
                                    std::to_string(info.param.cy);
                         });

// ---- After the window has gone ----

// Every call a reader may make, each answering CO_E_OBJNOTCONNECTED once the window is gone.
void expectDisconnected(IAccessible& object)
{
    const VARIANT self = childVariant(CHILDID_SELF);
    const VARIANT button = childVariant(kDropJokeChild);
    BSTR text = nullptr;
    VARIANT answer;
    LONG number = 0, a = 0, b = 0, c = 0;
    IDispatch* dispatch = nullptr;
    const std::vector<std::pair<const char*, std::function<HRESULT()>>> calls = {
        {"get_accParent", [&] { return object.get_accParent(&dispatch); }},
        {"get_accChildCount", [&] { return object.get_accChildCount(&number); }},
        {"get_accChild", [&] { return object.get_accChild(button, &dispatch); }},
        {"get_accName", [&] { return object.get_accName(self, &text); }},
        {"get_accValue", [&] { return object.get_accValue(button, &text); }},
        {"get_accDescription", [&] { return object.get_accDescription(button, &text); }},
        {"get_accRole", [&] { return object.get_accRole(button, &answer); }},
        {"get_accState", [&] { return object.get_accState(button, &answer); }},
        {"get_accHelp", [&] { return object.get_accHelp(button, &text); }},
        {"get_accHelpTopic", [&] { return object.get_accHelpTopic(&text, button, &number); }},
        {"get_accKeyboardShortcut", [&] { return object.get_accKeyboardShortcut(button, &text); }},
        {"get_accFocus", [&] { return object.get_accFocus(&answer); }},
        {"get_accSelection", [&] { return object.get_accSelection(&answer); }},
        {"get_accDefaultAction", [&] { return object.get_accDefaultAction(button, &text); }},
        {"accSelect", [&] { return object.accSelect(SELFLAG_TAKEFOCUS, self); }},
        {"accLocation", [&] { return object.accLocation(&a, &b, &c, &number, button); }},
        {"accNavigate", [&] { return object.accNavigate(NAVDIR_FIRSTCHILD, self, &answer); }},
        {"accHitTest", [&] { return object.accHitTest(100, 100, &answer); }},
        {"accDoDefaultAction", [&] { return object.accDoDefaultAction(button); }},
        {"put_accName", [&] { return object.put_accName(button, nullptr); }},
    };
    for (const auto& call : calls)
    {
        EXPECT_EQ(call.second(), CO_E_OBJNOTCONNECTED) << call.first;
        EXPECT_EQ(text, nullptr) << call.first;
        EXPECT_EQ(dispatch, nullptr) << call.first;
    }
}

TEST_F(ReaderTest, AnObjectHeldAcrossRemovedAnswersNotConnectedAndGoesWithTheLastRelease)
{
    AccessibleRef held = clientObject();
    ASSERT_TRUE(held);
    ASSERT_EQ(nameOf(*held, CHILDID_SELF), L"Jestomat");

    ASSERT_EQ(view->removed(), Steinberg::kResultOk);
    TestHost::pumpMessages();
    expectDisconnected(*held);
    EXPECT_EQ(dirtyCount(), 0u) << "a press after the window went reached the host";
    // The window let go of its reference when it went: the reader's is the last.
    EXPECT_EQ(held->AddRef(), 2u);
    EXPECT_EQ(held->Release(), 1u);
}

TEST_F(ReaderTest, AWindowDestroyedWithItsHostWindowCutsItsObjectToo)
{
    AccessibleRef held = clientObject();
    ASSERT_TRUE(held);
    frame->destroy();
    TestHost::pumpMessages();
    expectDisconnected(*held);
    EXPECT_EQ(held->AddRef(), 2u);
    EXPECT_EQ(held->Release(), 1u);
}

} // namespace
