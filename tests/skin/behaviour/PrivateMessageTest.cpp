// The engine keeps its private messages to the windows it skins: asking whether a window is skinned
// reads the engine's own records, so a window of another program's class (a tooltip, a control the
// engine has no skin for) never hears one, whether skinning is on or off.
#include "tests/harness/MessagePump.h"
#include "tests/harness/MessageSequence.h"
#include "tests/skin/data/SkinFixtures.h"
#include "ui/core/Text.h"
#include "veneer/veneer.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <algorithm>

namespace veneer::testing {
namespace {

// Where the engine's private window messages lie (skin/frame/SkinMessages.h).
bool IsPrivateMessage(UINT message) {
    return message >= 0x3400 && message < 0x3600;
}

HWND PlainWindow(const wchar_t* windowClass, DWORD style, HWND parent) {
    WNDCLASSW registration{};
    registration.lpfnWndProc = DefWindowProcW;
    registration.hInstance = GetModuleHandleW(nullptr);
    registration.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    registration.lpszClassName = windowClass;
    RegisterClassW(&registration); // a second registration fails harmlessly
    return CreateWindowExW(0, windowClass, L"Window", style, 60, 60, 300, 200, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

TEST(PrivateMessageTest, AWindowOfAnotherClassNeverHearsAPrivateMessage) {
    const SkinLoadResult loaded = LoadSkinFile(Widen(SkinPackagePath("daylight")));
    ASSERT_TRUE(loaded) << loaded.reason;
    HWND program = PlainWindow(L"VeneerPrivateProgram", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
    HWND foreignChild = PlainWindow(L"OtherProgramControl", WS_CHILD | WS_VISIBLE, program);
    HWND tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                   program, nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_TRUE(program && foreignChild && tooltip);
    MessageRecorder childMessages(foreignChild);
    MessageRecorder tooltipMessages(tooltip);

    const auto heardPrivate = [](const MessageRecorder& recorder) {
        return std::any_of(recorder.Messages().begin(), recorder.Messages().end(),
                           [](const RecordedMessage& row) { return IsPrivateMessage(row.Message); });
    };
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "skinning on" : "skinning off");
        SetSkinning(on);
        SetForegroundWindow(program);
        ASSERT_TRUE(PumpUntil([&] { return IsWindowSkinned(program) == on; }, 10000));
        EXPECT_FALSE(IsWindowSkinned(tooltip));
        EXPECT_FALSE(IsWindowSkinned(foreignChild));
        EXPECT_FALSE(IsWindowSkinned(nullptr));
        EXPECT_FALSE(heardPrivate(childMessages)) << DescribeMessages(childMessages.Messages());
        EXPECT_FALSE(heardPrivate(tooltipMessages)) << DescribeMessages(tooltipMessages.Messages());
    }
    DestroyWindow(tooltip);
    DestroyWindow(program);
}

// A window the program's filter keeps unskinned is activated like any other: whether it is skinned
// already is read without asking it.
TEST(PrivateMessageTest, AWindowTheFilterRefusesHearsNoPrivateMessageWhenActivated) {
    const SkinLoadResult loaded = LoadSkinFile(Widen(SkinPackagePath("daylight")));
    ASSERT_TRUE(loaded) << loaded.reason;
    SetWindowFilter([](std::wstring_view windowClass) { return windowClass != L"VeneerPrivateRefused"; });
    SetSkinning(true);
    HWND skinned = PlainWindow(L"VeneerPrivateProgram", WS_OVERLAPPEDWINDOW | WS_VISIBLE, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return IsWindowSkinned(skinned); }, 10000));
    HWND refused = PlainWindow(L"VeneerPrivateRefused", WS_OVERLAPPEDWINDOW, nullptr);
    ASSERT_TRUE(refused);
    MessageRecorder messages(refused);
    ShowWindow(refused, SW_SHOW);
    SetForegroundWindow(refused);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == refused; }, 10000));
    SetForegroundWindow(skinned);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == skinned; }, 10000));
    EXPECT_FALSE(IsWindowSkinned(refused));
    EXPECT_FALSE(std::any_of(messages.Messages().begin(), messages.Messages().end(),
                             [](const RecordedMessage& row) { return IsPrivateMessage(row.Message); }))
        << DescribeMessages(messages.Messages());
    SetSkinning(false);
    SetWindowFilter({});
    DestroyWindow(refused);
    DestroyWindow(skinned);
}

} // namespace
} // namespace veneer::testing
