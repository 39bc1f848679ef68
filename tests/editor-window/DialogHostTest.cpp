// The editor inside a host window that is a dialog, whose message loop hands every message to
// IsDialogMessage first, as dialog-based plug-in windows do. Expected: Enter reaches the editor
// and deals a joke, and the dialog does not take it for its default button; the other keys stay
// the dialog's, as before.
#include "EditorFixture.h"
#include "MessageLoop.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Steinberg;
using EditorFixture::EditorTest;

namespace
{

// The WM_COMMAND ids a dialog received.
using Commands = std::vector<WORD>;

INT_PTR CALLBACK recordCommands(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
    {
        SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
        return FALSE;
    }
    if (message == WM_COMMAND)
    {
        if (auto* commands = reinterpret_cast<Commands*>(GetWindowLongPtrW(dialog, GWLP_USERDATA)))
            commands->push_back(LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

// A borderless modeless dialog without controls of its own, not activated when shown (see
// EditorFrame for why).
HWND createDialog(Commands& commands)
{
    // DLGTEMPLATE (style, extended style, item count, x, y, cx, cy), then no menu, the dialog
    // class and no title; word by word, as the template must be DWORD aligned.
    constexpr DWORD kStyle = WS_POPUP | WS_CLIPCHILDREN;
    alignas(4) const WORD dialogTemplate[] = {
        LOWORD(kStyle), HIWORD(kStyle), 0, 0, 0, 0, 0, 0, 200, 150, 0, 0, 0};
    HWND dialog = CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(dialogTemplate), nullptr,
        &recordCommands, reinterpret_cast<LPARAM>(&commands));
    if (!dialog)
        return nullptr;
    SetWindowPos(dialog, nullptr, 40, 30, 880, 650, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(dialog, SW_SHOWNOACTIVATE);
    return dialog;
}

class DialogHost : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        dialog = createDialog(commands);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(view->attached(dialog, kPlatformTypeHWND), kResultOk);
        editor = FindWindowExW(dialog, nullptr, EditorFixture::kEditorClassName, nullptr);
        ASSERT_NE(editor, nullptr);
        SetFocus(editor);
        TestHost::pumpMessages();
    }
    void TearDown() override
    {
        if (view)
            view->removed();
        if (dialog)
            DestroyWindow(dialog);
        EditorTest::TearDown();
    }

    // A key press as the keyboard delivers it, through the dialog's message loop.
    void pressInDialog(WPARAM key)
    {
        PostMessageW(editor, WM_KEYDOWN, key, 1);
        PostMessageW(editor, WM_KEYUP, key, LPARAM(0xC0000001));
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        {
            if (IsDialogMessageW(dialog, &message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    HWND dialog = nullptr;
    Commands commands;
};

TEST_F(DialogHost, EnterDealsAJokeAndOtherKeysStayTheDialogs)
{
    ASSERT_EQ(GetFocus(), editor);
    struct Case
    {
        const char* name;
        WPARAM key;
        bool deals;
        Commands command; // what the dialog hears
    };
    const Case cases[] = {
        {"Enter", VK_RETURN, true, {}},
        {"Escape", VK_ESCAPE, false, {IDCANCEL}},
        {"a letter", 'A', false, {}},
        {"Enter again", VK_RETURN, true, {}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const int32_t before = shown().joke;
        const size_t dirtyBefore = dirtyCount();
        commands.clear();
        pressInDialog(test.key);
        EXPECT_EQ(shown().joke != before, test.deals);
        EXPECT_EQ(dirtyCount() - dirtyBefore, test.deals ? 1u : 0u);
        EXPECT_EQ(commands, test.command);
    }
}

} // namespace
