// Caption buttons on a real skinned form: the frames they show under the mouse (read back from the
// window), what a click posts, which buttons a window's boxes and state allow, and the system menu that
// the right button and the icon button open. The skin is our default one.
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/frame/NCObject.h"
#include "skin/frame/SkinMessages.h"
#include "skin/imaging/ScratchPicture.h"
#include "skin/manager/SkinManager.h"
#include "ui/controls/Application.h"
#include "ui/controls/Form.h"
#include "ui/core/Text.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/menus/Menus.h"

#include "tests/skin/data/SkinFixtures.h"
#include "tests/harness/MessagePump.h"
#include "tests/harness/TestManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <cstdio>
#include <vector>

namespace veneer {
namespace {

using namespace testing;

// A pixel of a strip frame that differs between the frames `a` and `b` and is not the key colour, as
// an offset into the frame; the pixel tells the two looks apart when read back from the window.
std::optional<POINT> TellingPixel(TBitmap& strip, int frameCount, int a, int b) {
    const int w = strip.Width() / frameCount;
    HDC dc = strip.Canvas().Handle();
    for (int y = 0; y < strip.Height(); ++y) {
        for (int x = 0; x < w; ++x) {
            const COLORREF pa = GetPixel(dc, (a - 1) * w + x, y);
            const COLORREF pb = GetPixel(dc, (b - 1) * w + x, y);
            if (pa != pb && pa != RGB(255, 0, 255) && pb != RGB(255, 0, 255)) return POINT{x, y};
        }
    }
    return std::nullopt;
}

COLORREF FramePixel(TBitmap& strip, int frameCount, int frame, POINT at) {
    return GetPixel(strip.Canvas().Handle(), (frame - 1) * (strip.Width() / frameCount) + at.x, at.y);
}

COLORREF WindowPixel(HWND window, int x, int y) {
    WindowDC dc(window);
    return GetPixel(dc.get(), x, y);
}

// The one posted message of `msg` for `window`, taken from the queue (so that a posted size command is
// never carried out: without a window manager the X server would undo it at once).
std::optional<MSG> TakePosted(HWND window, UINT msg) {
    MSG m;
    if (PeekMessageW(&m, window, msg, msg, PM_REMOVE)) return m;
    return std::nullopt;
}

class CaptionButtonWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { App = new TApplication(nullptr); }
    static void TearDownTestSuite() { delete std::exchange(App, nullptr); }

    void SetUp() override {
        const Bytes package = ReadFileBytes(SkinPackagePath("daylight"));
        FData.SkinStream().WriteBuffer(package.data(), package.size());
        ASSERT_TRUE(FData.LoadSkin());
        FManager = &StartTestManager(FData);
        FManager->SetEnabled(true);
    }

    void TearDown() override {
        FForm.reset();
        FreeSkinManager();
        ReleaseScratchSurfaces();
    }

