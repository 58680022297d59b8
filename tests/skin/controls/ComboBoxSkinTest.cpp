// Combo boxes skinned on real windows: the edge, button and arrow frames of each state over the box's own
// paint, the button on the left for right-to-left layouts, the text left alone, the list working as it
// does unskinned, and the procedure given back.
#include "tests/skin/controls/ControlSkinFixture.h"

#include "skin/controls/ComboBoxLayout.h"
#include "skin/controls/SkinComboBox.h"
#include "ui/controls/Messages.h"

#include <vector>

namespace veneer::testing {
namespace {

// Also fixes where the tests press the button: x = ComboWidth - 8 = 142 lies on the button at the
// right end of a box 150 wide.
constexpr int ComboWidth = 150;

// Makes a plain system combo box with no control class around it, so a skin can reach it only
// through its handle. The height of 120 includes the dropped list; the closed box takes its height
// from its font.
HWND RawCombo(HWND parent, DWORD style, DWORD exStyle = 0) {
    HWND combo = CreateWindowExW(exStyle, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP | style, 10,
                                 10, ComboWidth, 120, parent, nullptr, nullptr, nullptr);
    for (const wchar_t* item : {L"one", L"two", L"three"})
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessageW(combo, CB_SETCURSEL, 0, 0);
    return combo;
}

// The pixels the test reads: the edge beside the text, the button face clear of the arrow, the arrow's
// centre and its key-colour corner, and the text area's centre.
struct ComboSeen {
    COLORREF Edge, Button, Arrow, ArrowCorner, Text;
};

// Reads the pixels from the window's own DC, so a paint must have finished before the call. The
// sample points come from LayOutComboBox and the box's style, which lets one function serve both
// button sides.
ComboSeen SeeCombo(HWND combo) {
    RECT window;
    GetWindowRect(combo, &window);
    // The window DC has its origin at the window's corner, so the screen rectangle is moved to (0,
    // 0).
    const PixelRect whole{0, 0, window.right - window.left, window.bottom - window.top};
    const bool onLeft = (GetWindowLongPtrW(combo, GWL_EXSTYLE) & WS_EX_LEFTSCROLLBAR) != 0;
    const ComboBoxAreas areas = LayOutComboBox(whole, GetSystemMetrics(SM_CXHSCROLL), onLeft);
    const PixelRect arrow = CentredBox(areas.Arrow, TestArrowWidth, TestArrowHeight);
    // The edge is sampled on the side away from the button. Right is exclusive, so a box 150 wide
    // with its button on the left is read at x = 149.
    const int edgeX = onLeft ? whole.Right - 1 : 0;
    HDC dc = GetWindowDC(combo);
    // The arrow's centre is 7 / 2 = 3 across and 4 / 2 = 2 down, which is inside its key-colour
    // ring: of its four rows only 1 and 2 carry the frame's colour.
    const ComboSeen seen{GetPixel(dc, edgeX, whole.Height() / 2), GetPixel(dc, areas.Arrow.Left + 1, 1),
                         GetPixel(dc, arrow.Left + TestArrowWidth / 2, arrow.Top + TestArrowHeight / 2),
                         GetPixel(dc, arrow.Left, arrow.Top),
                         GetPixel(dc, (areas.Text.Left + areas.Text.Right) / 2, whole.Height() / 2)};
    ReleaseDC(combo, dc);
    return seen;
}

// Takes a frame from 1 to 4 and expects edge, button and arrow to show that same one. The text is
// compared with the edge and button colours of all four frames, so paint spilling into it from a
// wrong frame is noticed too.
void ExpectFrame(const ComboSeen& seen, int frame) {
    EXPECT_EQ(seen.Edge, SunkEdgeFrameColour(frame));
    EXPECT_EQ(seen.Button, ComboButtonFrameColour(frame));
    EXPECT_EQ(seen.Arrow, ArrowFrameColour(frame));
    EXPECT_EQ(seen.ArrowCorner, seen.Button);
    for (int f = 1; f <= 4; ++f) {
        EXPECT_NE(seen.Text, SunkEdgeFrameColour(f));
        EXPECT_NE(seen.Text, ComboButtonFrameColour(f));
    }
}

class ComboBoxSkinTest : public ControlSkinTest {
protected:
    // The skin has no owner, so the fixture keeps it and frees it in TearDown, even when the test
    // has already destroyed the window.
    TSkinComBox* Skin(HWND combo) {
        auto* skin = new TSkinComBox(nullptr);
        skin->AttachHandle(combo, {&FHost, FSkinData.get(), nullptr});
        FSkins.push_back(skin);
        return skin;
    }
    // The skins go first, because the base TearDown frees the skin data they were attached with.
    void TearDown() override {
        for (TSkinComBox* skin : FSkins)
            delete skin;
        ControlSkinTest::TearDown();
    }
    // Owns the skins: a test that deletes one itself must take it out of here first, or TearDown
    // deletes it again.
    std::vector<TSkinComBox*> FSkins;
};

TEST_F(ComboBoxSkinTest, EachStateShowsItsFrameOfEdgeButtonAndArrow) {
    HWND combo = RawCombo(FForm->Handle(), CBS_DROPDOWNLIST);
    HWND other = RawCombo(FForm->Handle(), CBS_DROPDOWNLIST);
    // Both boxes are created at (10, 10); this one is moved down so that it does not overlap the
    // box whose pixels are read.
    SetWindowPos(other, nullptr, 10, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Skin(combo);
    // The focus is parked on the other box, since a focused box shows frame 4 instead of the
    // normal frame 1.
    SetFocus(other);
    RedrawWindow(combo, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
    {
        SCOPED_TRACE("normal");
        ExpectFrame(SeeCombo(combo), 1);
    }
    // The steps build on each other and must keep their order. Frame 1 is normal, 2 pressed, 3
    // disabled and 4 hot or focused. The release step also closes the list and gives the focus
    // away, otherwise the box would still count as focused and not return to frame 1.
    const struct {
        const char* what;
        void (*act)(HWND combo, HWND other);
        int frame;
    } steps[] = {
        {"hot", [](HWND c, HWND) { SendMessageW(c, CM_MOUSEENTER, 0, 0); }, 4},
        {"left", [](HWND c, HWND) { SendMessageW(c, CM_MOUSELEAVE, 0, 0); }, 1},
        {"focused", [](HWND c, HWND) { SetFocus(c); }, 4},
        {"pressed",
         [](HWND c, HWND) { SendMessageW(c, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ComboWidth - 8, 5)); }, 2},
        {"released",
         [](HWND c, HWND o) {
             SendMessageW(c, WM_LBUTTONUP, 0, MAKELPARAM(ComboWidth - 8, 5));
             SendMessageW(c, CB_SHOWDROPDOWN, FALSE, 0);
             SetFocus(o);
         },
         1},
        {"disabled", [](HWND c, HWND) { EnableWindow(c, FALSE); }, 3},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(combo, other);
        UpdateWindow(combo); // a change shows at the paint that follows it
        ExpectFrame(SeeCombo(combo), step.frame);
    }
    DestroyWindow(other);
    DestroyWindow(combo);
}

TEST_F(ComboBoxSkinTest, ADropDownWithAnEditAndARightToLeftBoxAreSkinnedAroundTheirText) {
    const struct {
        const char* what;
        DWORD style, exStyle;
    } cases[] = {
        {"drop-down with an edit", CBS_DROPDOWN, 0},
        {"button on the left", CBS_DROPDOWNLIST, WS_EX_LEFTSCROLLBAR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HWND combo = RawCombo(FForm->Handle(), c.style, c.exStyle);
        Skin(combo);
        RedrawWindow(combo, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
        ExpectFrame(SeeCombo(combo), 1);
        DestroyWindow(combo);
    }
}

// The skin follows the focus by messages, not by asking at each paint: the focus of a drop-down box is in
// its edit, whose gain and loss the box hears as notifications.
TEST_F(ComboBoxSkinTest, TheFocusInTheEditOfADropDownShowsTheHotFrame) {
    HWND other = RawCombo(FForm->Handle(), CBS_DROPDOWNLIST);
    SetWindowPos(other, nullptr, 10, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    HWND combo = RawCombo(FForm->Handle(), CBS_DROPDOWN);
    SetFocus(combo);
    // A drop-down box passes the focus on to its edit child; without that the test would not cover
    // the case it is for.
    ASSERT_TRUE(IsChild(combo, GetFocus())) << "the edit holds the focus";
    Skin(combo); // attached while focused
    RedrawWindow(combo, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
    {
        SCOPED_TRACE("focused before attaching");
        ExpectFrame(SeeCombo(combo), 4);
    }
    SetFocus(other);
    UpdateWindow(combo); // a change shows at the paint that follows it
    {
        SCOPED_TRACE("focus gone");
        ExpectFrame(SeeCombo(combo), 1);
    }
    SetFocus(combo);
    UpdateWindow(combo);
    {
        SCOPED_TRACE("focus back in the edit");
        ExpectFrame(SeeCombo(combo), 4);
    }
    DestroyWindow(combo);
    DestroyWindow(other);
}

// The list opened, moved and closed by keys and by the mouse: what the box reports after each step.
std::vector<LRESULT> DriveTheList(HWND combo, HWND other) {
    // Plays one fixed script and notes the dropped state and the selection after each of five
    // steps, ten values in all. It hands the focus to the other box at the end, so each run leaves
    // the same focus behind.
    std::vector<LRESULT> seen;
    const auto note = [&] {
        seen.push_back(SendMessageW(combo, CB_GETDROPPEDSTATE, 0, 0));
        seen.push_back(SendMessageW(combo, CB_GETCURSEL, 0, 0));
    };
    SetFocus(combo);
    SendMessageW(combo, WM_KEYDOWN, VK_F4, 0);
    note();
    SendMessageW(combo, WM_KEYDOWN, VK_DOWN, 0);
    note();
    SendMessageW(combo, WM_KEYDOWN, VK_RETURN, 0);
    note();
    SendMessageW(combo, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ComboWidth - 8, 5));
    SendMessageW(combo, WM_LBUTTONUP, 0, MAKELPARAM(ComboWidth - 8, 5));
    note();
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    note();
    SetFocus(other);
    return seen;
}

// The system's own behaviour is the reference: the script runs on an unskinned box first, and the
// skinned box must report the same ten values.
TEST_F(ComboBoxSkinTest, TheListOpensChoosesAndClosesAsItDoesUnskinned) {
    HWND other = RawCombo(FForm->Handle(), CBS_DROPDOWNLIST);
    SetWindowPos(other, nullptr, 10, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    HWND plain = RawCombo(FForm->Handle(), CBS_DROPDOWNLIST);
    const std::vector<LRESULT> unskinned = DriveTheList(plain, other);
    DestroyWindow(plain);
    // Guards the comparison: if F4 opened nothing, two runs in which nothing happened could still
    // agree.
    ASSERT_EQ(unskinned.front(), TRUE) << "F4 opens the list";

    HWND combo = RawCombo(FForm->Handle(), CBS_DROPDOWNLIST);
    Skin(combo);
    EXPECT_EQ(DriveTheList(combo, other), unskinned);
    DestroyWindow(combo);
    DestroyWindow(other);
}

TEST_F(ComboBoxSkinTest, FreeingTheSkinGivesTheProcedureBack) {
    HWND combo = RawCombo(FForm->Handle(), CBS_DROPDOWNLIST);
    const LONG_PTR procedure = GetWindowLongPtrW(combo, GWLP_WNDPROC);
    TSkinComBox* skin = Skin(combo);
    EXPECT_NE(GetWindowLongPtrW(combo, GWLP_WNDPROC), procedure);
    // Taken off the fixture's list before the delete, so TearDown does not free it a second time.
    std::erase(FSkins, skin);
    delete skin;
    EXPECT_EQ(GetWindowLongPtrW(combo, GWLP_WNDPROC), procedure);
    RedrawWindow(combo, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
    // The restored procedure is not enough by itself: after a full repaint the skin's button
    // colour must be gone as well.
    EXPECT_NE(SeeCombo(combo).Button, ComboButtonFrameColour(1));
    DestroyWindow(combo);
}

} // namespace
} // namespace veneer::testing
