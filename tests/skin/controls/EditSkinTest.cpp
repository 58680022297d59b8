// Edits skinned on real windows: the flat two-line frame over the system's border in every state, the
// print path, edits without a border left alone, and the window procedure given back.
#include "tests/skin/controls/ControlSkinFixture.h"

#include "skin/controls/SkinEdit.h"
#include "ui/controls/Edits.h"

namespace veneer::testing {
namespace {

constexpr int EditWidth = 100;
constexpr int EditHeight = 24;
// A shadow no system border draws, so a pixel of it is the skin's.
constexpr COLORREF TestShadow = RGB(90, 60, 30);
constexpr COLORREF White = RGB(255, 255, 255);

class EditSkinTest : public ControlSkinTest {
protected:
    void SetUp() override {
        ControlSkinTest::SetUp();
        FSkinData->ButtonShadowColor = TestShadow;
    }

    HWND RawEdit(DWORD style, DWORD exStyle) {
        return CreateWindowExW(exStyle, L"EDIT", L"text", WS_CHILD | WS_VISIBLE | style, 10, 10, EditWidth,
                               EditHeight, FForm->Handle(), nullptr, nullptr, nullptr);
    }
};

// The frame as the window shows it now, read from the window DC without letting a paint through.
struct FrameSeen {
    COLORREF Corner, Inner, LeftMiddle, BottomMiddle;
};

FrameSeen SeeFrame(HWND edit) {
    HDC dc = GetWindowDC(edit);
    const FrameSeen seen{GetPixel(dc, 0, 0), GetPixel(dc, 1, 1), GetPixel(dc, 0, EditHeight / 2),
                         GetPixel(dc, EditWidth / 2, EditHeight - 1)};
    ReleaseDC(edit, dc);
    return seen;
}

void RepaintWhole(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
}

TEST_F(EditSkinTest, RawEditsGetTheFrameOnlyWhenTheyHaveABorder) {
    const struct {
        const char* what;
        DWORD style, exStyle;
        bool framed;
    } cases[] = {
        {"sunken edge", 0, WS_EX_CLIENTEDGE, true},
        // The edit takes WS_BORDER off its window and draws that line inside its client area itself.
        {"border drawn by the edit", WS_BORDER, 0, false},
        {"no border", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HWND edit = RawEdit(c.style, c.exStyle);
        auto* skin = new TSkinEdit(nullptr);
        skin->AttachHandle(edit, {&FHost, FSkinData.get(), nullptr});
        RepaintWhole(edit);
        const FrameSeen seen = SeeFrame(edit);
        if (c.framed) {
            EXPECT_EQ(seen.Corner, TestShadow);
            EXPECT_EQ(seen.LeftMiddle, TestShadow);
            EXPECT_EQ(seen.BottomMiddle, TestShadow);
            EXPECT_EQ(seen.Inner, White);
        } else {
            EXPECT_NE(seen.Corner, TestShadow);
            EXPECT_NE(seen.LeftMiddle, TestShadow);
        }
        delete skin;
        DestroyWindow(edit);
    }
}

TEST_F(EditSkinTest, ALibraryEditKeepsTheFrameFocusedUnfocusedAndDisabled) {
    auto* edit = Place<TEdit>(10, 10, EditWidth, EditHeight);
    auto* other = Place<TEdit>(10, 60, EditWidth, EditHeight);
    auto* skin = new TSkinEdit(edit); // freed with the edit
    skin->AttachHandle(edit->Handle(), {&FHost, FSkinData.get(), nullptr});
    test::PumpQueued();

    const struct {
        const char* what;
        void (*act)(HWND edit, HWND other);
    } steps[] = {
        {"focused", [](HWND e, HWND) { SetFocus(e); }},
        {"unfocused", [](HWND, HWND o) { SetFocus(o); }},
        {"disabled", [](HWND e, HWND) { EnableWindow(e, FALSE); }},
        {"enabled again", [](HWND e, HWND) { EnableWindow(e, TRUE); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(edit->Handle(), other->Handle());
        // The system draws its border again on these changes; the skin's redraw must come after it.
        RepaintWhole(edit->Handle());
        const FrameSeen seen = SeeFrame(edit->Handle());
        EXPECT_EQ(seen.Corner, TestShadow);
        EXPECT_EQ(seen.BottomMiddle, TestShadow);
        EXPECT_EQ(seen.Inner, White);
    }
}

TEST_F(EditSkinTest, PrintingDrawsTheFrameButAPaintIntoAGivenDcDoesNot) {
    HWND edit = RawEdit(0, WS_EX_CLIENTEDGE);
    auto* skin = new TSkinEdit(nullptr);
    skin->AttachHandle(edit, {&FHost, FSkinData.get(), nullptr});

    const PaintedPixels painted(edit); // WM_PAINT with the DC in wParam: the client area only
    EXPECT_EQ(painted.BoundsOf(TestShadow), (RECT{0, 0, 0, 0}));

    PaintedPixels printed(EditWidth, EditHeight);
    SendMessageW(edit, WM_PRINT, reinterpret_cast<WPARAM>(printed.Dc()),
                 PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
    EXPECT_EQ(printed.At(0, 0), TestShadow);
    EXPECT_EQ(printed.At(EditWidth - 1, EditHeight / 2), TestShadow);
    EXPECT_EQ(printed.At(EditWidth / 2, EditHeight - 1), TestShadow);
    delete skin;
    DestroyWindow(edit);
}

TEST_F(EditSkinTest, FreeingTheSkinGivesTheProcedureAndTheSystemBorderBack) {
    HWND edit = RawEdit(0, WS_EX_CLIENTEDGE);
    const LONG_PTR procedure = GetWindowLongPtrW(edit, GWLP_WNDPROC);
    auto* skin = new TSkinEdit(nullptr);
    skin->AttachHandle(edit, {&FHost, FSkinData.get(), nullptr});
    EXPECT_NE(GetWindowLongPtrW(edit, GWLP_WNDPROC), procedure);
    EXPECT_EQ(FHost.Skins, std::vector<TSkinControl*>{skin});

    delete skin;
    EXPECT_EQ(GetWindowLongPtrW(edit, GWLP_WNDPROC), procedure);
    EXPECT_TRUE(FHost.Skins.empty());
    RepaintWhole(edit);
    EXPECT_NE(SeeFrame(edit).Corner, TestShadow);
    DestroyWindow(edit);
}

} // namespace
} // namespace veneer::testing
