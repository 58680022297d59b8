// Push, glyph and speed buttons skinned on real windows: the face each state shows, the hot button of
// the form, clicks through the skin, and glyphs where the layout puts them.
#include "tests/skin/controls/ControlSkinFixture.h"

#include "skin/controls/SkinButtons.h"
#include "ui/controls/BitBtn.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/SpeedButton.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Canvas.h"

#include <functional>

namespace veneer::testing {
namespace {

// Each case gets a new button, so no state carries over. Together the cases fix the order of
// precedence: disabled beats default, and default beats focus.
TEST_F(ControlSkinTest, PushButtonShowsTheFrameOfItsState) {
    auto* other = Place<TButton>(150, 10, 80, 25); // holds the focus when the button should not
    const struct {
        const char* what;
        std::function<void(TButton&)> setUp;
        int frame;
    } cases[] = {
        {"normal", [](TButton&) {}, 1},
        {"hot", [](TButton& b) { SendMessageW(b.Handle(), CM_MOUSEENTER, 0, 0); }, 4},
        {"focused", [](TButton& b) { SetFocus(b.Handle()); }, 4},
        {"default", [](TButton& b) { b.SetDefault(true); }, 5},
        {"focused default",
         [](TButton& b) {
             // Default alone gives 5 and focus alone gives 4, so 5 here shows that default wins.
             b.SetDefault(true);
             SetFocus(b.Handle());
         },
         5},
        {"pressed",
         [](TButton& b) { SendMessageW(b.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3)); }, 2},
        {"space held", [](TButton& b) { SendMessageW(b.Handle(), WM_KEYDOWN, VK_SPACE, 0); }, 2},
        {"disabled default",
         [](TButton& b) {
             b.SetDefault(true);
             b.SetEnabled(false);
         },
         3},
    };
    for (const auto& c : cases) {
        // The focus is parked before the button is made, so that only the cases that ask for it
        // have it.
        SetFocus(other->Handle());
        auto* button = Place<TButton>(10, 10, 80, 25);
        auto* skin = new TSkinButton(button);
        skin->AttachControl(*button, {&FHost, FSkinData.get(), nullptr});
        // Runs after attaching, so the state changes and mouse messages reach a button that is
        // already skinned.
        c.setUp(*button);
        EXPECT_EQ(PaintedPixels(button->Handle()).At(1, 1), ButtonFrameColour(c.frame)) << c.what;
        delete button;
    }
}

// The first button is never sent a leave message. Its hot state has to end because the second
// button takes over the host's single hot place.
TEST_F(ControlSkinTest, OnlyOneButtonOfTheFormIsHot) {
    auto* first = Place<TButton>(10, 10, 80, 25);
    auto* second = Place<TButton>(10, 50, 80, 25);
    auto* firstSkin = new TSkinButton(first);
    firstSkin->AttachControl(*first, {&FHost, FSkinData.get(), nullptr});
    auto* secondSkin = new TSkinButton(second);
    secondSkin->AttachControl(*second, {&FHost, FSkinData.get(), nullptr});

    SendMessageW(first->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    EXPECT_EQ(FHost.Hot, firstSkin);
    EXPECT_EQ(PaintedPixels(first->Handle()).At(1, 1), ButtonFrameColour(4));

    SendMessageW(second->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
    EXPECT_EQ(FHost.Hot, secondSkin);
    // The first skin's own bits must be cleared as well as the host's pointer, or its next paint
    // would still show frame 4.
    EXPECT_EQ(firstSkin->MouseBits(), 0);
    EXPECT_EQ(PaintedPixels(first->Handle()).At(1, 1), ButtonFrameColour(1));
    EXPECT_EQ(PaintedPixels(second->Handle()).At(1, 1), ButtonFrameColour(4));

    SendMessageW(second->Handle(), CM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(FHost.Hot, nullptr);
}

// A parent window that records the WM_COMMAND its children send.
struct CommandRecorder {
    // Static because the window procedure has no recorder object to reach. The list is therefore
    // shared by every recorder, and the constructor empties it.
    static inline std::vector<std::pair<WPARAM, LPARAM>> Commands;
    static LRESULT CALLBACK Procedure(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_COMMAND) Commands.emplace_back(wParam, lParam);
        return DefWindowProcW(window, msg, wParam, lParam);
    }
    CommandRecorder() {
        WNDCLASSW cls{};
        cls.lpfnWndProc = Procedure;
        cls.hInstance = GetModuleHandleW(nullptr);
        cls.lpszClassName = L"VeneerCommandRecorder";
        // The result is not checked: a second recorder in the same process finds the class already
        // registered, and the window is then made from that first registration.
        RegisterClassW(&cls);
        Window = CreateWindowExW(0, cls.lpszClassName, L"Dialog", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 100,
                                 300, 200, nullptr, nullptr, cls.hInstance, nullptr);
        // Emptied after the window is made, so that neither an earlier recorder's commands nor any
        // sent during creation are counted.
        Commands.clear();
    }
    // Destroys the child windows too, so a skin attached to one of them should be deleted before
    // the recorder goes out of scope.
    ~CommandRecorder() { DestroyWindow(Window); }
    HWND Window;
};

TEST_F(ControlSkinTest, RawDialogButtonClickedThroughTheSkinPostsItsCommand) {
    CommandRecorder dialog;
    // For a child window the menu argument is the control's identifier; 42 comes back in the low
    // word of the command's wParam.
    HWND raw = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON, 10, 10, 80, 25,
                               dialog.Window, reinterpret_cast<HMENU>(42), nullptr, nullptr);
    // There is no library control behind a raw window, so the skin has no owner and the test
    // deletes it itself.
    auto* skin = new TSkinButton(nullptr);
    skin->AttachHandle(raw, {&FHost, FSkinData.get(), nullptr});
    EXPECT_EQ(PaintedPixels(raw).At(1, 1), ButtonFrameColour(5)); // the style's default bit

    SendMessageW(raw, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // Only the pressed bit is compared, because other mouse bits may be set at the same time.
    EXPECT_EQ(skin->MouseBits() & MouseState::Pressed, MouseState::Pressed);
    SendMessageW(raw, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    test::PumpQueued(); // the command is posted
    ASSERT_EQ(CommandRecorder::Commands.size(), 1u);
    EXPECT_EQ(CommandRecorder::Commands[0].first, MAKEWPARAM(42, BN_CLICKED));
    EXPECT_EQ(CommandRecorder::Commands[0].second, reinterpret_cast<LPARAM>(raw));

    // Pressed, then the mouse leaves before the release: the leave clears the face and no click is made.
    SendMessageW(raw, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(raw, CM_MOUSELEAVE, 0, 0);
    SendMessageW(raw, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    test::PumpQueued();
    // Still the one command of the first click; the list is not emptied in between.
    EXPECT_EQ(CommandRecorder::Commands.size(), 1u);
    delete skin;
}

// What the window itself shows at (x, y), read from its window DC with no WM_PAINT let through.
COLORREF Shown(HWND window, int x, int y) {
    // Window coordinates start at the window's outer corner, not at its client area. The DC must
    // be given back with the same window handle.
    HDC dc = GetWindowDC(window);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(window, dc);
    return colour;
}

TEST_F(ControlSkinTest, SystemRepaintsOfAPushButtonAreCoveredByThePaintThatFollows) {
    HWND raw = CreateWindowExW(0, L"BUTTON", L"", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 10, 80, 25,
                               FForm->Handle(), reinterpret_cast<HMENU>(5), nullptr, nullptr);
    auto* skin = new TSkinButton(nullptr);
    skin->AttachHandle(raw, {&FHost, FSkinData.get(), nullptr});
    // RDW_UPDATENOW has the paint done before the call returns, so the first reading does not
    // depend on the message queue.
    RedrawWindow(raw, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_EQ(Shown(raw, 1, 1), ButtonFrameColour(1));
    // Messages after which the button's own procedure paints it at once, without a WM_PAINT: the skin
    // invalidates the button (it never paints inside the caller's message) and covers it at the paint.
    const struct {
        const char* what;
        UINT msg;
        WPARAM wParam;
        LPARAM lParam;
        int frame;
    } cases[] = {
        {"pushed state", BM_SETSTATE, TRUE, 0, 1},
        {"state back", BM_SETSTATE, FALSE, 0, 1},
        {"default style", BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE, 5},
        {"focus", WM_SETFOCUS, 0, 0, 5},
    };
    // One button goes through the cases in order and keeps what earlier ones did: the focus case
    // shows 5 rather than 4 because the default style was set just before it. The pushed state set
    // by message leaves frame 1, unlike a press with the mouse.
    for (const auto& c : cases) {
        SendMessageW(raw, c.msg, c.wParam, c.lParam);
        // Sends WM_PAINT only if part of the window is invalid. Had the skin not invalidated it,
        // the system's own drawing would stay and the next check would fail.
        UpdateWindow(raw);
        EXPECT_EQ(Shown(raw, 1, 1), ButtonFrameColour(c.frame)) << c.what;
    }
    // The skin goes first, while the window it is attached to still exists.
    delete skin;
    DestroyWindow(raw);
}

TEST_F(ControlSkinTest, ClickHandlerThatSwitchesSkinningOffLeavesAWorkingButton) {
    auto* button = Place<TButton>(10, 10, 80, 25);
    // Taken before attaching, to prove later that deleting the skin puts back the very same
    // procedure.
    const TWndMethod original = button->WindowProc;
    TSkinButton* skin = new TSkinButton(button);
    skin->AttachControl(*button, {&FHost, FSkinData.get(), nullptr});
    int clicks = 0;
    button->OnClick = TNotifyEvent([&](TObject*) {
        ++clicks;
        delete skin; // the skin is below on the stack, inside its own mouse-up handling
        // The handler holds the pointer by reference; clearing it keeps a dangling pointer from
        // staying behind in the test.
        skin = nullptr;
    });
    SendMessageW(button->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(button->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->WindowProc, original);
    EXPECT_TRUE(FHost.Skins.empty());
}

// A glyph strip of `images` images of 10 x 8, image n filled with `colour(n)`, the bottom-left pixel of
// each image (the transparent colour) green.
void FillStrip(TBitmap& glyph, int images, COLORREF (*colour)(int)) {
    glyph.SetPixelFormat(pf24bit);
    glyph.SetSize(10 * images, 8);
    // Column x lies in image x / 10 + 1, so column 23 belongs to image 3. The green pixel is at x
    // % 10 == 0 in the last row, 7.
    for (int x = 0; x < 10 * images; ++x)
        for (int y = 0; y < 8; ++y)
            glyph.Canvas().SetPixel(
                x, y, static_cast<TColor>(x % 10 == 0 && y == 7 ? RGB(0, 255, 0) : colour(x / 10 + 1)));
}

COLORREF GlyphColour(int image) {
    return RGB(250, 60 * image, 0);
}

TEST_F(ControlSkinTest, GlyphButtonShowsItsFaceAndTheGlyphOfItsState) {
    auto* other = Place<TButton>(150, 10, 80, 25);
    const struct {
        const char* what;
        int images;
        std::function<void(TBitBtn&)> setUp;
        int frame;
        COLORREF glyph;
    } cases[] = {
        {"normal", 4, [](TBitBtn&) {}, 1, GlyphColour(1)},
        {"focused default", 4,
         [](TBitBtn& b) {
             // Unlike the push button, which shows 5 for this state, the glyph button lets focus
             // win over default and shows 4.
             b.SetDefault(true);
             SetFocus(b.Handle());
         },
         4, GlyphColour(1)},
        {"default", 4, [](TBitBtn& b) { b.SetDefault(true); }, 5, GlyphColour(1)},
        {"pressed, full strip", 4,
         [](TBitBtn& b) { SendMessageW(b.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3)); }, 2,
         GlyphColour(3)},
        // Only a strip of four switches images: a disabled two-image strip greys its first image,
        // (250 + 60 + 0) / 3 = 103.
        {"disabled, two images", 2, [](TBitBtn& b) { b.SetEnabled(false); }, 3, RGB(103, 103, 103)},
    };
    for (const auto& c : cases) {
        SetFocus(other->Handle());
        auto* button = Place<TBitBtn>(10, 10, 60, 30);
        TBitmap glyph;
        FillStrip(glyph, c.images, GlyphColour);
        button->SetGlyph(&glyph);
        button->SetNumGlyphs(c.images);
        auto* skin = new TSkinBitButton(button);
        skin->AttachControl(*button, {&FHost, FSkinData.get(), nullptr});
        c.setUp(*button);
        const PaintedPixels painted(button->Handle());
        EXPECT_EQ(painted.At(1, 1), ButtonFrameColour(c.frame)) << c.what;
        // No caption and Margin -1: the glyph is centred, (60 - 10) / 2 = 25, (30 - 8 + 1) / 2 = 11.
        EXPECT_EQ(painted.At(26, 12), c.glyph) << c.what;
        // The one green pixel does not narrow the box: the seven pixels above it in column 25 have
        // the glyph's colour.
        const RECT box = painted.BoundsOf(c.glyph);
        EXPECT_EQ(box.left, 25) << c.what;
        EXPECT_EQ(box.top, 11) << c.what;
        // The bottom-left pixel's colour is transparent: the face shows through.
        EXPECT_EQ(painted.At(25, 18), ButtonFrameColour(c.frame)) << c.what;
        delete button;
    }
}

// A speed button has no window of its own, so it is painted through the form and gets its mouse
// messages by Perform.
TEST_F(ControlSkinTest, SpeedButtonFaceFollowsItsStateAndItsGlyphSitsOnePixelFurtherIn) {
    auto* speed = new TSpeedButton(FForm);
    speed->SetBounds(20, 100, 60, 30);
    speed->SetParent(FForm);
    TBitmap glyph;
    FillStrip(glyph, 1, GlyphColour);
    speed->SetGlyph(&glyph);
    auto* skin = new TSkinSpeedButton(speed);
    skin->AttachControl(*speed, {&FHost, FSkinData.get(), nullptr});
    EXPECT_EQ(skin->SkinState(), TControlSkinState::Attached);
    EXPECT_EQ(FHost.Skins.size(), 1u);

    // Paints the whole form into a new picture on each call, so every check sees the current
    // state. The offsets 20 and 100 are the button's place on the form.
    const auto paintedAt = [&](int x, int y) {
        PaintedPixels picture(300, 200);
        SendMessageW(FForm->Handle(), WM_PAINT, reinterpret_cast<WPARAM>(picture.Dc()), 0);
        return picture.At(20 + x, 100 + y);
    };
    EXPECT_EQ(paintedAt(1, 1), ButtonFrameColour(1));
    // Centred with Margin -1 and no caption: (60 - 10) / 2 + 1 = 26.
    EXPECT_EQ(paintedAt(26, 12), GlyphColour(1));
    // The column just left of the glyph must not have its colour, which rules out the glyph
    // button's 25.
    EXPECT_NE(paintedAt(25, 12), GlyphColour(1));

    speed->Perform(CM_MOUSEENTER);
    EXPECT_EQ(paintedAt(1, 1), ButtonFrameColour(4));
    speed->Perform(CM_MOUSELEAVE);
    // A button held down shows pressed, even when disabled.
    speed->SetGroupIndex(1);
    // Lets the only button of its group come up again at SetDown(false) below.
    speed->SetAllowAllUp(true);
    speed->SetDown(true);
    speed->SetEnabled(false);
    EXPECT_EQ(paintedAt(1, 1), ButtonFrameColour(2));
    speed->SetDown(false);
    // Still disabled, so once it is up the button shows 3 and not 1.
    EXPECT_EQ(paintedAt(1, 1), ButtonFrameColour(3));

    const TWndMethod hooked = speed->WindowProc;
    delete skin;
    EXPECT_NE(speed->WindowProc, hooked);
    EXPECT_TRUE(FHost.Skins.empty());
}

TEST_F(ControlSkinTest, ASkinWithoutAButtonPictureLeavesTheButtonToTheSystemButStillOwnsItsPaint) {
    // Declared before the skin that uses it and still alive when that skin is deleted at the end.
    TSkinData bare(nullptr);
    ASSERT_TRUE(LoadControlTestSkin(bare, {.WithButtons = false}));
    auto* button = Place<TButton>(10, 10, 80, 25);
    auto* skin = new TSkinButton(button);
    skin->AttachControl(*button, {&FHost, &bare, nullptr});
    PaintedPixels picture(80, 25);
    const RECT whole{0, 0, 80, 25};
    // Black is the marker: any drawing by the skin or the system at the tested pixel would replace
    // it.
    FillRect(picture.Dc(), &whole, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SendMessageW(button->Handle(), WM_PAINT, reinterpret_cast<WPARAM>(picture.Dc()), 0);
    EXPECT_EQ(picture.At(1, 1), RGB(0, 0, 0)); // nothing drawn, and the system did not paint either
    delete skin;
}

} // namespace
} // namespace veneer::testing
