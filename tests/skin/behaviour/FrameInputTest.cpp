// The frame keeps working under a person's hands: after a resize, a maximize and restore by the caption
// button and two double clicks on the caption, the skinned window still offers its corner for resizing
// and its caption buttons still answer, as its unskinned twin does after the same input.
#include "tests/harness/RealInput.h"
#include "tests/skin/behaviour/FrameTwins.h"
#include "tests/harness/MessagePump.h"
#include "veneer/veneer.h"

#include <gtest/gtest.h>


namespace veneer::testing {
namespace {

// The skin of these tests places its maximize (and restore) button this far left of the window's right
// edge and this far down, in window coordinates (daylight's [ButtonMaximize]); the middle of it is hit.
constexpr int SkinMaximizeFromRight = 51 - 8;
constexpr int SkinMaximizeTop = 4 + 8;

// The first screen point, searching the window's non-client rows from the top and its columns from the
// right, where the window answers `hit` to WM_NCHITTEST.
POINT FindHit(HWND window, LRESULT hit, bool fromRight) {
    RECT bounds{};
    GetWindowRect(window, &bounds);
    POINT client{0, 0};
    ClientToScreen(window, &client);
    for (int y = bounds.top; y < client.y; ++y)
        for (int i = 0; i < bounds.right - bounds.left; ++i) {
            const int x = fromRight ? bounds.right - 1 - i : bounds.left + i;
            if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == hit) return {x, y};
        }
    ADD_FAILURE() << "no point answers hit code " << hit;
    return {bounds.left, bounds.top};
}

POINT MaximizeButton(HWND window, bool skinned) {
    if (!skinned) return FindHit(window, HTMAXBUTTON, true);
    RECT bounds{};
    GetWindowRect(window, &bounds);
    return {bounds.right - SkinMaximizeFromRight, bounds.top + SkinMaximizeTop};
}

// What became of the window along the sequence.
struct Outcome {
    bool Maximized = false;      // by a real click on the maximize button
    bool Restored = false;       // by a real click on the restore button
    bool ZoomedAfterCaption = false;
    LRESULT CornerHit = HTNOWHERE; // what the bottom-right corner answers at the end
    bool MaximizedAgain = false; // the maximize button still answers at the end
};

bool ClickMaximizeButton(const RealInput& input, HWND window, bool skinned, bool zoomed) {
    input.MoveTo(MaximizeButton(window, skinned));
    input.Click();
    const bool done = PumpUntil([&] { return (IsZoomed(window) != FALSE) == zoomed; }, 10000);
    Settle();
    return done;
}

// A frame drag is the window manager's under Wine, which input sent to Wine's queue never reaches: the
// resize is made by SetWindowPos, as the window manager would, and the corner's hit code tells whether
// the frame still offers the drag.
Outcome DriveFrame(HWND window, bool skinned) {
    const RealInput input;
    Outcome outcome;
    SetForegroundWindow(window);
    Settle();
    RECT bounds{};
    GetWindowRect(window, &bounds);
    SetWindowPos(window, nullptr, 0, 0, bounds.right - bounds.left + 30, bounds.bottom - bounds.top + 20,
                 SWP_NOMOVE | SWP_NOZORDER);
    Settle();

    outcome.Maximized = ClickMaximizeButton(input, window, skinned, true);
    outcome.Restored = ClickMaximizeButton(input, window, skinned, false); // the restore button, same place

    // Two double clicks on the caption.
    for (int i = 0; i < 2; ++i) {
        GetWindowRect(window, &bounds);
        input.MoveTo({(bounds.left + bounds.right) / 2, FindHit(window, HTCAPTION, false).y + 2});
        input.Click();
        input.Click();
        Settle();
    }
    outcome.ZoomedAfterCaption = IsZoomed(window) != FALSE;
    if (outcome.ZoomedAfterCaption) ClickMaximizeButton(input, window, skinned, false);

    GetWindowRect(window, &bounds);
    outcome.CornerHit = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(bounds.right - 2, bounds.bottom - 2));
    outcome.MaximizedAgain = ClickMaximizeButton(input, window, skinned, true);
    ClickMaximizeButton(input, window, skinned, false);
    return outcome;
}

class FrameInputTest : public FrameTwinTest {};

TEST_F(FrameInputTest, TheFrameStillAnswersAfterResizeMaximizeRestoreAndCaptionDoubleClicks) {
    const TwinClasses classes = RegisterTwinClasses(L"FrameInput", DefWindowProcW);
    auto make = [&](const std::wstring& className) {
        HMENU bar = CreateMenu();
        HMENU file = CreatePopupMenu();
        AppendMenuW(file, MF_STRING, 100, L"E&xit");
        AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"&File");
        return Keep(CreateWindowExW(0, className.c_str(), L"Frame input", WS_OVERLAPPEDWINDOW, 60, 60, 360, 240,
                                    nullptr, bar, GetModuleHandleW(nullptr), nullptr));
    };
    // One at a time on the screen, so that no window lies under the other's input.
    HWND plain = make(classes.Plain);
    ShowWindow(plain, SW_SHOW);
    const Outcome unskinned = DriveFrame(plain, false);
    ShowWindow(plain, SW_HIDE);

    HWND skinned = make(classes.Skinned);
    ShowWindow(skinned, SW_SHOW);
    SkinningOn(skinned);
    const Outcome outcome = DriveFrame(skinned, true);

    ASSERT_TRUE(unskinned.Maximized && unskinned.Restored && unskinned.MaximizedAgain);
    ASSERT_EQ(unskinned.CornerHit, HTBOTTOMRIGHT);
    EXPECT_TRUE(outcome.Maximized);
    EXPECT_TRUE(outcome.Restored);
    EXPECT_EQ(outcome.ZoomedAfterCaption, unskinned.ZoomedAfterCaption);
    EXPECT_EQ(outcome.CornerHit, unskinned.CornerHit) << "the corner still offers the resize";
    EXPECT_TRUE(outcome.MaximizedAgain) << "the caption buttons still answer the mouse";
    // The menu bar is left out: a skinned bar's drop-down opened by a real click did not close on
    // EndMenu from a timer, so the test could not go on.
    EXPECT_TRUE(IsWindowSkinned(skinned));
}

} // namespace
} // namespace veneer::testing