    // A shown, skinned form; `icons` are its border icons.
    TWinSkinForm& SkinnedForm(TBorderIcons icons = {biSystemMenu, biMinimize, biMaximize}) {
        FForm = std::make_unique<TForm>(nullptr);
        FForm->SetBorderIcons(icons);
        FForm->SetBounds(80, 80, 360, 240);
        FForm->SetCaption("Buttons");
        FForm->Show();
        SetForegroundWindow(FForm->Handle());
        PumpQueued();
        if (!FManager->FindFormSkin(FForm->Handle())) FManager->SkinWindow(FForm->Handle());
        TWinSkinForm* skin = FManager->FindFormSkin(FForm->Handle());
        EXPECT_NE(skin, nullptr);
        PumpUntil([&] { return skin->State() == TFormSkinState::Ready; });
        // Another test program on the same display may hold the foreground: the active look is asked for
        // directly rather than depending on which window the X server focused.
        SendMessageW(FForm->Handle(), WM_NCACTIVATE, TRUE, 0);
        RedrawWindow(FForm->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        PumpQueued();
        return *skin;
    }

    static TWinSysButton* Button(TWinSkinForm& skin, int action) {
        for (auto& button : skin.Title().CaptionButtons().Buttons())
            if (button->SkinButton.Action == action && button->Visible) return button.get();
        return nullptr;
    }

    // The lParam of a non-client mouse message at `at` (window coordinates).
    LPARAM ScreenPoint(POINT at) const {
        RECT window{};
        GetWindowRect(FForm->Handle(), &window);
        return MAKELPARAM(window.left + at.x, window.top + at.y);
    }
    static POINT Centre(const RECT& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    void Mouse(UINT msg, POINT at, WPARAM hit = HTCAPTION) {
        SendMessageW(FForm->Handle(), msg, hit, ScreenPoint(at));
    }
    void Click(TWinSysButton& button) {
        Mouse(WM_NCMOUSEMOVE, Centre(button.BoundsRect));
        Mouse(WM_NCLBUTTONDOWN, Centre(button.BoundsRect));
        Mouse(WM_NCLBUTTONUP, Centre(button.BoundsRect));
    }
    // A bare stretch of the title, away from every button and the caption text.
    POINT BareTitle(TWinSkinForm& skin) const {
        RECT window{};
        GetWindowRect(skin.Handle(), &window);
        return {(window.right - window.left) / 2 + 40, skin.Frame().Metrics().TitleHeight / 2};
    }

    static TApplication* App;
    TSkinData FData{nullptr};
    TSkinManage* FManager = nullptr;
    std::unique_ptr<TForm> FForm;
};

TApplication* CaptionButtonWindowTest::App = nullptr;

TEST_F(CaptionButtonWindowTest, FramesFollowTheMouseAndOnlyAReleaseOnThePressedButtonClicks) {
    TWinSkinForm& skin = SkinnedForm();
    TWinSysButton* close = Button(skin, 0);
    ASSERT_NE(close, nullptr);
    TDataSkinSysButton& record = close->SkinButton;
    ASSERT_EQ(record.FrameCount, 4);
    const auto hotPixel = TellingPixel(record.Image, 4, 1, 3);
    const auto pressedPixel = TellingPixel(record.Image, 4, 1, 2);
    ASSERT_TRUE(hotPixel && pressedPixel) << "the skin's close button has distinct looks";
    const HWND window = FForm->Handle();
    auto shown = [&](POINT at) {
        return WindowPixel(window, close->BoundsRect.left + at.x, close->BoundsRect.top + at.y);
    };

    EXPECT_EQ(shown(*hotPixel), FramePixel(record.Image, 4, 1, *hotPixel)) << "normal";
    Mouse(WM_NCMOUSEMOVE, Centre(close->BoundsRect));
    EXPECT_EQ(shown(*hotPixel), FramePixel(record.Image, 4, 3, *hotPixel)) << "hot";
    Mouse(WM_NCLBUTTONDOWN, Centre(close->BoundsRect));
    EXPECT_EQ(shown(*pressedPixel), FramePixel(record.Image, 4, 2, *pressedPixel)) << "pressed";

    // Pressed, moved off onto the bare title, released there: no action.
    Mouse(WM_NCMOUSEMOVE, BareTitle(skin));
    EXPECT_EQ(skin.Title().HotObject(), nullptr);
    EXPECT_EQ(shown(*hotPixel), FramePixel(record.Image, 4, 1, *hotPixel)) << "normal again";
    Mouse(WM_NCLBUTTONUP, BareTitle(skin));
    EXPECT_FALSE(TakePosted(window, WM_CLOSE));

    Click(*close);
    EXPECT_TRUE(TakePosted(window, WM_CLOSE)) << "a click on the close button closes";

    // The inactive look (frame 4) when the window loses activation; the mouse no longer lights it.
    const auto inactivePixel = TellingPixel(record.Image, 4, 1, 4);
    ASSERT_TRUE(inactivePixel);
    SendMessageW(window, WM_NCACTIVATE, FALSE, 0);
    EXPECT_EQ(shown(*inactivePixel), FramePixel(record.Image, 4, 4, *inactivePixel)) << "inactive";
    Mouse(WM_NCMOUSEMOVE, Centre(close->BoundsRect));
    EXPECT_EQ(skin.Title().HotObject(), nullptr);
}

TEST_F(CaptionButtonWindowTest, ButtonsPostTheirCommandsAndFollowTheWindowState) {
    TWinSkinForm& skin = SkinnedForm();
    const HWND window = FForm->Handle();
    TWinSysButton* maximize = Button(skin, 1);
    ASSERT_NE(maximize, nullptr);
    const String maximizeName = maximize->SkinButton.Name;

    Click(*maximize);
    auto command = TakePosted(window, WM_SYSCOMMAND);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->wParam, static_cast<WPARAM>(SC_MAXIMIZE));
    EXPECT_EQ(skin.WindowState(), TSkinWindowState::Maximized);
    skin.Title().CaptionButtons().LayOut();
    TWinSysButton* restore = Button(skin, 1);
    ASSERT_NE(restore, nullptr) << "the restore button shows while maximized";
    EXPECT_NE(restore->SkinButton.Name, maximizeName);

    Click(*restore);
    command = TakePosted(window, WM_SYSCOMMAND);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->wParam, static_cast<WPARAM>(SC_RESTORE));
    EXPECT_EQ(skin.WindowState(), TSkinWindowState::Normal);
    skin.Title().CaptionButtons().LayOut();
    ASSERT_NE(Button(skin, 1), nullptr);
    EXPECT_EQ(Button(skin, 1)->SkinButton.Name, maximizeName);

