// Where a screen reader finds the keyboard focus: on the control that Enter presses, while the
// editor window has the focus. accFocus answers that control, its state says focused, and a focus
// event follows it as the window takes the focus and as clicks and readers move it; a reader's
// SELFLAG_TAKEFOCUS moves it to a control without pressing it.
#include "ScreenReader.h"

#include "MessageLoop.h"
#include "jokes/JokeCatalogue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace ScreenReader;
using namespace Jestomat;
using EditorFixture::Shown;

namespace
{

// Not focused at all: accFocus answers nothing.
constexpr LONG kNowhere = -1;

class ReaderFocus : public ListeningReaderTest
{
protected:
    void SetUp() override
    {
        ListeningReaderTest::SetUp();
        restore(Shown{kLanguageEnglish, kCategoryAll, 12, false, 0});
        // The host's own window has the focus to begin with.
        SetFocus(frame->handle());
        paintNow();
        recorder.take(editor);
    }

    // The children that the focus events since the last look named, in order; each must name,
    // through AccessibleObjectFromEvent, what the client names by that id.
    std::vector<LONG> focusEvents()
    {
        paintNow();
        std::vector<LONG> children;
        for (const WinEvent& event : recorder.take(editor))
        {
            if (event.event != EVENT_OBJECT_FOCUS)
                continue;
            children.push_back(event.child);
            IAccessible* source = nullptr;
            VARIANT child;
            VariantInit(&child);
            EXPECT_EQ(AccessibleObjectFromEvent(editor, OBJID_CLIENT, event.child, &source, &child),
                      S_OK);
            AccessibleRef object(source);
            if (object)
            {
                EXPECT_EQ(nameOf(*object, child.lVal), nameOf(*client, event.child));
            }
        }
        return children;
    }

    // What an object's accFocus answers: a child id, or kNowhere.
    LONG focusOf(IAccessible& object)
    {
        VARIANT focus;
        VariantInit(&focus);
        const HRESULT result = object.get_accFocus(&focus);
        if (result == S_FALSE)
        {
            EXPECT_EQ(focus.vt, VT_EMPTY);
            return kNowhere;
        }
        EXPECT_EQ(result, S_OK);
        EXPECT_EQ(focus.vt, VT_I4) << "the focus is on a simple element";
        return focus.vt == VT_I4 ? focus.lVal : kNowhere;
    }

    // The children whose state says that they have the focus.
    std::vector<LONG> statedFocused()
    {
        std::vector<LONG> focused;
        for (LONG child = 1; child <= kChildCount; ++child)
        {
            if (stateOf(*client, child) & STATE_SYSTEM_FOCUSED)
                focused.push_back(child);
        }
        return focused;
    }

    // Where the focus is, as a reader asks: accFocus of the client, and the only child that says
    // it is focused (none for the client itself).
    void expectFocusOn(LONG child)
    {
        EXPECT_EQ(focusOf(*client), child);
        const std::vector<LONG> stated = statedFocused();
        if (child > 0)
            EXPECT_EQ(stated, std::vector<LONG>{child});
        else
            EXPECT_TRUE(stated.empty()) << "child " << stated.front() << " says it is focused";
    }

