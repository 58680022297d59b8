// The control-skin base on real windows: the three ways of attaching and what each gives back, the
// window's destruction, consumed messages, and the thunks and GDI handles a skin's life leaves behind.
#include "tests/skin/controls/ControlSkinFixture.h"

#include "skin/controls/SkinButtons.h"
#include "skin/controls/SkinCheckMarks.h"
#include "skin/controls/SkinScrollbar.h"
#include "skin/imaging/ScratchPicture.h"
#include "ui/controls/Buttons.h"
#include "ui/controls/Edits.h"
#include "ui/controls/SpeedButton.h"
#include "ui/controls/ObjectInstance.h"
#include "ui/graphics/GdiHandles.h"

namespace veneer::testing {
namespace {

TEST_F(ControlSkinTest, AttachControlHooksOnceAndDestructionPutsEverythingBack) {
    auto* button = Place<TButton>(10, 10, 80, 25);
    button->SetColor(RGB(9, 8, 7));
    const TWndMethod original = button->WindowProc;

    auto* skin = new TSkinButton(button);
    skin->AttachControl(*button, {&FHost, FSkinData.get(), nullptr, true});
    const TWndMethod hooked = button->WindowProc;
    EXPECT_NE(hooked, original);
    EXPECT_TRUE(button->DoubleBuffered());
    EXPECT_EQ(skin->Handle(), button->Handle());
    EXPECT_EQ(skin->SkinState(), TControlSkinState::Attached);
    EXPECT_EQ(ColorToRGB(button->Color()), ColorToRGB(FSkinData->ButtonFaceColor));
    ASSERT_EQ(FHost.Skins.size(), 1u);

    // A second attach changes nothing: not hooked twice, not listed twice, the saved colour kept.
    skin->AttachControl(*button, {&FHost, FSkinData.get(), nullptr, true});
    EXPECT_EQ(button->WindowProc, hooked);
    EXPECT_EQ(FHost.Skins.size(), 1u);

    skin->RestoreControl();
    EXPECT_EQ(button->Color(), static_cast<TColor>(RGB(9, 8, 7)));
    EXPECT_FALSE(button->DoubleBuffered()) << "given back too";
    delete skin;
    EXPECT_EQ(button->WindowProc, original);
    EXPECT_TRUE(FHost.Skins.empty());
}

TEST_F(ControlSkinTest, SkinChangedGivesAReplacedColourTheNewFace) {
    auto* button = Place<TButton>(10, 10, 80, 25);
    button->SetColor(RGB(9, 8, 7));
    auto* replaced = new TSkinButton(button);
    replaced->AttachControl(*button, {&FHost, FSkinData.get(), nullptr, true});
    auto* box = Place<TCheckBox>(10, 40, 100, 20);
    box->SetColor(RGB(6, 5, 4));
    auto* kept = new TSkinCheckBox(box);
    kept->AttachControl(*box, {&FHost, FSkinData.get(), nullptr});

    FSkinData->ButtonFaceColor = RGB(11, 22, 33); // as a load of another skin leaves it
    replaced->SkinChanged();
    kept->SkinChanged();
    EXPECT_EQ(button->Color(), static_cast<TColor>(RGB(11, 22, 33)));
    EXPECT_EQ(box->Color(), static_cast<TColor>(RGB(6, 5, 4)));
    replaced->RestoreControl();
    EXPECT_EQ(button->Color(), static_cast<TColor>(RGB(9, 8, 7)));
}

TEST_F(ControlSkinTest, AttachHandleSubclassesARawWindowAndGivesItsProcedureBack) {
    HWND raw = CreateWindowExW(0, L"BUTTON", L"Raw", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 50, 80, 25,
                               FForm->Handle(), reinterpret_cast<HMENU>(7), nullptr, nullptr);
    ASSERT_TRUE(raw);
    const LONG_PTR original = GetWindowLongPtrW(raw, GWLP_WNDPROC);
    const int thunks = ObjectInstanceCount();

    auto* skin = new TSkinButton(nullptr);
    skin->AttachHandle(raw, {&FHost, FSkinData.get(), nullptr});
    EXPECT_NE(GetWindowLongPtrW(raw, GWLP_WNDPROC), original);
    EXPECT_EQ(ObjectInstanceCount(), thunks + 1);
    EXPECT_EQ(skin->SkinState(), TControlSkinState::Attached);
    // The skin sees the window's messages: its paint is the skin's face, not the system's button.
    EXPECT_EQ(PaintedPixels(raw).At(1, 1), ButtonFrameColour(1));

    delete skin;
    EXPECT_EQ(GetWindowLongPtrW(raw, GWLP_WNDPROC), original);
    EXPECT_EQ(ObjectInstanceCount(), thunks);
    EXPECT_TRUE(FHost.Skins.empty());
    DestroyWindow(raw);
}

TEST_F(ControlSkinTest, ARawWindowsDestructionLeavesTheSkinToBeFreed) {
    HWND raw = CreateWindowExW(0, L"BUTTON", L"Raw", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 10, 50, 80, 25,
                               FForm->Handle(), nullptr, nullptr, nullptr);
    auto* skin = new TSkinButton(nullptr);
    skin->AttachHandle(raw, {&FHost, FSkinData.get(), nullptr});
    DestroyWindow(raw);
    EXPECT_EQ(skin->SkinState(), TControlSkinState::WindowGone);
    delete skin;
    EXPECT_TRUE(FHost.Skins.empty());
}

// A skin that its control does not own (the application chose its owner, or the form skin owns it) hears
// of the control's end and lets go of it without touching it.
TEST_F(ControlSkinTest, AControlFreedBeforeItsSkinIsLetGoOf) {
    auto* box = Place<TCheckBox>(10, 10, 100, 20);
    TComponent keeper(nullptr);
    auto* skin = new TSkinCheckBox(&keeper);
    skin->AttachControl(*box, {&FHost, FSkinData.get(), nullptr, true});
    delete box;
    EXPECT_EQ(skin->SkinState(), TControlSkinState::WindowGone);
    EXPECT_EQ(skin->Control(), nullptr);
    skin->RestoreControl(); // nothing to give back to
    delete skin;
    EXPECT_TRUE(FHost.Skins.empty());
}

TEST_F(ControlSkinTest, DestroyingTheControlFreesItsSkin) {
    auto* button = Place<TButton>(10, 10, 80, 25);
    auto* skin = new TSkinButton(button);
    skin->AttachControl(*button, {&FHost, FSkinData.get(), nullptr});
    ASSERT_EQ(FHost.Skins.size(), 1u);
    delete button;
    EXPECT_TRUE(FHost.Skins.empty());
}

TEST_F(ControlSkinTest, AConsumedMessageNeverReachesTheControl) {
    auto* button = Place<TButton>(10, 10, 80, 25);
    test::WindowProcRecorder below(*button); // sits under the skin, where the control's procedure is
    auto* skin = new TSkinButton(button);
    skin->AttachControl(*button, {&FHost, FSkinData.get(), nullptr});

    SendMessageW(button->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(button->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(6, 6));
    EXPECT_EQ(below.Count(WM_LBUTTONDOWN), 0);
    EXPECT_EQ(below.Count(WM_MOUSEMOVE), 1);
    EXPECT_NE(GetCapture(), button->Handle()); // the control never saw the press, so never captured
    EXPECT_EQ(PaintedPixels(button->Handle()).At(1, 1), ButtonFrameColour(2));
    EXPECT_EQ(below.Count(WM_PAINT), 0);
    delete skin;
}

// A program (or a second library) that replaces a control's WindowProc after the skin did, as programs
// do: it keeps what it found and puts it back when it is done, whatever is there by then.
struct ProgramHook {
    TControl& Control;
    TWndMethod Saved;
    int Seen = 0;
    explicit ProgramHook(TControl& control) : Control(control), Saved(control.WindowProc) {
        control.WindowProc = TWndMethod::Of<&ProgramHook::Hooked>(this);
    }
    void Hooked(TMessage& message) {
        if (message.Msg == WM_USER + 31) ++Seen;
        Saved(message);
    }
    void Unhook() { Control.WindowProc = Saved; }
};

TEST_F(ControlSkinTest, AHookPutOnAfterTheSkinKeepsWorkingWhenTheSkinGoes) {
    struct Case {
        const char* What;
        std::function<TControl&()> Place;
        std::function<TSkinControl*(TControl&)> Attach;
    };
    const Case cases[] = {
        {"the control-skin base (a push button)",
         [this]() -> TControl& { return *Place<TButton>(10, 10, 80, 25); },
         [this](TControl& control) -> TSkinControl* {
             auto* skin = new TSkinButton(&control);
             skin->AttachControl(control, {&FHost, FSkinData.get(), nullptr});
             return skin;
         }},
        {"the scroll-bar skin (a memo)", [this]() -> TControl& { return *Place<TMemo>(10, 10, 120, 60); },
         [this](TControl& control) -> TSkinControl* {
             auto* skin = new TSkinScrollbar(&control);
             skin->AttachControl(static_cast<TWinControl&>(control),
                                 {&FHost, FSkinData.get(), nullptr, false, true});
             return skin;
         }},
        {"the speed-button skin (no window)",
         [this]() -> TControl& {
             auto* button = new TSpeedButton(FForm);
             button->SetBounds(10, 10, 30, 30);
             button->SetParent(FForm);
             return *button;
         },
         [this](TControl& control) -> TSkinControl* {
             auto* skin = new TSkinSpeedButton(&control);
             skin->AttachControl(control, {&FHost, FSkinData.get(), nullptr});
             return skin;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TControl& control = c.Place();
        const TWndMethod original = control.WindowProc;
        TSkinControl* skin = c.Attach(control);
        ProgramHook program(control);

        delete skin; // as switching skinning off does
        control.Perform(WM_USER + 31);
        EXPECT_EQ(program.Seen, 1) << "the program's hook is still called";
        EXPECT_EQ(control.WindowProc, TWndMethod::Of<&ProgramHook::Hooked>(&program));

        // What the program saved leads on to the control's own procedure, not into the freed skin.
        program.Unhook();
        test::WindowProcRecorder below(control);
        EXPECT_EQ(control.Perform(WM_USER + 31), 0);
        EXPECT_EQ(below.Count(WM_USER + 31), 1);
        below.Restore();
        EXPECT_NE(control.WindowProc, original) << "the skin's forwarder stays until the control goes";
        delete &control; // frees the forwarder with it
    }
}

TEST_F(ControlSkinTest, ASkinsLifeGivesBackEveryThunkAndGdiHandle) {
    auto* button = Place<TButton>(10, 10, 80, 25);
    auto* box = Place<TCheckBox>(10, 40, 100, 20);
    HWND raw = CreateWindowExW(0, L"BUTTON", L"Raw", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 10, 70, 80,
                               20, FForm->Handle(), nullptr, nullptr, nullptr);
    const HWND windows[] = {button->Handle(), box->Handle(), raw};
    const auto skinPaintAndFree = [&] {
        auto* buttonSkin = new TSkinButton(button);
        buttonSkin->AttachControl(*button, {&FHost, FSkinData.get(), nullptr, true});
        auto* boxSkin = new TSkinCheckBox(box);
        boxSkin->AttachControl(*box, {&FHost, FSkinData.get(), nullptr});
        auto* rawSkin = new TSkinRadioButton(nullptr);
        rawSkin->AttachHandle(raw, {&FHost, FSkinData.get(), nullptr});
        for (HWND window : windows) {
            RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            const PaintedPixels skinned(window);
        }
        for (TSkinControl* skin : std::initializer_list<TSkinControl*>{buttonSkin, boxSkin, rawSkin}) {
            skin->RestoreControl();
            delete skin;
        }
    };
    // The first life leaves what is not the skins': the controls' own fonts and brushes, and the DCs the
    // skin data's strips are selected into for drawing (the skin data keeps those).
    skinPaintAndFree();
    ReleaseScratchSurfaces();
    const long handles = GdiLiveHandles();
    const int thunks = ObjectInstanceCount();

    skinPaintAndFree();
    ReleaseScratchSurfaces();
    EXPECT_EQ(GdiLiveHandles(), handles);
    EXPECT_EQ(ObjectInstanceCount(), thunks);
    DestroyWindow(raw);
}

} // namespace
} // namespace veneer::testing
