// The notice about a package of an older format, as a program that has not replaced the handler shows
// it: a modal message box owned by the active window, with the notice text. A thread timer reads the
// box from inside its modal loop and closes it.
#include "skin/data/SkinData.h"
#include "skin/package/SkinArchive.h"

#include "tests/skin/data/SkinFixtures.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace veneer {
namespace {

// What the timer found; one box at a time.
struct TSeenBox {
    bool Found = false;
    HWND Owner = nullptr;
    std::wstring Text;
};
TSeenBox Seen;

BOOL CALLBACK CloseMessageBox(HWND window, LPARAM) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring(className) != L"#32770" || !IsWindowVisible(window)) return TRUE;
    Seen.Found = true;
    Seen.Owner = GetWindow(window, GW_OWNER);
    wchar_t text[256] = {};
    GetDlgItemTextW(window, 0xFFFF, text, 256); // the message box's text control
    Seen.Text = text;
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
}

void CALLBACK LookForMessageBox(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), CloseMessageBox, 0);
}

TEST(SkinNoticeBox, AnOlderPackageIsRefusedInAModalBoxOwnedByTheActiveWindow) {
    const HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 200,
                                       100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    SetActiveWindow(owner);
    ASSERT_EQ(GetActiveWindow(), owner);

    TSkinData data(nullptr); // no notice handler replaced: the program's own is in force
    const testing::Bytes package = testing::OlderPackage();
    data.SkinStream().WriteBuffer(package.data(), package.size());
    Seen = {};
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, LookForMessageBox);
    EXPECT_FALSE(data.LoadSkin()); // returns once the box is closed
    KillTimer(nullptr, timer);
    DestroyWindow(owner);

    ASSERT_TRUE(Seen.Found) << "no message box was shown";
    EXPECT_EQ(Seen.Owner, owner);
    // "\r" breaks the line in a message box; the text control holds it as it was given.
    EXPECT_EQ(Seen.Text, Widen(String(OlderSkinMessage)));
}

} // namespace
} // namespace veneer
