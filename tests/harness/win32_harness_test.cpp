// The platform behaviour the skin engine is built on, checked under the real Win32 of this run.
#include "tests/harness/MessagePump.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Three different channel values, so a pixel with red and blue exchanged would not pass for the
// marker.
constexpr COLORREF kMarker = RGB(0x12, 0x34, 0x56);
constexpr int kExtraBorder = 7;

// A window class whose procedure widens the frame and paints a marker pixel into it.
LRESULT CALLBACK FramedProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_NCCALCSIZE:
        // With wParam set, rgrc[0] comes in as the proposed window rectangle and goes out as the
        // client rectangle. Otherwise lParam is a plain RECT, which is left to DefWindowProcW.
        if (wParam) {
            auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam);
            // Negative amounts shrink the rectangle on all four sides: 200 by 150 becomes 186 by
            // 136. As DefWindowProcW is not asked, the standard caption and borders take no room.
            InflateRect(&params->rgrc[0], -kExtraBorder, -kExtraBorder);
            return 0;
        }
        break;
    case WM_NCPAINT: {
        // A window DC has its origin at the window's corner, not the client area's, so the square
        // at (0, 0) falls in the frame.
        HDC dc = GetWindowDC(hwnd);
        RECT r{0, 0, kExtraBorder, kExtraBorder};
        HBRUSH brush = CreateSolidBrush(kMarker);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
        ReleaseDC(hwnd, dc);
        return 0;
    }
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Registers the class on the first call and only returns the name afterwards, since a second
// registration of the same name would fail. A failed one is tried again at the next call.
const wchar_t* RegisterFramedClass() {
    static const wchar_t* name = L"VeneerHarnessFramed";
    static bool registered = false;
    if (!registered) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = FramedProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.lpszClassName = name;
        registered = RegisterClassW(&wc) != 0;
    }
    return name;
}

// The tests count on this 200 by 150 size. Without WS_VISIBLE in the style the window starts
// hidden, and a test shows it when it needs to.
HWND CreateTopLevel(const wchar_t* cls, DWORD style = WS_OVERLAPPEDWINDOW) {
    return CreateWindowExW(0, cls, L"harness", style, 40, 40, 200, 150, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

struct CbtLog {
    std::vector<int> codes;
    HWND watched = nullptr;
    std::vector<HWND> created;
} g_cbt;
HHOOK g_hook = nullptr;

LRESULT CALLBACK CbtProc(int code, WPARAM wParam, LPARAM lParam) {
    // This arrives while CreateWindowExW is still running, before the test has the handle to put
    // in `watched`. So every creation is logged and the test looks for its window afterwards.
    if (code == HCBT_CREATEWND)
        g_cbt.created.push_back(reinterpret_cast<HWND>(wParam));
    if (code == HCBT_ACTIVATE && reinterpret_cast<HWND>(wParam) == g_cbt.watched)
        g_cbt.codes.push_back(code);
    // A nonzero answer to these codes would forbid the creation or the activation, so the next
    // hook's answer is passed on.
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

int g_subclassCalls = 0;
WNDPROC g_previous = nullptr;
LRESULT CALLBACK CountingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    ++g_subclassCalls;
    // The previous procedure may be a handle rather than an address, which CallWindowProcW
    // resolves and a direct call would not.
    return CallWindowProcW(g_previous, hwnd, msg, wParam, lParam);
}

} // namespace

TEST(Win32Harness, TopLevelWindowIsCreatedAndShown) {
    HWND hwnd = CreateTopLevel(RegisterFramedClass());
    ASSERT_NE(hwnd, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    veneer::testing::PumpQueued();
    EXPECT_TRUE(IsWindowVisible(hwnd));
    RECT r;
    GetWindowRect(hwnd, &r);
    // The wider frame is taken from the inside of the window; the outer width stays as created.
    EXPECT_EQ(r.right - r.left, 200);
    DestroyWindow(hwnd);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST(Win32Harness, CbtThreadHookSeesCreationAndActivation) {
    g_cbt = {};
    // No module is needed for a hook on a thread of this process whose procedure is in the program
    // itself.
    g_hook = SetWindowsHookExW(WH_CBT, CbtProc, nullptr, GetCurrentThreadId());
    ASSERT_NE(g_hook, nullptr);
    HWND hwnd = CreateTopLevel(RegisterFramedClass());
    ASSERT_NE(hwnd, nullptr);
    // Has to be set before ShowWindow, which can already activate the window; an activation before
    // this line would not be logged.
    g_cbt.watched = hwnd;
    ShowWindow(hwnd, SW_SHOW);
    SetActiveWindow(hwnd);
    veneer::testing::PumpQueued();
    EXPECT_TRUE(UnhookWindowsHookEx(g_hook));
    EXPECT_NE(std::find(g_cbt.created.begin(), g_cbt.created.end(), hwnd), g_cbt.created.end());
    EXPECT_FALSE(g_cbt.codes.empty()) << "no HCBT_ACTIVATE for the shown window";
    DestroyWindow(hwnd);
}

TEST(Win32Harness, SubclassThroughWndProcAndRestore) {
    HWND hwnd = CreateTopLevel(RegisterFramedClass());
    ASSERT_NE(hwnd, nullptr);
    g_subclassCalls = 0;
    g_previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingProc)));
    // Class and call are both the Unicode kind, so the plain address comes back and can be
    // compared.
    ASSERT_EQ(g_previous, &FramedProc);
    // WM_NULL asks for nothing, and sending within one thread calls the procedure directly, so the
    // count rises by exactly one.
    SendMessageW(hwnd, WM_NULL, 0, 0);
    EXPECT_EQ(g_subclassCalls, 1);
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_previous));
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&FramedProc));
    SendMessageW(hwnd, WM_NULL, 0, 0);
    // Still 1: the second WM_NULL no longer passed through CountingProc.
    EXPECT_EQ(g_subclassCalls, 1);
    DestroyWindow(hwnd);
}

TEST(Win32Harness, NcCalcSizeOverrideChangesClientRect) {
    HWND hwnd = CreateTopLevel(RegisterFramedClass(), WS_POPUP);
    ASSERT_NE(hwnd, nullptr);
    // The first size computation happened during creation; force a fresh one.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    RECT client;
    GetClientRect(hwnd, &client);
    // A client rectangle starts at (0, 0), so right and bottom are its width and height: 186 and
    // 136.
    EXPECT_EQ(client.right, 200 - 2 * kExtraBorder);
    EXPECT_EQ(client.bottom, 150 - 2 * kExtraBorder);
    DestroyWindow(hwnd);
}

TEST(Win32Harness, NonClientPixelReadsBackThroughWindowDC) {
    HWND hwnd = CreateTopLevel(RegisterFramedClass(), WS_POPUP);
    ASSERT_NE(hwnd, nullptr);
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    veneer::testing::PumpQueued();
    // A wParam of 1 stands for the whole window. Being sent, it has FramedProc paint the marker
    // before the pixel is read.
    SendMessageW(hwnd, WM_NCPAINT, 1, 0);
    HDC dc = GetWindowDC(hwnd);
    // (2, 2) lies inside the marker square, which covers 0 to 6 both ways.
    COLORREF pixel = GetPixel(dc, 2, 2);
    ReleaseDC(hwnd, dc);
    EXPECT_EQ(pixel, kMarker);
    DestroyWindow(hwnd);
}
