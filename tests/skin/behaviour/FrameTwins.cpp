/*
 * Gives the twin tests their shared ground: paired window classes, a way to wait for quiet, pixel
 * capture, and a fixture that switches skinning on and off around each test. The skin is loaded
 * once per suite, then SetUp installs a filter that tells twins apart by class name alone, so both
 * run the same procedure. A test creates its windows, hands them to Keep and calls SkinningOn,
 * which waits for the skin to attach. TearDown switches skinning off and settles before it clears
 * the filter and destroys what was kept.
 */
#include "tests/skin/behaviour/FrameTwins.h"

#include "tests/harness/MessagePump.h"
#include "tests/harness/TestManager.h"
#include "tests/skin/data/SkinFixtures.h"
#include "ui/core/Text.h"
#include "veneer/veneer.h"

namespace veneer::testing {

// Static because the filter set in SetUp captures nothing; it reads the flag on each call, so
// SkinDialogs works without setting the filter again.
bool FrameTwinTest::FSkinDialogs = false;

TwinClasses RegisterTwinClasses(const wchar_t* name, WNDPROC procedure) {
    TwinClasses names{std::wstring(L"Skinned") + name, std::wstring(L"Plain") + name};
    for (const std::wstring* className : {&names.Skinned, &names.Plain}) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        // A class this module has already registered is kept as it is, so a repeated name keeps
        // its first procedure.
        if (GetClassInfoExW(GetModuleHandleW(nullptr), className->c_str(), &windowClass)) continue;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = className->c_str();
        EXPECT_NE(RegisterClassExW(&windowClass), 0);
    }
    return names;
}

TwinClasses RegisterAnsiTwinClasses(const char* name, WNDPROC procedure) {
    const std::string skinned = std::string("Skinned") + name;
    const std::string plain = std::string("Plain") + name;
    for (const std::string* className : {&skinned, &plain}) {
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        if (GetClassInfoExA(GetModuleHandleW(nullptr), className->c_str(), &windowClass)) continue;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
        windowClass.lpszClassName = className->c_str();
        EXPECT_NE(RegisterClassExA(&windowClass), 0);
    }
    // Only the returned names are wide; registering through RegisterClassExA is what makes the
    // windows ANSI.
    return {Widen(skinned), Widen(plain)};
}

void Settle() {
    PumpUntil(SkinManagerIdle, 10000);
    // A timer message comes only once nothing else waits: two ticks in a row, and what the display sent
    // meanwhile (an exposure, the rest of a click) has been handled too.
    PumpWhileATimerTicks(2, 50);
}

std::vector<std::uint32_t> CaptureWindowArea(HWND window, const RECT& area) {
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    BITMAPINFO info{};
    // The negative height puts the top row first, and 32-bit rows need no padding: in an area 10
    // wide, pixel (3, 2) is element 23.
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC windowDc = GetWindowDC(window);
    HDC memory = CreateCompatibleDC(windowDc);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, windowDc, area.left, area.top, SRCCOPY);
    // GDI may batch the blit, so it is flushed before the bits are read directly.
    GdiFlush();
    const auto* first = static_cast<const std::uint32_t*>(bits);
    std::vector<std::uint32_t> pixels(first, first + static_cast<std::size_t>(width) * height);
    // The pixels are already copied, since deleting the bitmap frees its bits, and it must leave
    // the DC first.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, windowDc);
    return pixels;
}

void FrameTwinTest::SetUpTestSuite() {
    const SkinLoadResult loaded = LoadSkinFile(Widen(SkinPackagePath("daylight")));
    ASSERT_TRUE(loaded) << loaded.reason;
}

void FrameTwinTest::SetUp() {
    FSkinDialogs = false;
    SetWindowFilter([](std::wstring_view windowClass) {
        return windowClass.starts_with(L"Skinned") || (FSkinDialogs && windowClass == L"#32770");
    });
}

void FrameTwinTest::TearDown() {
    SetSkinning(false);
    Settle();
    SetWindowFilter({});
    // A test may have destroyed a window itself, or it went with its owner.
    for (HWND window : FWindows)
        if (IsWindow(window)) DestroyWindow(window);
}

void FrameTwinTest::SkinningOn(HWND skinned) {
    ASSERT_TRUE(SetSkinning(true));
    ASSERT_TRUE(PumpUntil([&] { return IsWindowSkinned(skinned); }, 10000));
    Settle(); // the skin's frame is applied after the attach
}

HWND FrameTwinTest::Keep(HWND window) {
    FWindows.push_back(window);
    return window;
}

} // namespace veneer::testing