    TWinSysButton* help = Button(skin, 40);
    ASSERT_NE(help, nullptr);
    Click(*help);
    auto application = TakePosted(window, WM_SKINBUTTON);
    ASSERT_TRUE(application) << "an application action posts its value";
    EXPECT_EQ(application->wParam, 40u);

    TWinSysButton* minimize = Button(skin, 2);
    ASSERT_NE(minimize, nullptr);
    Click(*minimize);
    command = TakePosted(window, WM_SYSCOMMAND);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->wParam, static_cast<WPARAM>(SC_MINIMIZE));
    EXPECT_EQ(skin.WindowState(), TSkinWindowState::Minimized);
}

// Whether the system animates minimizing and maximizing (a setting of the user's whole session).
bool MinMaxAnimation() {
    ANIMATIONINFO animation{};
    animation.cbSize = sizeof animation;
    SystemParametersInfoW(SPI_GETANIMATION, sizeof animation, &animation, 0);
    return animation.iMinAnimate != 0;
}

void SetMinMaxAnimation(bool on) {
    ANIMATIONINFO animation{};
    animation.cbSize = sizeof animation;
    animation.iMinAnimate = on ? 1 : 0;
    SystemParametersInfoW(SPI_SETANIMATION, sizeof animation, &animation, 0);
}

// Records whether the animation was on while the library's handling carried out a size command.
struct AnimationDuringSizeCommands {
    TWndMethod Below;
    std::vector<bool> Seen;
    void Method(TMessage& message) {
        if (message.Msg == WM_SYSCOMMAND) Seen.push_back(MinMaxAnimation());
        Below(message);
    }
};

// A caption button's size command is carried out without the system's animation, which would show the
// system's frame; the user's setting is back as soon as the command is done, for every other program.
TEST_F(CaptionButtonWindowTest, ASizeCommandLeavesTheUsersAnimationSettingAsItWas) {
    // Wine keeps no animation setting (it answers off, always), so the test has nothing to check there.
    // It says so instead of GTEST_SKIP, which ends the 32-bit test program under Wine and qemu with
    // "stack smashing detected" once the skipped test returns.
    TWinSkinForm& skin = SkinnedForm();
    const HWND window = FForm->Handle();
    const bool userSetting = MinMaxAnimation();
    SetMinMaxAnimation(true);
    if (!MinMaxAnimation()) {
        std::printf("  not checked: the system keeps no animation setting (Wine answers off, always)\n");
        return;
    }
    AnimationDuringSizeCommands during;
    during.Below = FForm->WindowProc;
    FForm->WindowProc = TWndMethod::Of<&AnimationDuringSizeCommands::Method>(&during);
    for (const int action : {1, 2}) { // maximize, then minimize
        TWinSysButton* button = Button(skin, action);
        ASSERT_NE(button, nullptr) << action;
        Click(*button);
        const auto command = TakePosted(window, WM_SYSCOMMAND);
        ASSERT_TRUE(command) << action;
        DispatchMessageW(&*command);
        EXPECT_TRUE(MinMaxAnimation()) << action << ": the user's setting is back after the command";
        skin.Title().CaptionButtons().LayOut();
    }
    FForm->WindowProc = during.Below;
    SetMinMaxAnimation(userSetting);
    EXPECT_EQ(during.Seen, (std::vector<bool>{false, false})) << "off while each command ran";
}

