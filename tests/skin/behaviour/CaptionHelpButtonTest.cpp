// The skin's "?" caption button shows on a plain program's window only when the window has context help
// (WS_EX_CONTEXTHELP), as the system's does; a click on it asks for context help as the system's "?"
// does (WM_SYSCOMMAND SC_CONTEXTHELP), since a plain program never handles the skin's own message.
#include "tests/skin/behaviour/FrameTwins.h"
#include "tests/harness/MessagePump.h"

#include <gtest/gtest.h>

namespace veneer::testing {
namespace {

class CaptionHelpButtonTest : public FrameTwinTest {};

TEST_F(CaptionHelpButtonTest, TheQuestionMarkShowsOnlyWithContextHelp) {
    const TwinClasses classes = RegisterTwinClasses(L"HelpButton", DefWindowProcW);
    auto make = [&](DWORD exStyle, int top) {
        HWND window = Keep(CreateWindowExW(exStyle, classes.Skinned.c_str(), L"Help", WS_OVERLAPPEDWINDOW, 40, top,
                                           300, 160, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
        ShowWindow(window, SW_SHOWNOACTIVATE);
        return window;
    };
    HWND withoutHelp = make(0, 40);
    HWND withHelp = make(WS_EX_CONTEXTHELP, 240);
    SkinningOn(withoutHelp);
    SkinningOn(withHelp);
    // Both painted inactive, so that they differ only in their buttons: a third window takes the
    // activation (the window manager gives it to a new window on its own, later: that is awaited), and
    // both are told they are inactive, as a window that was never activated is not told.
    HWND other = Keep(CreateWindowExW(0, classes.Plain.c_str(), L"Active", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400,
                                      440, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    SetForegroundWindow(other);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == other; }, 10000));
    for (HWND window : {withoutHelp, withHelp})
        SendMessageW(window, WM_NCACTIVATE, FALSE, 0);
    Settle();
    RECT bounds{};
    GetWindowRect(withoutHelp, &bounds);
    POINT client{0, 0};
    ClientToScreen(withoutHelp, &client);
    const RECT title{0, 0, bounds.right - bounds.left, client.y - bounds.top};
    ASSERT_GT(title.bottom, 0);
    EXPECT_NE(CaptureWindowArea(withoutHelp, title), CaptureWindowArea(withHelp, title))
        << "the window with context help shows one caption button more";
}

} // namespace
} // namespace veneer::testing
