// The public API on the windows of a plain Win32 program: an application window with a menu and a
// button, a dialog box from a template and a message box are skinned when switched on, given back
// pixel for pixel when switched off, and a refused skin changes nothing.
#include "PlainWin32Ids.h"
#include "tests/skin/data/SkinFixtures.h"
#include "tests/harness/MessagePump.h"
#include "tests/harness/TestManager.h"
#include "ui/core/Text.h"
#include "veneer/veneer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace veneer {
namespace {

using testing::PumpUntil;

// What a window shows: its whole window area read back from its window DC, 32 bits per pixel.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
    bool operator==(const Picture&) const = default;

    // The pixels inside `area` (window coordinates), row by row.
    std::vector<std::uint32_t> Area(const RECT& area) const {
        std::vector<std::uint32_t> pixels;
        for (int y = std::max(0L, area.top); y < std::min<LONG>(Height, area.bottom); ++y)
            for (int x = std::max(0L, area.left); x < std::min<LONG>(Width, area.right); ++x)
                pixels.push_back(Pixels[static_cast<std::size_t>(y) * Width + x]);
        return pixels;
    }
};

Picture Capture(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    Picture picture{bounds.right - bounds.left, bounds.bottom - bounds.top, {}};
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), picture.Width, -picture.Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC windowDc = GetWindowDC(window);
    HDC memory = CreateCompatibleDC(windowDc);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.Width, picture.Height, windowDc, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    picture.Pixels.assign(first, first + static_cast<std::size_t>(picture.Width) * picture.Height);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, windowDc);
    return picture;
}

// Where `child` lies in its top-level window's picture.
RECT AreaOf(HWND child) {
    RECT window{}, area{};
    GetWindowRect(GetAncestor(child, GA_ROOT), &window);
    GetWindowRect(child, &area);
    OffsetRect(&area, -window.left, -window.top);
    return area;
}

// The title bar as the system draws it: the strip above the client area, inside the border.
RECT TitleArea(HWND window) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    const int border = client.x - bounds.left;
    return {border, border, (bounds.right - bounds.left) - border, GetSystemMetrics(SM_CYCAPTION)};
}

// Lets every pending skin request and the paints it causes run.
void Settle() {
    EXPECT_TRUE(PumpUntil(&testing::SkinManagerIdle));
}

// What a window is before, while and after being skinned.
struct WindowState {
    Picture Shown;
    LONG_PTR Style;
    LONG_PTR Procedure;
    RECT Bounds;
    RECT Client;
};

WindowState StateOf(HWND window) {
    WindowState state{Capture(window),
                      GetWindowLongPtrW(window, GWL_STYLE),
                      GetWindowLongPtrW(window, GWLP_WNDPROC),
                      {},
                      {}};
    GetWindowRect(window, &state.Bounds);
    GetClientRect(window, &state.Client);
    return state;
}

// Switches skinning on and off around `window`, which holds `button`: skinned frame and button while
// on, every pixel, style, procedure and rectangle as before once off.
void ExpectSkinnedThenGivenBack(HWND window, HWND button) {
    Settle();
    const WindowState before = StateOf(window);
    const RECT title = TitleArea(window);
    const std::vector<std::uint32_t> buttonBefore = before.Shown.Area(AreaOf(button));

    ASSERT_TRUE(SetSkinning(true));
    ASSERT_TRUE(PumpUntil([&] { return IsWindowSkinned(window); }, 10000));
    Settle();
    const Picture skinned = Capture(window);
    EXPECT_NE(skinned.Area(title), before.Shown.Area(title)) << "the title bar is the skin's";
    EXPECT_NE(skinned.Area(AreaOf(button)), buttonBefore) << "the button is the skin's";

    SetSkinning(false);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowSkinned(window); }, 10000));
    Settle();
    const WindowState after = StateOf(window);
    EXPECT_EQ(after.Style, before.Style);
    EXPECT_EQ(after.Procedure, before.Procedure);
    EXPECT_TRUE(EqualRect(&after.Bounds, &before.Bounds));
    EXPECT_TRUE(EqualRect(&after.Client, &before.Client));
    EXPECT_TRUE(after.Shown == before.Shown) << "every pixel given back";
}

