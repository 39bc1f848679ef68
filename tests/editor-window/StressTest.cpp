// Long runs of what hosts and users do, watching the process's GDI and USER objects: editors
// attached and removed a thousand times, and ten thousand paints.
#include "EditorFixture.h"
#include "GuiObjectCount.h"
#include "MessageLoop.h"
#include "WindowInput.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

using namespace Steinberg;
using namespace Jestomat;
using EditorFixture::EditorTest;

namespace
{

struct GuiObjects
{
    size_t gdi;
    size_t user;
};

GuiObjects countGuiObjects()
{
    TestHost::pumpMessages();
    return GuiObjects{TestHost::gdiObjectCount(), TestHost::userObjectCount()};
}

void report(const char* what, const GuiObjects& before, const GuiObjects& after, double seconds)
{
    std::printf("%s: GDI objects %zu -> %zu, USER objects %zu -> %zu, %.1f s\n", what, before.gdi,
                after.gdi, before.user, after.user, seconds);
}

std::string classOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    char utf8[128] = {};
    WideCharToMultiByte(CP_UTF8, 0, name, -1, utf8, sizeof(utf8), nullptr, nullptr);
    return utf8;
}

BOOL CALLBACK addChildClass(HWND window, LPARAM names)
{
    *reinterpret_cast<std::string*>(names) += classOf(window) + "(child) ";
    return TRUE;
}

BOOL CALLBACK addWindowClasses(HWND window, LPARAM names)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId())
    {
        *reinterpret_cast<std::string*>(names) += classOf(window) + " ";
        EnumChildWindows(window, addChildClass, names);
    }
    return TRUE;
}

// The classes of this process's windows, to tell what a USER count that moved is made of.
std::string processWindowClasses()
{
    std::string names;
    EnumWindows(addWindowClasses, reinterpret_cast<LPARAM>(&names));
    for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window;
         window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr))
        addWindowClasses(window, reinterpret_cast<LPARAM>(&names));
    return names;
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reports a run that began at `started` and fails it if either count grew; a USER count that
// moved is explained by the classes of the process's windows before and after.
void expectNoGrowth(const char* what, const GuiObjects& before, const std::string& windowsBefore,
                    std::chrono::steady_clock::time_point started)
{
    const double seconds = secondsSince(started);
    const GuiObjects after = countGuiObjects();
    report(what, before, after, seconds);
    EXPECT_EQ(after.gdi, before.gdi) << what;
    EXPECT_EQ(after.user, before.user) << what << "\nwindows before: " << windowsBefore
                                       << "\nwindows after: " << processWindowClasses();
}

// The measures must see a leak before their silence means anything.
TEST(GuiObjectCount, SeesDeliberatelyLeakedBrushesAndWindows)
{
    TestHost::EditorFrame frame;
    const GuiObjects before = countGuiObjects();

    std::vector<HBRUSH> brushes;
    for (int i = 0; i < 100; ++i)
        brushes.push_back(CreateSolidBrush(RGB(i, 0, 0)));
    std::vector<HWND> windows;
    for (int i = 0; i < 100; ++i)
        windows.push_back(CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, frame.handle(),
                                          nullptr, nullptr, nullptr));
    const GuiObjects leaking = countGuiObjects();
    EXPECT_EQ(leaking.gdi, before.gdi + 100);
    EXPECT_EQ(leaking.user, before.user + 100);

    for (HBRUSH brush : brushes)
        DeleteObject(brush);
    for (HWND window : windows)
        DestroyWindow(window);
    const GuiObjects after = countGuiObjects();
    EXPECT_EQ(after.gdi, before.gdi);
    EXPECT_EQ(after.user, before.user);
    report("measure check, 100 brushes and 100 windows made and freed", before, after, 0.0);
}

TEST_F(EditorTest, AThousandAttachAndRemoveCyclesLeaveNoObjectsBehind)
{
    // Warm-up: what the system makes once (cached cursors, fonts) is not a leak.
    for (int cycle = 0; cycle < 5; ++cycle)
    {
        view->removed();
        frame->attach(*view);
        TestHost::pumpMessages();
    }
    const GuiObjects before = countGuiObjects();
    const std::string windowsBefore = processWindowClasses();
    const auto started = std::chrono::steady_clock::now();
    for (int cycle = 0; cycle < 1000; ++cycle)
    {
        ASSERT_EQ(view->removed(), kResultOk);
        ASSERT_EQ(frame->attach(*view), kResultOk);
        // Each new window paints once.
        UpdateWindow(frame->findChild(EditorFixture::kEditorClassName));
        TestHost::pumpMessages();
    }
    expectNoGrowth("1000 attach/remove cycles", before, windowsBefore, started);
    EXPECT_EQ(frame->countChildren(EditorFixture::kEditorClassName), 1);
}

TEST_F(EditorTest, TenThousandPaintsLeaveNoObjectsBehind)
{
    // Every element drawn: auto-advance on (the progress bar), the punchline shown, and the
    // hover moving between controls.
    clickControl(kControlAuto);
    clickControl(kControlPunchline);
    for (int warm = 0; warm < 10; ++warm)
        RedrawWindow(editor, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const GuiObjects before = countGuiObjects();
    const std::string windowsBefore = processWindowClasses();
    const auto started = std::chrono::steady_clock::now();
    for (int paint = 0; paint < 10000; ++paint)
    {
        if (paint % 100 == 0)
        {
            const POINT over = EditorFixture::controlCentre((paint / 100) % kControlCount);
            SendMessageW(editor, WM_MOUSEMOVE, 0, MAKELPARAM(over.x, over.y));
        }
        RedrawWindow(editor, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        if (paint % 500 == 0)
            TestHost::pumpMessages();
    }
    expectNoGrowth("10000 paints", before, windowsBefore, started);
}

} // namespace
