// The test environment itself: Wine gives real windows on the X display, and "Segoe UI"
// resolves to an installed font so that text metrics are realistic.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

LRESULT CALLBACK paintRedProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT)
    {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        FillRect(dc, &ps.rcPaint, red);
        DeleteObject(red);
        EndPaint(window, &ps);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

TEST(Display, ShowsAPaintedTopLevelWindow)
{
    ASSERT_GT(GetSystemMetrics(SM_CXSCREEN), 0) << "no display";

    WNDCLASSW wc{};
    wc.lpfnWndProc = paintRedProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"JestomatDisplayTest";
    ASSERT_NE(RegisterClassW(&wc), 0);

    HWND window = CreateWindowExW(0, wc.lpszClassName, L"Display test", WS_POPUP | WS_VISIBLE, 10,
                                  10, 200, 120, nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    UpdateWindow(window);
    EXPECT_TRUE(IsWindowVisible(window));

    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 120);

    // What the window painted reaches the screen: read it back from the window's DC.
    HDC dc = GetDC(window);
    COLORREF pixel = GetPixel(dc, 100, 60);
    ReleaseDC(window, dc);
    EXPECT_EQ(pixel, RGB(255, 0, 0));

    DestroyWindow(window);
    UnregisterClassW(wc.lpszClassName, wc.hInstance);
}

std::wstring familyOfFont(const wchar_t* face)
{
    LOGFONTW lf{};
    lf.lfHeight = -27;
    lf.lfWeight = FW_BOLD;
    lstrcpynW(lf.lfFaceName, face, LF_FACESIZE);
    HFONT font = CreateFontIndirectW(&lf);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);

    std::wstring family;
    const UINT size = GetOutlineTextMetricsW(dc, 0, nullptr);
    if (size > 0)
    {
        std::vector<BYTE> buffer(size);
        auto* metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(buffer.data());
        if (GetOutlineTextMetricsW(dc, size, metrics))
            family = reinterpret_cast<const wchar_t*>(
                buffer.data() + reinterpret_cast<UINT_PTR>(metrics->otmpFamilyName));
    }
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(font);
    return family;
}

TEST(Fonts, SegoeUiResolvesToNotoSans)
{
    // The face actually used, not the name asked for (GetTextFaceW would echo the request).
    EXPECT_EQ(familyOfFont(L"Segoe UI"), L"Noto Sans");
}

} // namespace
