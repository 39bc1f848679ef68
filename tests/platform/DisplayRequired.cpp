// Linked into every test program that shows windows (label gui). Without a display, Wine creates
// no window, and each test would fail on its own at its first window; this checks once, before
// any test runs, and stops the program with one line that says why.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{

bool canCreateAWindow()
{
    // A hidden top-level window of a system class: what every window test begins with.
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!window)
        return false;
    DestroyWindow(window);
    return true;
}

// The variable's value, or empty when it is not set.
std::string displayVariable()
{
    char value[256];
    const DWORD length = GetEnvironmentVariableA("DISPLAY", value, sizeof value);
    return length < sizeof value ? std::string(value, length) : std::string();
}

class DisplayRequired : public testing::Environment
{
public:
    void SetUp() override
    {
        if (canCreateAWindow())
            return;
        const std::string display = displayVariable();
        if (display.empty())
            std::fprintf(stderr, "No X display (DISPLAY is not set): these tests show windows; run "
                                 "them inside one, as scripts/test.sh does with xvfb-run (see "
                                 "CONTRIBUTING.md).\n");
        else
            std::fprintf(stderr,
                         "No window can be created on DISPLAY=%s: is its X server up, or did the "
                         "Wine prefix's server start without a display and still run (wineserver "
                         "-w waits for it)? See CONTRIBUTING.md.\n",
                         display.c_str());
        std::fflush(stderr);
        std::exit(1);
    }
};

// Before main: gtest_main runs the environments it holds when the tests start.
testing::Environment* const registered = testing::AddGlobalTestEnvironment(new DisplayRequired);

} // namespace