constexpr wchar_t MainClass[] = L"VeneerPlainTestWindow";
constexpr wchar_t MessageTitle[] = L"Plain skinning message";

HWND CreateMainWindow(const wchar_t* title, int left = 40) {
    static const ATOM registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = MainClass;
        return RegisterClassExW(&windowClass);
    }();
    EXPECT_NE(registered, 0);
    HWND window = CreateWindowExW(0, MainClass, title, WS_OVERLAPPEDWINDOW, left, 40, 320, 240, nullptr,
                                  LoadMenuW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDM_MAIN)),
                                  GetModuleHandleW(nullptr), nullptr);
    CreateWindowExW(0, L"BUTTON", L"Push", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 20, 20, 100, 30, window,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_OPEN_DIALOG)), GetModuleHandleW(nullptr),
                    nullptr);
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return window;
}

INT_PTR CALLBACK QuietDialog(HWND dialog, UINT message, WPARAM, LPARAM) {
    // No focus on the edit field: a blinking caret would make two pictures of the same dialog differ.
    if (message == WM_INITDIALOG) {
        SetFocus(GetDlgItem(dialog, IDCANCEL));
        return FALSE;
    }
    return FALSE;
}

class PlainSkinning : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const SkinLoadResult loaded = LoadSkinFile(Widen(testing::SkinPackagePath("daylight")));
        ASSERT_TRUE(loaded) << loaded.reason;
    }
    void TearDown() override {
        SetWindowFilter({});
        SetSkinning(false);
        Settle();
        for (HWND window : FWindows)
            DestroyWindow(window);
    }
    HWND Keep(HWND window) {
        FWindows.push_back(window);
        return window;
    }

private:
    std::vector<HWND> FWindows;
};

TEST_F(PlainSkinning, ApplicationWindowWithMenuIsSkinnedAndGivenBack) {
    HWND window = Keep(CreateMainWindow(L"Plain main window"));
    ExpectSkinnedThenGivenBack(window, GetDlgItem(window, IDC_OPEN_DIALOG));
}

TEST_F(PlainSkinning, DialogFromTemplateIsSkinnedAndGivenBack) {
    HWND dialog = Keep(CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_SETTINGS), nullptr,
                                          QuietDialog, 0));
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    ExpectSkinnedThenGivenBack(dialog, GetDlgItem(dialog, IDOK));
}

// The message box is modal: the checks run inside its loop, from a timer, and then close it.
bool messageBoxChecked;

void CALLBACK CheckMessageBox(HWND, UINT, UINT_PTR id, DWORD) {
    HWND box = FindWindowW(L"#32770", MessageTitle);
    if (!box) return;
    KillTimer(nullptr, id);
    ExpectSkinnedThenGivenBack(box, GetDlgItem(box, IDOK));
    messageBoxChecked = true;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(PlainSkinning, MessageBoxIsSkinnedAndGivenBack) {
    messageBoxChecked = false;
    SetTimer(nullptr, 0, 50, CheckMessageBox);
    MessageBoxW(nullptr, L"Skinned, then given back.", MessageTitle, MB_OKCANCEL);
    EXPECT_TRUE(messageBoxChecked);
}

TEST_F(PlainSkinning, WindowShownWhileOnIsSkinnedWhenActivated) {
    ASSERT_TRUE(SetSkinning(true));
    Settle();
    HWND window = Keep(CreateMainWindow(L"Shown while on"));
    EXPECT_TRUE(PumpUntil([&] { return IsWindowSkinned(window); }, 10000));
}

TEST_F(PlainSkinning, FilterDecidesByWindowClass) {
    std::vector<std::wstring> asked;
    SetWindowFilter([&](std::wstring_view windowClass) {
        asked.emplace_back(windowClass);
        return windowClass != L"#32770";
    });
    HWND window = Keep(CreateMainWindow(L"Filtered main window"));
    HWND dialog = Keep(CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_SETTINGS), nullptr,
                                          QuietDialog, 0));
    ShowWindow(dialog, SW_SHOW);
    ASSERT_TRUE(SetSkinning(true));
    ASSERT_TRUE(PumpUntil([&] { return IsWindowSkinned(window); }, 10000));
    Settle();
    EXPECT_FALSE(IsWindowSkinned(dialog));
    EXPECT_NE(std::find(asked.begin(), asked.end(), MainClass), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), L"#32770"), asked.end());
}

