// A DC the caller lends a control (WM_PRINTCLIENT, WM_PAINT with a DC, WM_PRINT) comes back from a
// skinned control with nothing of the skin's in it: each font, brush, pen, colour and mode is the caller's
// own or what the plain control itself leaves (the system's controls set their colours and keep them).
#include "tests/skin/behaviour/ControlTwins.h"

#include "ui/graphics/GdiHandles.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <ostream>
#include <string>

namespace veneer::testing {
namespace {

// What a drawing routine can leave changed in a DC.
struct DcState {
    HGDIOBJ Font, Brush, Pen;
    COLORREF Text, Background;
    int BackgroundMode, Rop;
    UINT Align;
};

std::ostream& operator<<(std::ostream& out, const DcState& s) {
    return out << "font " << s.Font << ", brush " << s.Brush << ", pen " << s.Pen << ", text " << std::hex
               << s.Text << ", background " << s.Background << std::dec << ", mode " << s.BackgroundMode
               << ", rop " << s.Rop << ", align " << s.Align;
}

DcState StateOf(HDC dc) {
    return {GetCurrentObject(dc, OBJ_FONT), GetCurrentObject(dc, OBJ_BRUSH), GetCurrentObject(dc, OBJ_PEN),
            GetTextColor(dc), GetBkColor(dc), GetBkMode(dc), GetROP2(dc), GetTextAlign(dc)};
}

constexpr COLORREF CallersText = RGB(7, 8, 9);
constexpr COLORREF CallersBackground = RGB(10, 11, 12);
// The caller's own settings, as StateAfter reports them.
constexpr DcState CallersState{nullptr, nullptr, nullptr, CallersText, CallersBackground, OPAQUE, R2_COPYPEN, 0};

// The state a caller's DC has after `window` handled `message` with it; the DC starts with a font, brush,
// pen and colours of the caller's own.
DcState StateAfter(HWND window, UINT message, WPARAM flags) {
    const WindowDC screen(window);
    const MemoryDC dc(CreateCompatibleDC(screen.get()));
    const ScopedBitmap bitmap(CreateCompatibleBitmap(screen.get(), 300, 200));
    const ScopedFont font(CreateFontW(-13, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"Tahoma"));
    const ScopedBrush brush(CreateSolidBrush(RGB(1, 2, 3)));
    const ScopedPen pen(CreatePen(PS_SOLID, 1, RGB(4, 5, 6)));
    const ScopedSelectObject bitmapIn(dc.get(), bitmap.get());
    const ScopedSelectObject fontIn(dc.get(), font.get());
    const ScopedSelectObject brushIn(dc.get(), brush.get());
    const ScopedSelectObject penIn(dc.get(), pen.get());
    SetTextColor(dc.get(), CallersText);
    SetBkColor(dc.get(), CallersBackground);
    SetBkMode(dc.get(), OPAQUE);
    SendMessageW(window, message, reinterpret_cast<WPARAM>(dc.get()), static_cast<LPARAM>(flags));
    DcState after = StateOf(dc.get());
    // Objects compared as "the caller's own" or not: handles of the two runs differ.
    after.Font = after.Font == font.get() ? nullptr : after.Font;
    after.Brush = after.Brush == brush.get() ? nullptr : after.Brush;
    after.Pen = after.Pen == pen.get() ? nullptr : after.Pen;
    return after;
}

// The settings of `skinned` that are neither the caller's (`before`) nor the plain control's, by name.
std::string LeftByTheSkin(const DcState& skinned, const DcState& plain, const DcState& before) {
    std::string left;
    const auto check = [&](const char* name, auto DcState::*field) {
        if (skinned.*field != before.*field && skinned.*field != plain.*field) left += std::string(name) + " ";
    };
    check("font", &DcState::Font);
    check("brush", &DcState::Brush);
    check("pen", &DcState::Pen);
    check("text colour", &DcState::Text);
    check("background colour", &DcState::Background);
    check("background mode", &DcState::BackgroundMode);
    check("raster operation", &DcState::Rop);
    check("text alignment", &DcState::Align);
    return left;
}

class ControlPaintDcTest : public ::testing::TestWithParam<RawControlKind> {
protected:
    static void SetUpTestSuite() {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
        InitCommonControlsEx(&classes);
    }
    void SetUp() override { ASSERT_TRUE(LoadControlTestSkin(FSkinData)); }

    TSkinData FSkinData{nullptr};
    TestSkinHost FHost;
    TwinParent FParent;
};

TEST_P(ControlPaintDcTest, TheCallersDcKeepsNothingOfTheSkins) {
    ControlTwins twins(GetParam(), FParent, FSkinData, FHost);
    const struct {
        const char* What;
        UINT Message;
        WPARAM Flags;
    } lent[] = {
        {"WM_PRINTCLIENT", WM_PRINTCLIENT, PRF_CLIENT | PRF_ERASEBKGND},
        {"WM_PAINT with a DC", WM_PAINT, 0},
        {"WM_PRINT", WM_PRINT, PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN},
    };
    for (const auto& use : lent) {
        SCOPED_TRACE(use.What);
        const DcState skinned = StateAfter(twins.Skinned(), use.Message, use.Flags);
        const DcState plain = StateAfter(twins.Plain(), use.Message, use.Flags);
        EXPECT_EQ(LeftByTheSkin(skinned, plain, CallersState), "") << "skinned: " << skinned << "\nplain:   " << plain;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryRawKind, ControlPaintDcTest, ::testing::ValuesIn(SkinnedRawKinds()),
                         [](const ::testing::TestParamInfo<RawControlKind>& info) { return KindTestName(info.param); });

} // namespace
} // namespace veneer::testing
