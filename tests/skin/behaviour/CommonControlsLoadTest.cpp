// A program of its own: linking the engine must not load the common-controls library when the program
// starts, so a program that makes and activates a version 6 activation context after start-up gets
// version 6 for its controls and for the engine's first use of the library alike.
#include "tests/skin/behaviour/CommonControls6.h"
#include "tests/harness/MessagePump.h"
#include "ui/graphics/CommonControlsLibrary.h"
#include "ui/core/Text.h"
#include "veneer/veneer.h"

#include <gtest/gtest.h>

#include <string>

namespace veneer::testing {
namespace {

std::wstring FileOf(HMODULE module) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    return path;
}

// Whether `module` was loaded from the side-by-side assembly of version 6 (its folder names the assembly
// and its version), not the system folder's default.
bool IsVersion6Assembly(HMODULE module) {
    std::wstring path = FileOf(module);
    CharLowerW(path.data());
    return path.find(L"common-controls") != std::wstring::npos && path.find(L"_6.0.") != std::wstring::npos;
}

TEST(CommonControlsLoadTest, AProgramThatActivatesVersion6AfterStartUpGetsVersion6) {
    // Nothing of the program has run yet but the test runner: the library is not there.
    EXPECT_EQ(GetModuleHandleW(L"comctl32.dll"), nullptr) << "the common-controls library was loaded at start-up";
    EXPECT_EQ(CommonControls::LoadedLibrary(), nullptr);

    const CommonControls6Context version6;
    ASSERT_TRUE(version6.Active()) << "no activation context: " << GetLastError();
    // The engine's first use, as skinning a window with a common control brings it.
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    ASSERT_TRUE(CommonControls::InitCommonControlsEx(&classes));
    ASSERT_NE(CommonControls::LoadedLibrary(), nullptr);
    EXPECT_TRUE(IsVersion6Assembly(CommonControls::LoadedLibrary())) << Narrow(FileOf(CommonControls::LoadedLibrary()));
    // The program's own look-up under its context finds the same library.
    EXPECT_EQ(GetModuleHandleW(L"comctl32.dll"), CommonControls::LoadedLibrary());

    // A window with a control of the version-6 classes is skinned and works.
    ASSERT_TRUE(LoadSkinFile(L"Z:" VENEER_DAYLIGHT_PACKAGE));
    ASSERT_TRUE(SetSkinning(true));
    HWND window = CreateWindowExW(0, L"#32770", L"Version 6", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200,
                                  nullptr, nullptr, nullptr, nullptr);
    HWND list = CreateWindowExW(0, WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 10, 10, 200, 100, window,
                                nullptr, nullptr, nullptr);
    ASSERT_TRUE(window && list);
    SetForegroundWindow(window);
    EXPECT_TRUE(PumpUntil([&] { return IsWindowSkinned(window); }, 10000));
    SetSkinning(false);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindowSkinned(window); }, 10000));
    DestroyWindow(window);
}

} // namespace
} // namespace veneer::testing
