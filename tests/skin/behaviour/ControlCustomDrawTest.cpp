// Custom draw stays the parent's: a skinned button of the common controls' version 6 sends its parent the
// NM_CUSTOMDRAW stages the plain one sends, no more and no fewer, and a parent that draws the button
// itself (CDRF_SKIPDEFAULT) sees its own drawing on the screen, not the skin's.
#include "tests/skin/behaviour/CommonControls6.h"
#include "tests/skin/behaviour/ControlTwins.h"

#include <gtest/gtest.h>

#include <commctrl.h>

namespace veneer::testing {
namespace {

constexpr COLORREF ParentDrawn = RGB(1, 200, 3);

const RawControlKind ButtonKinds[] = {
    {"push button", L"BUTTON", BS_PUSHBUTTON, true},
    {"check box", L"BUTTON", BS_AUTOCHECKBOX, true},
    {"radio button", L"BUTTON", BS_AUTORADIOBUTTON, true},
};

COLORREF CentreOf(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    const COLORREF colour = GetPixel(dc, client.right / 2, client.bottom / 2);
    ReleaseDC(window, dc);
    return colour;
}

class ControlCustomDrawTest : public ::testing::TestWithParam<RawControlKind> {
protected:
    void SetUp() override {
        ASSERT_TRUE(FVersion6.Active());
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&classes);
        ASSERT_TRUE(LoadControlTestSkin(FSkinData));
    }

    CommonControls6Context FVersion6; // the twins are made while it is active: version 6 buttons
    TSkinData FSkinData{nullptr};
    TestSkinHost FHost;
    TwinParent FParent;
};

// Paints both twins once more and answers the stages each sent.
std::pair<std::vector<DWORD>, std::vector<DWORD>> StagesOfAPaint(TwinParent& parent, ControlTwins& twins) {
    parent.ClearNotes();
    InvalidateRect(twins.Plain(), nullptr, TRUE);
    InvalidateRect(twins.Skinned(), nullptr, TRUE);
    SettlePaints({twins.Plain(), twins.Skinned()});
    return {parent.CustomDrawStages(twins.Plain()), parent.CustomDrawStages(twins.Skinned())};
}

TEST_P(ControlCustomDrawTest, TheParentGetsTheStagesThePlainButtonSends) {
    ControlTwins twins(GetParam(), FParent, FSkinData, FHost);
    for (const LRESULT answer : {LRESULT{CDRF_DODEFAULT}, LRESULT{CDRF_NOTIFYPOSTPAINT | CDRF_NOTIFYPOSTERASE}}) {
        SCOPED_TRACE(answer);
        FParent.OnCustomDraw = [answer](const NMCUSTOMDRAW&) { return answer; };
        const auto [plain, skinned] = StagesOfAPaint(FParent, twins);
        EXPECT_FALSE(plain.empty()) << "a version 6 button tells its parent";
        EXPECT_EQ(skinned, plain);
    }
}

TEST_P(ControlCustomDrawTest, AParentThatDrawsTheButtonItselfWins) {
    ControlTwins twins(GetParam(), FParent, FSkinData, FHost);
    FParent.OnCustomDraw = [](const NMCUSTOMDRAW& draw) -> LRESULT {
        if (draw.dwDrawStage != CDDS_PREPAINT) return CDRF_DODEFAULT;
        const HBRUSH brush = CreateSolidBrush(ParentDrawn);
        FillRect(draw.hdc, &draw.rc, brush);
        DeleteObject(brush);
        return CDRF_SKIPDEFAULT;
    };
    const auto [plain, skinned] = StagesOfAPaint(FParent, twins);
    EXPECT_EQ(skinned, plain);
    EXPECT_EQ(CentreOf(twins.Plain()), ParentDrawn);
    EXPECT_EQ(CentreOf(twins.Skinned()), ParentDrawn);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ControlCustomDrawTest, ::testing::ValuesIn(ButtonKinds),
                         [](const ::testing::TestParamInfo<RawControlKind>& info) { return KindTestName(info.param); });

} // namespace
} // namespace veneer::testing
