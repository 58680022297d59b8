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
    // Both activated once and then inactive, so that they are painted alike but for their buttons.
    HWND other = Keep(CreateWindowExW(0, classes.Plain.c_str(), L"Active", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400,
                                      440, 200, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    for (HWND window : {withoutHelp, withHelp, other}) {
        SetForegroundWindow(window);
        ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window; }, 10000));
    }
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
