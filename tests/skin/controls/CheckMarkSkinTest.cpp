// Check boxes and radio buttons skinned on real windows: the mark frame of each state over the control's
// own paint, the face strip under it, and the mark's side.
#include "tests/skin/controls/ControlSkinFixture.h"

#include "skin/controls/SkinCheckMarks.h"
#include "ui/controls/Buttons.h"

namespace veneer::testing {
namespace {

// The mark of the test skin is 13 x 13 with a key-colour ring, so its colour covers 11 x 11. In a
// 120 x 21 control it sits at top (21 - 13) / 2 = 4; on the left at 0 + 2 for a check box, 0 for a radio.
constexpr int ControlWidth = 120;
constexpr int ControlHeight = 21;
constexpr int MarkTop = 4;

TEST_F(ControlSkinTest, CheckBoxShowsTheMarkFrameOfItsState) {
    const struct {
        const char* what;
        TCheckBoxState state;
        bool enabled;
        int frame12; // with the skin's 12-frame strip
        int frame4;  // with a 4-frame strip
    } cases[] = {
        {"unchecked", cbUnchecked, true, 1, 1},           {"checked", cbChecked, true, 5, 2},
        {"unchecked disabled", cbUnchecked, false, 4, 3}, {"checked disabled", cbChecked, false, 8, 4},
        {"indeterminate", cbGrayed, true, 9, 4},          {"indeterminate disabled", cbGrayed, false, 12, 4},
    };
    TSkinData fourFrames(nullptr);
    ASSERT_TRUE(LoadControlTestSkin(fourFrames, {.CheckFrames = 4}));
    for (TSkinData* data : {FSkinData.get(), &fourFrames}) {
        for (const auto& c : cases) {
            auto* box = Place<TCheckBox>(10, 10, ControlWidth, ControlHeight);
            box->SetAllowGrayed(true);
            box->SetState(c.state);
            box->SetEnabled(c.enabled);
            auto* skin = new TSkinCheckBox(box);
            skin->AttachControl(*box, {&FHost, data, nullptr});
            const PaintedPixels painted(box->Handle());
            const int frame = data == &fourFrames ? c.frame4 : c.frame12;
            EXPECT_EQ(painted.BoundsOf(CheckFrameColour(frame)), (RECT{3, MarkTop + 1, 14, MarkTop + 12}))
                << c.what << " of " << (data == &fourFrames ? 4 : 12);
            // The mark's key-colour ring and the strip around it show the skin's button face.
            EXPECT_EQ(painted.At(2, MarkTop), TestButtonFace) << c.what;
            EXPECT_EQ(painted.At(0, 0), TestButtonFace) << c.what;
            delete box;
        }
    }
}

TEST_F(ControlSkinTest, RadioButtonMarkSitsOnTheSideOppositeItsCaption) {
    const int systemMark = GetSystemMetrics(SM_CXMENUCHECK);
    auto* left = Place<TRadioButton>(10, 10, ControlWidth, ControlHeight);
    left->SetChecked(true);
    auto* right = Place<TRadioButton>(10, 40, ControlWidth, ControlHeight);
    right->SetAlignment(taLeftJustify); // caption on the left, mark on the right
    right->SetEnabled(false);
    for (TRadioButton* radio : {left, right}) {
        auto* skin = new TSkinRadioButton(radio);
        skin->AttachControl(*radio, {&FHost, FSkinData.get(), nullptr});
    }
    const PaintedPixels checked(left->Handle());
    EXPECT_EQ(checked.BoundsOf(RadioFrameColour(5)), (RECT{1, MarkTop + 1, 12, MarkTop + 12}));
    EXPECT_EQ(checked.At(systemMark + 2, 0), TestButtonFace);

    // On the right a 13-pixel frame is centred in the system's 14-pixel box: it ends at the edge.
    const PaintedPixels disabled(right->Handle());
    EXPECT_EQ(disabled.BoundsOf(RadioFrameColour(4)),
              (RECT{ControlWidth - 13 + 1, MarkTop + 1, ControlWidth - 1, MarkTop + 12}));
    EXPECT_EQ(disabled.At(ControlWidth - systemMark - 3, 0), TestButtonFace);
}

TEST_F(ControlSkinTest, ALibraryCheckBoxShowsItsCheckedPropertyOverTheWindowState) {
    auto* box = Place<TCheckBox>(10, 10, ControlWidth, ControlHeight);
    box->SetChecked(true);
    auto* skin = new TSkinCheckBox(box);
    skin->AttachControl(*box, {&FHost, FSkinData.get(), nullptr});
    SendMessageW(box->Handle(), BM_SETCHECK, BST_UNCHECKED, 0); // the window alone is unchecked
    ASSERT_TRUE(box->Checked());
    EXPECT_EQ(PaintedPixels(box->Handle()).At(8, MarkTop + 6), CheckFrameColour(5));
}

// Moving the caption makes the control's window again: the skin goes on to the new window, with the mark
// on its new side, and its colour stays replaced until the skin gives it back.
TEST_F(ControlSkinTest, ACheckBoxWhoseWindowIsMadeAgainKeepsItsSkin) {
    auto* box = Place<TCheckBox>(10, 10, ControlWidth, ControlHeight);
    box->SetChecked(true);
    box->SetColor(RGB(1, 100, 200));
    auto* skin = new TSkinCheckBox(box);
    skin->AttachControl(*box, {&FHost, FSkinData.get(), nullptr, true});
    const HWND first = box->Handle();

    box->SetAlignment(taLeftJustify); // caption on the left, mark on the right: a new window
    ASSERT_NE(box->Handle(), first);
    EXPECT_EQ(skin->Handle(), box->Handle());
    EXPECT_EQ(skin->SkinState(), TControlSkinState::Attached);
    EXPECT_EQ(ColorToRGB(box->Color()), TestButtonFace);
    const RECT mark = PaintedPixels(box->Handle()).BoundsOf(CheckFrameColour(5));
    EXPECT_GT(mark.left, ControlWidth / 2) << "the skin's mark, on the right";
    EXPECT_EQ(mark.bottom - mark.top, 11);

    skin->RestoreControl();
    EXPECT_EQ(box->Color(), static_cast<TColor>(RGB(1, 100, 200)));
}

TEST_F(ControlSkinTest, ClickingARawCheckBoxShowsTheNewStateAtThePaintThatFollows) {
    HWND raw = CreateWindowExW(0, L"BUTTON", L"Raw", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 100,
                               ControlWidth, ControlHeight, FForm->Handle(), nullptr, nullptr, nullptr);
    auto* skin = new TSkinCheckBox(nullptr);
    skin->AttachHandle(raw, {&FHost, FSkinData.get(), nullptr});
    test::PumpQueued();
    SendMessageW(raw, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(raw, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    ASSERT_EQ(SendMessageW(raw, BM_GETCHECK, 0, 0), BST_CHECKED);
    // Read from the window itself once its paint has run: the click invalidated the mark.
    UpdateWindow(raw);
    HDC dc = GetWindowDC(raw);
    const COLORREF shown = GetPixel(dc, 8, MarkTop + 6);
    ReleaseDC(raw, dc);
    EXPECT_EQ(shown, CheckFrameColour(5));
    delete skin;
    DestroyWindow(raw);
}

} // namespace
} // namespace veneer::testing