TEST_F(CaptionButtonWindowTest, ButtonsAreHitWhereTheWindowIsNotWhereItWasPainted) {
    // A hidden window is never painted: the close button is found from the window's size alone, before
    // any paint and again after a resize. Opaque borders: a shaped window's region is cut from the composed
    // frame, which would lay the title out as a side effect.
    for (TDataSkinBorder* border :
         {FData.BorderLeft(), FData.BorderRight(), FData.BorderTop(), FData.BorderBottom()})
        border->Trans = 0;
    FForm = std::make_unique<TForm>(nullptr);
    FForm->SetBorderIcons({biSystemMenu, biMinimize, biMaximize});
    FForm->SetBounds(80, 80, 360, 240);
    FForm->SetCaption("Hidden");
    const HWND window = FForm->Handle();
    if (!FManager->FindFormSkin(window)) FManager->SkinWindow(window);
    TWinSkinForm* skin = FManager->FindFormSkin(window);
    ASSERT_NE(skin, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return skin->State() == TFormSkinState::Ready; }));
    ASSERT_FALSE(IsWindowVisible(window));

    const auto& buttons = skin->Title().CaptionButtons().Buttons();
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [](const auto& button) { return button->SkinButton.Action == 0; });
    ASSERT_NE(found, buttons.end());
    const TDataSkinSysButton& record = (*found)->SkinButton;
    ASSERT_EQ(record.Align, 1) << "our skin hangs the close button from the right edge";
    const auto closeCentre = [&] {
        RECT r{};
        GetWindowRect(window, &r);
        return POINT{r.right - r.left - record.XCoord + record.Image.Width() / record.FrameCount / 2,
                     record.YCoord + record.Image.Height() / 2};
    };
    // HTNOWHERE: a press the skin does not take must not start the system's move loop.
    const auto click = [&](POINT at) {
        Mouse(WM_NCLBUTTONDOWN, at, HTNOWHERE);
        Mouse(WM_NCLBUTTONUP, at, HTNOWHERE);
    };

    const POINT before = closeCentre();
    click(before);
    EXPECT_TRUE(TakePosted(window, WM_CLOSE)) << "before any paint";

    SetWindowPos(window, nullptr, 0, 0, 460, 240, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    click(before);
    EXPECT_FALSE(TakePosted(window, WM_CLOSE)) << "where the button was before the resize";
    click(closeCentre());
    EXPECT_TRUE(TakePosted(window, WM_CLOSE)) << "where it is after the resize, still unpainted";

    // A hit test only finds: the button stays where it was last placed until something places it.
    const RECT placed = (*found)->BoundsRect;
    SetWindowPos(window, nullptr, 0, 0, 560, 240, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(skin->Title().ButtonAt(closeCentre()), found->get());
    EXPECT_TRUE(EqualRect(&placed, &(*found)->BoundsRect)) << "the hit test moved the button";
}

TEST_F(CaptionButtonWindowTest, AWindowWithoutAMaximizeBoxShowsNoMaximizeButton) {
    TWinSkinForm& skin = SkinnedForm({biSystemMenu, biMinimize});
    EXPECT_EQ(Button(skin, 1), nullptr);
    EXPECT_NE(Button(skin, 2), nullptr);
    EXPECT_NE(Button(skin, 0), nullptr);
    EXPECT_EQ(Button(skin, 40), nullptr) << "the help button of our skin asks for a maximize box too";
}

// What the timer saw of the open menu, then closes it.
struct MenuCheck {
    HWND popup = nullptr;
    LRESULT skinned = 0;
    TPopupMenu* menu = nullptr;
    bool restoreEnabled = true;
    bool maximizeEnabled = false;
};
MenuCheck* gMenuCheck = nullptr;

void CALLBACK InspectAndCloseMenu(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (gMenuCheck) {
        gMenuCheck->popup = FindWindowW(L"#32768", nullptr);
        if (gMenuCheck->popup) gMenuCheck->skinned = SendMessageW(gMenuCheck->popup, WM_SKINQUERY, 0, 0);
        if (gMenuCheck->menu) {
            gMenuCheck->restoreEnabled = gMenuCheck->menu->Items()->Items(0)->Enabled();
            gMenuCheck->maximizeEnabled = gMenuCheck->menu->Items()->Items(1)->Enabled();
        }
    }
    EndMenu();
}

TEST_F(CaptionButtonWindowTest, TheRightButtonOnTheTitleOpensTheSkinnedSystemMenuAtOnce) {
    TWinSkinForm& skin = SkinnedForm();
    ASSERT_NE(skin.Title().SkinnedSystemMenu(), nullptr);
    MenuCheck check;
    check.menu = skin.Title().SkinnedSystemMenu();
    gMenuCheck = &check;
    SetTimer(nullptr, 0, 300, &InspectAndCloseMenu);
    // The press alone opens it; this returns once the timer has closed the menu.
    Mouse(WM_NCRBUTTONDOWN, BareTitle(skin));
    gMenuCheck = nullptr;
    ASSERT_NE(check.popup, nullptr) << "a menu was open";
    EXPECT_EQ(check.skinned, 1) << "and wore the skin";
    EXPECT_FALSE(check.restoreEnabled) << "a normal window cannot be restored";
    EXPECT_TRUE(check.maximizeEnabled);
}

// Safety timers, so that a test never hangs in a menu that nothing else closes.
void CALLBACK EndAnyMenu(HWND, UINT, UINT_PTR, DWORD) {
    EndMenu();
}

bool EndedBySafety = false; // a menu was still open when the safety timer fired

void CALLBACK EndAnyMenuNoting(HWND, UINT, UINT_PTR, DWORD) {
    EndedBySafety = FindWindowW(L"#32768", nullptr) != nullptr;
    EndMenu();
}

TEST_F(CaptionButtonWindowTest, ADoubleClickOnTheIconClosesTheWindow) {
    TWinSkinForm& skin = SkinnedForm();
    TWinSysButton* icon = Button(skin, 3);
    ASSERT_NE(icon, nullptr);
    int closes = 0;
    FForm->OnClose = [&](TObject*, TCloseAction& action) {
        ++closes;
        action = caNone;
    };
    RECT window{};
    GetWindowRect(FForm->Handle(), &window);
    const POINT centre = Centre(icon->BoundsRect);
    SetCursorPos(window.left + centre.x, window.top + centre.y);
    ASSERT_TRUE(PumpUntil([&] {
        POINT at{};
        return GetCursorPos(&at) && at.x == window.left + centre.x && at.y == window.top + centre.y;
    }));
    // A person's double click, as real input: the system turns the second press into WM_NCLBUTTONDBLCLK
    // (the first click opens the system menu, which the second one closes).
    INPUT clicks[4] = {};
    for (int i = 0; i < 4; ++i) {
        clicks[i].type = INPUT_MOUSE;
        clicks[i].mi.dwFlags = i % 2 == 0 ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
    }
    const UINT_PTR safety = SetTimer(nullptr, 0, 1500, &EndAnyMenu);
    ASSERT_EQ(SendInput(4, clicks, sizeof(INPUT)), 4u);
    EXPECT_TRUE(PumpUntil([&] { return closes > 0; }, 3000)) << "the double click did not close the window";
    KillTimer(nullptr, safety);
    EXPECT_EQ(closes, 1);
    EXPECT_NE(skin.WindowState(), TSkinWindowState::Maximized)
        << "the double click was taken for the title's";
    EXPECT_FALSE(TakePosted(FForm->Handle(), WM_SYSCOMMAND));
}

// The skin switched off while its system menu is open: the manager's timer runs inside the menu loop that
// the form skin's window procedure started, with the system menu object below on the stack.
TEST_F(CaptionButtonWindowTest, SwitchingOffUnderTheOpenSystemMenuWaitsForItToClose) {
    TWinSkinForm& skin = SkinnedForm();
    const HWND window = FForm->Handle();
    bool switchedOff = false, keptWhileOpen = false;
    FData.OnSkinChanged = [&](TObject*) {
        switchedOff = true;
        keptWhileOpen = std::find(FManager->FormSkins().begin(), FManager->FormSkins().end(), &skin) !=
                            FManager->FormSkins().end() &&
                        skin.Title().SkinnedSystemMenu() != nullptr;
    };
    EndedBySafety = false;
    const UINT_PTR safety = SetTimer(nullptr, 0, 1500, &EndAnyMenuNoting);
    FManager->Request(TSkinAction::Deactivate, FData);
    Mouse(WM_NCRBUTTONDOWN, BareTitle(skin)); // returns once the menu has closed
    KillTimer(nullptr, safety);
    EXPECT_TRUE(switchedOff);
    EXPECT_TRUE(keptWhileOpen) << "the form skin and its system menu were freed under the open menu";
    EXPECT_FALSE(EndedBySafety) << "the skin's going ends the menu";
    EXPECT_TRUE(PumpUntil([&] { return FManager->FormSkins().empty(); }));
    EXPECT_EQ(SendMessageW(window, WM_SKINQUERY, 0, 0), 0);
}

// Whether every caption button of `skin` draws from a record of `data`'s current model.
bool ButtonsDrawFromTheModel(const TWinSkinForm& skin, const TSkinData& data) {
    if (skin.Title().CaptionButtons().Buttons().empty()) return false;
    for (const auto& button : skin.Title().CaptionButtons().Buttons()) {
        const bool current =
            std::any_of(data.CaptionButtons.begin(), data.CaptionButtons.end(),
                        [&](const auto& record) { return record.get() == &button->SkinButton; });
        if (!current) return false;
    }
    return true;
}

TEST_F(CaptionButtonWindowTest, ButtonsFollowEveryModelChangeAndOutliveARefusedSkinFile) {
    TWinSkinForm& skin = SkinnedForm();
    ASSERT_TRUE(ButtonsDrawFromTheModel(skin, FData));
    // A load replaces the records at once; no reskin is asked (a component for one form or for dialogs).
    ASSERT_TRUE(FData.LoadSkin());
    EXPECT_TRUE(ButtonsDrawFromTheModel(skin, FData)) << "the buttons still refer to the freed records";

    // Files that give no skin: the main component asks for a reskin that finds none, or the load refuses
    // the file with an exception and keeps the model.
    struct Row {
        const char* what;
        const char* content;
    };
    for (const Row& row : {Row{"empty file", ""}, Row{"not a skin package", "not a skin"}}) {
        SCOPED_TRACE(row.what);
        wchar_t folder[MAX_PATH] = {}, path[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, folder);
        GetTempFileNameW(folder, L"vsk", 0, path);
        HANDLE file =
            CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(file, row.content, static_cast<DWORD>(strlen(row.content)), &written, nullptr);
        CloseHandle(file);
        int changes = 0;
        FData.OnSkinChanged = [&](TObject*) { ++changes; };
        bool refused = false;
        try {
            FData.SetSkinFile(Narrow(path));
        } catch (const std::exception&) {
            refused = true;
        }
        DeleteFileW(path);
        if (!refused) {
            EXPECT_TRUE(PumpUntil([&] { return changes == 1; }));
        }
        EXPECT_TRUE(ButtonsDrawFromTheModel(skin, FData)) << "the form was left without caption buttons";
        RedrawWindow(FForm->Handle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        TWinSysButton* close = Button(skin, 0);
        ASSERT_NE(close, nullptr);
        Click(*close);
        EXPECT_TRUE(TakePosted(FForm->Handle(), WM_CLOSE)) << "the close button still works";
    }
}

TEST_F(CaptionButtonWindowTest, AReskinOfOneComponentLeavesTheButtonsOfAnothersForms) {
    TWinSkinForm& skin = SkinnedForm();
    // A second form with a component of its own (for that form only), skinned from it.
    TForm other(nullptr);
    other.SetBounds(120, 120, 300, 200);
    other.SetCaption("Other");
    auto* own = new TSkinData(&other);
    own->SetSkinFormtype(sfOnlyThisForm);
    const Bytes package = ReadFileBytes(SkinPackagePath("daylight"));
    own->SkinStream().WriteBuffer(package.data(), package.size());
    ASSERT_TRUE(own->LoadSkin());
    FManager->RegisterSkinData(own);
    other.Show();
    if (!FManager->FindFormSkin(other.Handle())) FManager->SkinWindow(other.Handle());
    TWinSkinForm* otherSkin = FManager->FindFormSkin(other.Handle());
    ASSERT_NE(otherSkin, nullptr);
    ASSERT_EQ(otherSkin->SkinData(), own);
    ASSERT_TRUE(PumpUntil([&] { return otherSkin->State() == TFormSkinState::Ready; }));
    ASSERT_TRUE(ButtonsDrawFromTheModel(*otherSkin, *own));

    int changes = 0;
    FData.OnSkinChanged = [&](TObject*) { ++changes; };
    FData.ApplySkinChange();
    ASSERT_TRUE(PumpUntil([&] { return changes == 1; }));
    EXPECT_TRUE(ButtonsDrawFromTheModel(skin, FData));
    EXPECT_TRUE(ButtonsDrawFromTheModel(*otherSkin, *own)) << "the other component's form lost its buttons";
    FManager->UnregisterSkinData(own);
}

} // namespace
} // namespace veneer