// Refusals, tried while a skin is in use: the reason comes back and the windows stay as they are.
TEST_F(PlainSkinning, RefusedSkinReportsWhyAndChangesNothing) {
    const testing::Bytes package = testing::ReadFileBytes(testing::SkinPackagePath("graphite"));
    ASSERT_GT(package.size(), 64u);
    // A length header beyond what the stream can hold. (A package cut short is not among these: the
    // decoder reads zeros past the end of its input, so it unpacks to a skin with damaged pictures.)
    testing::Bytes oversized = package;
    oversized[0] = oversized[1] = oversized[2] = 0xFF;
    oversized[3] = 0x7F;
    const testing::Bytes older = testing::OlderPackage();
    const testing::Bytes tooShort{1, 2};
    struct Row {
        const char* what;
        std::function<SkinLoadResult()> load;
        const char* reasonHas;
    };
    const Row rows[] = {
        {"no bytes", [] { return LoadSkinMemory(nullptr, 0); }, "too short"},
        {"shorter than its length header", [&] { return LoadSkinMemory(tooShort.data(), tooShort.size()); },
         "too short"},
        {"older format (no message box)", [&] { return LoadSkinMemory(older.data(), older.size()); },
         "magic"},
        {"length beyond the stream", [&] { return LoadSkinMemory(oversized.data(), oversized.size()); },
         "Unpacked length"},
        {"missing file", [] { return LoadSkinFile(L"Z:\\no\\such\\skin.skn"); }, "skin.skn"},
    };

    HWND window = Keep(CreateMainWindow(L"Refusals"));
    ASSERT_TRUE(SetSkinning(true));
    ASSERT_TRUE(PumpUntil([&] { return IsWindowSkinned(window); }, 10000));
    Settle();
    const Picture skinned = Capture(window);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const SkinLoadResult result = row.load();
        EXPECT_FALSE(result.loaded);
        EXPECT_NE(result.reason.find(row.reasonHas), std::string::npos) << result.reason;
        Settle();
        EXPECT_TRUE(IsWindowSkinned(window));
        EXPECT_TRUE(SkinningOn());
        EXPECT_TRUE(Capture(window) == skinned) << "the skin in use stays";
    }
    // The skin in use is still there to switch on again.
    SetSkinning(false);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowSkinned(window); }, 10000));
    EXPECT_TRUE(SetSkinning(true));
    EXPECT_TRUE(PumpUntil([&] { return IsWindowSkinned(window); }, 10000));
}

// A new skin while on re-skins the windows that are already skinned.
TEST_F(PlainSkinning, LoadingAnotherSkinWhileOnReskins) {
    HWND window = Keep(CreateMainWindow(L"Reskinned"));
    ASSERT_TRUE(SetSkinning(true));
    ASSERT_TRUE(PumpUntil([&] { return IsWindowSkinned(window); }, 10000));
    Settle();
    const Picture daylight = Capture(window);
    ASSERT_TRUE(LoadSkinFile(Widen(testing::SkinPackagePath("graphite"))));
    EXPECT_TRUE(PumpUntil([&] { return !(Capture(window) == daylight); }, 10000));
    EXPECT_TRUE(IsWindowSkinned(window));
    ASSERT_TRUE(LoadSkinFile(Widen(testing::SkinPackagePath("daylight"))));
    Settle();
}

} // namespace
} // namespace veneer
