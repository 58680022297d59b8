// Real input lands where it is aimed: a move on the very pixel asked for, at the screen's edges too, and a
// click and a key at the window under the cursor, in its client coordinates.
#include "tests/harness/MessagePump.h"
#include "tests/harness/MessageSequence.h"
#include "tests/harness/RealInput.h"

#include <windowsx.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace veneer::testing {
namespace {

const RealInput Person;

TEST(RealInput, AMoveLandsOnThePixelAskedFor) {
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    // Both corners, where rounding could push the cursor off the screen or a pixel short, their
    // neighbours, and a point off the centre. On a screen 1920 wide the last pixel, 1919, becomes
    // 65518, still within the range.
    const POINT targets[] = {
        {0, 0}, {1, 1}, {width / 2 + 1, height / 3}, {width - 2, height - 2}, {width - 1, height - 1}};
    for (const POINT target : targets) {
        Person.MoveTo(target);
        POINT at{};
        ASSERT_TRUE(GetCursorPos(&at));
        EXPECT_EQ(at.x, target.x) << "aimed at " << target.x << ", " << target.y;
        EXPECT_EQ(at.y, target.y) << "aimed at " << target.x << ", " << target.y;
    }
}

TEST(RealInput, AClickAndAKeyReachTheWindowUnderTheCursor) {
    // SS_NOTIFY matters: without it a static control answers hit tests as transparent and the
    // click would pass it by. WS_EX_TOPMOST keeps ordinary windows from covering the point aimed
    // at.
    HWND window = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE | SS_NOTIFY, 40, 50,
                                  120, 80, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(window);
    SetFocus(window);
    // Key input goes to the focus window of the foreground thread, so the test waits for both
    // before it sends any.
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == window && GetFocus() == window; }));
    // Made after the window has the focus, so the messages of activation are not in the recording.
    MessageRecorder recorder(window);
    // A bare popup has no frame, so client (17, 23) is screen (57, 73). The button messages carry
    // client coordinates, which must come back as 17 and 23.
    Person.ClickAt(window, POINT{17, 23});
    Person.Key(VK_RIGHT);
    // A reference to the recorder's own list. The iterators that find returns point into it, so
    // nothing may be pumped or cleared while they are in use.
    const auto& seen = recorder.Messages();
    const auto find = [&](UINT message) {
        return std::find_if(seen.begin(), seen.end(),
                            [&](const RecordedMessage& m) { return m.Message == message; });
    };
    for (const UINT button : {WM_LBUTTONDOWN, WM_LBUTTONUP}) {
        const auto found = find(button);
        ASSERT_NE(found, seen.end()) << "button message " << button;
        EXPECT_EQ(GET_X_LPARAM(found->LParamValue), 17);
        EXPECT_EQ(GET_Y_LPARAM(found->LParamValue), 23);
    }
    const auto key = find(WM_KEYDOWN);
    ASSERT_NE(key, seen.end());
    EXPECT_EQ(key->WParamValue, static_cast<WPARAM>(VK_RIGHT));
    EXPECT_NE(find(WM_KEYUP), seen.end());
    DestroyWindow(window);
}

} // namespace
} // namespace veneer::testing