    AccessibleRef tabList()
    {
        for (ListedChild& listed : listChildren(*client))
        {
            if (listed.object)
                return std::move(listed.object);
        }
        return AccessibleRef();
    }
};

TEST_F(ReaderFocus, FollowsTheControlThatEnterPressesWhileTheWindowHasTheKeyboardFocus)
{
    // Without the keyboard focus: nowhere, and a reader's press moves Enter's target silently.
    expectFocusOn(kNowhere);
    ASSERT_EQ(client->accDoDefaultAction(childVariant(kCopyChild)), S_OK);
    EXPECT_TRUE(focusEvents().empty());
    EXPECT_FALSE(stateOf(*client, kCopyChild) & STATE_SYSTEM_FOCUSED);

    // The window takes it: the system announces the client, the editor the control.
    SetFocus(editor);
    EXPECT_EQ(focusEvents(), (std::vector<LONG>{CHILDID_SELF, kCopyChild}));
    expectFocusOn(kCopyChild);

    struct Move
    {
        const char* name;
        std::function<void()> act;
        LONG focus;
        bool announced;
    };
    const Move moves[] = {
        {"click on AUTO", [&] { clickControl(kControlAuto); }, kAutoChild, true},
        {"reader presses the language button",
         [&] { EXPECT_EQ(client->accDoDefaultAction(childVariant(kLanguageChild)), S_OK); },
         kLanguageChild, true},
        {"click on the language button again", [&] { clickControl(kControlLanguage); },
         kLanguageChild, false},
        {"click on a tab", [&] { clickControl(kControlCategoryMusicians); }, kTabMusiciansChild,
         true},
        {"click between the controls", [&] { clickAt(EditorFixture::kOffControls); }, CHILDID_SELF,
         true},
        {"reader presses DROP A JOKE",
         [&] { EXPECT_EQ(client->accDoDefaultAction(childVariant(kDropJokeChild)), S_OK); },
         kDropJokeChild, true},
    };
    for (const Move& move : moves)
    {
        SCOPED_TRACE(move.name);
        move.act();
        EXPECT_EQ(focusEvents(),
                  move.announced ? std::vector<LONG>{move.focus} : std::vector<LONG>{});
        expectFocusOn(move.focus);
        EXPECT_EQ(GetFocus(), editor);
        if (move.focus == kTabMusiciansChild)
        {
            // The tab list holds it too.
            AccessibleRef list = tabList();
            ASSERT_TRUE(list);
            EXPECT_EQ(focusOf(*list), kTabMusiciansChild);
        }
    }
    AccessibleRef list = tabList();
    ASSERT_TRUE(list);
    EXPECT_EQ(focusOf(*list), kNowhere) << "the focus is not in the tab list";

    // The focus leaves the window: nowhere again, and nothing to announce for the editor.
    SetFocus(frame->handle());
    EXPECT_TRUE(focusEvents().empty());
    expectFocusOn(kNowhere);
}

TEST_F(ReaderFocus, TakeFocusMakesAControlEntersTargetWithoutPressingIt)
{
    const Shown before = shown();
    ASSERT_EQ(client->accSelect(SELFLAG_TAKEFOCUS, childVariant(kAutoChild)), S_OK);
    EXPECT_EQ(GetFocus(), editor) << "the window takes the keyboard focus";
    EXPECT_EQ(focusEvents(), (std::vector<LONG>{CHILDID_SELF, kAutoChild}));
    expectFocusOn(kAutoChild);
    EXPECT_EQ(dirtyCount(), 0u) << "nothing was pressed";
    EXPECT_EQ(shown().seconds, before.seconds);

    // Enter presses it.
    pressEnter();
    EXPECT_EQ(shown().seconds, 15);
    EXPECT_EQ(dirtyCount(), 1u);
    recorder.take(editor);

    // With the window focused already, only the move is announced; a tab takes it too.
    ASSERT_EQ(client->accSelect(SELFLAG_TAKEFOCUS, childVariant(kTabMusiciansChild)), S_OK);
    EXPECT_EQ(focusEvents(), std::vector<LONG>{kTabMusiciansChild});
    expectFocusOn(kTabMusiciansChild);
    EXPECT_EQ(shown().category, before.category) << "the tab was not selected";
    EXPECT_EQ(dirtyCount(), 1u);

    // What takes no focus, and what the editor does not offer.
    for (LONG text : {kHeaderLabelChild, kSetupChild, kCardLineChild})
        EXPECT_EQ(client->accSelect(SELFLAG_TAKEFOCUS, childVariant(text)), DISP_E_MEMBERNOTFOUND)
            << "child " << text;
    AccessibleRef list = tabList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->accSelect(SELFLAG_TAKEFOCUS, childVariant(CHILDID_SELF)),
              DISP_E_MEMBERNOTFOUND);
    for (LONG flags : {SELFLAG_ADDSELECTION, SELFLAG_REMOVESELECTION, SELFLAG_EXTENDSELECTION,
                       SELFLAG_TAKEFOCUS | SELFLAG_ADDSELECTION})
        EXPECT_EQ(client->accSelect(flags, childVariant(kTabAllChild)), DISP_E_MEMBERNOTFOUND)
            << "flags " << flags;
    EXPECT_TRUE(focusEvents().empty());
    expectFocusOn(kTabMusiciansChild);
    EXPECT_EQ(dirtyCount(), 1u);
}

} // namespace
