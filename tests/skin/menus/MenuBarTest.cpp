// The skinned menu bar on a real form with a real main menu: the window's menu taken and given back, the
// band's pixels, the items' layout, hot and pressed looks, drop-downs opened by a press, by the arrow keys,
// by the mouse and by Alt, and the bar following skin and menu changes.
#include "skin/forms/WinSkinForm.h"
#include "skin/frame/SkinMessages.h"
#include "skin/imaging/ScratchPicture.h"
#include "skin/manager/SkinManager.h"
#include "skin/menus/MenuFilterHook.h"
#include "skin/menus/SkinMenuBar.h"
#include "ui/controls/Application.h"
#include "ui/controls/Form.h"
#include "ui/controls/Messages.h"
#include "ui/controls/Screen.h"
#include "ui/core/Text.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/menus/Menus.h"

#include "tests/harness/FreedMemoryWatch.h"
#include "tests/harness/MessagePump.h"
#include "tests/harness/TestManager.h"
#include "tests/skin/menus/MenuBarTestSkin.h"

#include <gtest/gtest.h>

#include <windowsx.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace veneer {
namespace {

using namespace testing;

SIZE ClientSizeOf(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return {r.right - r.left, r.bottom - r.top};
}

COLORREF WindowPixel(HWND window, int x, int y) {
    WindowDC dc(window);
    return GetPixel(dc.get(), x, y);
}

// Pixels of `colour` inside `rect` (window coordinates).
int CountPixels(HWND window, const RECT& rect, COLORREF colour) {
    WindowDC dc(window);
    int count = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (GetPixel(dc.get(), x, y) == colour) ++count;
    return count;
}

// The screen point of a window point.
LPARAM ScreenPoint(HWND window, POINT inWindow) {
    RECT r{};
    GetWindowRect(window, &r);
    return MAKELPARAM(r.left + inWindow.x, r.top + inWindow.y);
}

POINT CentreOf(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Steps run one per timer tick while a drop-down's menu loop runs (timers are dispatched inside it);
// once they are done every tick ends whatever menu is open, so a test never hangs in a menu.
class MenuScript {
public:
    explicit MenuScript(std::vector<std::function<void()>> steps) : steps_(std::move(steps)) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 150, &MenuScript::Tick);
    }
    ~MenuScript() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    MenuScript(const MenuScript&) = delete;
    MenuScript& operator=(const MenuScript&) = delete;
    bool Done() const { return next_ >= steps_.size(); }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        MenuScript* script = current_;
        if (!script) return;
        if (script->Done()) {
            EndMenu();
            return;
        }
        script->steps_[script->next_++]();
    }
    static inline MenuScript* current_ = nullptr;
    std::vector<std::function<void()>> steps_;
    size_t next_ = 0;
    UINT_PTR timer_ = 0;
};

class MenuBarTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { App = new TApplication(nullptr); }
    static void TearDownTestSuite() { delete std::exchange(App, nullptr); }

    void SetUp() override {
        ASSERT_TRUE(LoadMenuBarTestSkin(FData));
        FManager = &StartTestManager(FData);
        FData.OnSkinChanged = [this](TObject*) { ++FChanges; };
    }

    void TearDown() override {
        FForm.reset();
        FreeSkinManager();
        ReleaseScratchSurfaces();
    }

    TMenuItem* AddItem(TMenuItem* parent, const char* caption, int* clicks = nullptr) {
        auto* item = new TMenuItem(FForm.get());
        item->SetCaption(caption);
        if (clicks) item->OnClick = TNotifyEvent([clicks](TObject*) { ++*clicks; });
        parent->Add(item);
        return item;
    }

    // A shown form with the menu File (Open, Exit), Edit (Copy, Paste special (Text)), Help (no sub-items),
    // View (Zoom).
    TForm& ShowFormWithMenu() {
        FForm = std::make_unique<TForm>(nullptr);
        FForm->SetBounds(60, 60, 420, 240);
        FForm->SetCaption("Menu form");
        FMenu = new TMainMenu(FForm.get());
        FFile = AddItem(FMenu->Items(), "&File", &FFileClicks);
        FOpen = AddItem(FFile, "&Open", &FOpenClicks);
        AddItem(FFile, "E&xit");
        FEdit = AddItem(FMenu->Items(), "&Edit");
        AddItem(FEdit, "&Copy");
        FPasteSpecial = AddItem(FEdit, "&Paste special");
        AddItem(FPasteSpecial, "&Text");
        FHelp = AddItem(FMenu->Items(), "&Help", &FHelpClicks);
        FView = AddItem(FMenu->Items(), "&View");
        AddItem(FView, "&Zoom");
        FForm->SetMenu(FMenu);
        FForm->Show();
        SetForegroundWindow(FForm->Handle());
        PumpQueued();
        return *FForm;
    }

    void Switch(bool on) {
        const int changes = FChanges;
        FData.SetActive(on);
        ASSERT_TRUE(PumpUntil([&] { return FChanges > changes; }));
        PumpQueued(); // WM_SKINFINISH
    }

    TWinSkinForm& SkinnedForm() {
        ShowFormWithMenu();
        Switch(true);
        TWinSkinForm* skin = FManager->FindFormSkin(FForm->Handle());
        EXPECT_NE(skin, nullptr);
        EXPECT_NE(skin->MenuBar().Bar(), nullptr);
        SendMessageW(FForm->Handle(), WM_NCACTIVATE, TRUE, 0); // painted active, the bar laid out
        return *skin;
    }

    TMenuBtn& Button(TWinSkinForm& skin, int index) { return *skin.MenuBar().Bar()->Button(index); }

    // A press on bar item `index`; returns when its drop-down (if any) has closed.
    void PressItem(TWinSkinForm& skin, int index) {
        const POINT at = CentreOf(Button(skin, index).BoundsRect);
        SendMessageW(FForm->Handle(), WM_NCLBUTTONDOWN, HTMENU, ScreenPoint(FForm->Handle(), at));
    }

    static TApplication* App;
    TSkinData FData{nullptr};
    TSkinManage* FManager = nullptr;
    int FChanges = 0;
    std::unique_ptr<TForm> FForm;
    TMainMenu* FMenu = nullptr;
    TMenuItem *FFile = nullptr, *FOpen = nullptr, *FEdit = nullptr, *FPasteSpecial = nullptr,
              *FHelp = nullptr, *FView = nullptr;
    int FFileClicks = 0, FOpenClicks = 0, FHelpClicks = 0;
};

TApplication* MenuBarTest::App = nullptr;

TEST_F(MenuBarTest, TheWindowsMenuIsTakenWhileSkinnedAndGivenBackExactly) {
    TForm& form = ShowFormWithMenu();
    const HWND window = form.Handle();
    const HMENU menu = GetMenu(window);
    ASSERT_NE(menu, nullptr);
    const SIZE client = ClientSizeOf(window);

    Switch(true);
    TWinSkinForm* skin = FManager->FindFormSkin(window);
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(GetMenu(window), nullptr);
    EXPECT_EQ(skin->Frame().Metrics().MenuBarHeight, GetSystemMetrics(SM_CYMENU));
    ASSERT_NE(skin->MenuBar().Bar(), nullptr);
    EXPECT_EQ(skin->MenuBar().Bar()->Count(), 4);
    EXPECT_EQ(ClientSizeOf(window).cx, client.cx);
    EXPECT_EQ(ClientSizeOf(window).cy, client.cy);

    Switch(false);
    EXPECT_EQ(GetMenu(window), menu);
    EXPECT_EQ(ClientSizeOf(window).cx, client.cx);
    EXPECT_EQ(ClientSizeOf(window).cy, client.cy);
}

TEST_F(MenuBarTest, TheBandIsPaintedFromTheMenuBarElementInBothLooks) {
    TWinSkinForm& skin = SkinnedForm();
    const HWND window = FForm->Handle();
    const int y = TestTitleHeight + 2;
    const int rightX = skin.MenuBar().Bar()->BarRect().right - 2; // right of every item
    EXPECT_EQ(WindowPixel(window, TestBorderLeft + 1, y), MenuBarActive);
    EXPECT_EQ(WindowPixel(window, rightX, y), MenuBarActive);
    SendMessageW(window, WM_NCACTIVATE, FALSE, 0);
    EXPECT_EQ(WindowPixel(window, TestBorderLeft + 1, y), MenuBarInactive);
    EXPECT_EQ(WindowPixel(window, rightX, y), MenuBarInactive);
}

TEST_F(MenuBarTest, AnItemIsHitBeforeTheBarWasEverPainted) {
    // A hidden form is never painted: where its items are comes from the window as it is.
    FForm = std::make_unique<TForm>(nullptr);
    FForm->SetBounds(60, 60, 420, 240);
    FForm->SetCaption("Hidden menu form");
    FMenu = new TMainMenu(FForm.get());
    FHelp = AddItem(FMenu->Items(), "&Help", &FHelpClicks);
    FForm->SetMenu(FMenu);
    const HWND window = FForm->Handle();
    Switch(true);
    if (!FManager->FindFormSkin(window)) FManager->SkinWindow(window);
    TWinSkinForm* skin = FManager->FindFormSkin(window);
    ASSERT_NE(skin, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return skin->State() == TFormSkinState::Ready; }));
    ASSERT_NE(skin->MenuBar().Bar(), nullptr);
    ASSERT_FALSE(IsWindowVisible(window));

    // The first item starts 4 pixels inside the element's left margin.
    const POINT onHelp{TestBorderLeft + TestMenuBarMargin + 4 + 3, TestTitleHeight + 4};
    EXPECT_EQ(MenuButtonAt(skin->MenuBar().Bar(), onHelp), &Button(*skin, 0));
    SendMessageW(window, WM_NCLBUTTONDOWN, HTMENU, ScreenPoint(window, onHelp));
    PumpQueued();
    EXPECT_EQ(FHelpClicks, 1) << "the press reached the item";
}

TEST_F(MenuBarTest, WithoutTheElementTheBandIsTheMenubarColour) {
    ASSERT_TRUE(LoadMenuBarTestSkin(FData, {false}));
    TWinSkinForm& skin = SkinnedForm();
    EXPECT_EQ(WindowPixel(FForm->Handle(), TestBorderLeft + 1, TestTitleHeight + 2), PlainMenuBar);
    EXPECT_EQ(Button(skin, 0).BoundsRect.left, TestBorderLeft + 6);
}

TEST_F(MenuBarTest, ItemsAreLaidOutInMenuOrderWithTheirCaptionsCentred) {
    for (const int tileMenu : {0, 1}) {
        SCOPED_TRACE(tileMenu);
        ASSERT_TRUE(LoadMenuBarTestSkin(FData, {true, tileMenu}));
        TWinSkinForm& skin = SkinnedForm();
        const HWND window = FForm->Handle();
        EXPECT_EQ(WindowPixel(window, TestBorderLeft + 1, TestTitleHeight + 2), MenuBarActive);

        // Caption widths as the menu font draws them (the "&" takes no room).
        WindowDC dc(window);
        ScopedSelectObject font(dc.get(), Screen->MenuFont()->Handle());
        int x = TestBorderLeft + TestMenuBarMargin + 4;
        const int bandHeight = GetSystemMetrics(SM_CYMENU);
        for (int i = 0; i < skin.MenuBar().Bar()->Count(); ++i) {
            TMenuBtn& button = Button(skin, i);
            RECT text{};
            const std::wstring caption = Widen(button.Item().Caption);
            DrawTextW(dc.get(), caption.c_str(), static_cast<int>(caption.size()), &text,
                      DT_SINGLELINE | DT_CALCRECT);
            const RECT expected{x, TestTitleHeight, x + text.right + 10, TestTitleHeight + bandHeight - 1};
            EXPECT_TRUE(EqualRect(&button.BoundsRect, &expected)) << "item " << i;
            EXPECT_EQ(button.Item().Index, i);
            // The caption is in the item, away from its edges.
            RECT inner = button.BoundsRect;
            InflateRect(&inner, -4, 0);
            EXPECT_GT(CountPixels(window, inner, MenuBarText), 0) << "item " << i;
            x = expected.right;
        }
        EXPECT_EQ(skin.MenuBar().Bar()->Button(0)->Item().Caption, "&File");
        EXPECT_EQ(skin.MenuBar().Bar()->Button(3)->Item().Caption, "&View");
        Switch(false);
        FForm.reset();
    }
}

TEST_F(MenuBarTest, HiddenAndEmptyItemsTakeNoRoomAndCannotBeHit) {
    ShowFormWithMenu();
    FEdit->SetVisible(false);
    FHelp->SetCaption("");
    Switch(true);
    TWinSkinForm& skin = *FManager->FindFormSkin(FForm->Handle());
    SendMessageW(FForm->Handle(), WM_NCACTIVATE, TRUE, 0);
    ASSERT_EQ(skin.MenuBar().Bar()->Count(), 4);
    EXPECT_TRUE(IsRectEmpty(&Button(skin, 1).BoundsRect));
    EXPECT_EQ(Button(skin, 2).BoundsRect.left, Button(skin, 0).BoundsRect.right);
    EXPECT_EQ(Button(skin, 2).BoundsRect.right, Button(skin, 2).BoundsRect.left);
    EXPECT_EQ(Button(skin, 3).BoundsRect.left, Button(skin, 0).BoundsRect.right);
    const RECT& view = Button(skin, 3).BoundsRect;
    EXPECT_EQ(MenuButtonAt(skin.MenuBar().Bar(), {view.left, view.top + 2}), &Button(skin, 3));
    EXPECT_EQ(MenuButtonAt(skin.MenuBar().Bar(), {0, 0}), nullptr);
}

TEST_F(MenuBarTest, HotAndPressedFramesFollowTheMouse) {
    TWinSkinForm& skin = SkinnedForm();
    const HWND window = FForm->Handle();
    TMenuBtn& file = Button(skin, 0);
    TMenuBtn& edit = Button(skin, 1);
    const POINT corner{file.BoundsRect.left, file.BoundsRect.top};
    ASSERT_NE(WindowPixel(window, corner.x, corner.y), HilightFrame);

    SendMessageW(window, WM_NCMOUSEMOVE, HTMENU, ScreenPoint(window, CentreOf(file.BoundsRect)));
    EXPECT_EQ(file.State, NCStateHot);
    EXPECT_EQ(skin.Title().HotObject(), &file);
    EXPECT_EQ(WindowPixel(window, corner.x, corner.y), HilightFrame);
    EXPECT_EQ(WindowPixel(window, file.BoundsRect.right - 1, file.BoundsRect.bottom - 1), HilightFrame);

    SendMessageW(window, WM_NCMOUSEMOVE, HTMENU, ScreenPoint(window, CentreOf(edit.BoundsRect)));
    EXPECT_EQ(file.State, NCStateNormal);
    EXPECT_EQ(edit.State, NCStateHot);
    EXPECT_EQ(WindowPixel(window, corner.x, corner.y), MenuBarActive) << "the old item's frame is gone";
    EXPECT_EQ(WindowPixel(window, edit.BoundsRect.left, edit.BoundsRect.top), HilightFrame);

    SendMessageW(window, WM_NCMOUSEMOVE, HTCAPTION, ScreenPoint(window, {100, TestTitleHeight / 2}));
    EXPECT_EQ(edit.State, NCStateNormal);
    EXPECT_EQ(skin.Title().HotObject(), nullptr);

    // A pressed item shows the same frame while its command runs (Help has no drop-down).
    TMenuBtn& help = Button(skin, 2);
    PressItem(skin, 2);
    EXPECT_EQ(help.State, NCStatePressed);
    EXPECT_EQ(WindowPixel(window, help.BoundsRect.left, help.BoundsRect.top), HilightFrame);
    SendMessageW(window, WM_NCLBUTTONUP, HTMENU, ScreenPoint(window, CentreOf(help.BoundsRect)));
    EXPECT_EQ(help.State, NCStatePressed) << "a release on a bar item does nothing";
}

TEST_F(MenuBarTest, AnItemWithoutSubItemsPostsItsCommandAndOpensNothing) {
    TWinSkinForm& skin = SkinnedForm();
    PressItem(skin, 2);
    EXPECT_FALSE(skin.MenuBar().Tracking());
    EXPECT_EQ(FHelpClicks, 0) << "the command is posted, not sent";
    EXPECT_TRUE(PumpUntil([&] { return FHelpClicks == 1; }));
}

TEST_F(MenuBarTest, APressOpensTheDropDownAndAChoiceRunsTheItem) {
    TWinSkinForm& skin = SkinnedForm();
    bool tracking = false, hooked = false, firstSelected = false;
    int trackIndex = -1;
    HMENU tracked = nullptr;
    MenuScript script({[&] {
                           tracking = skin.MenuBar().Tracking();
                           hooked = MenuTracking().Hook != nullptr;
                           trackIndex = MenuTracking().TrackIndex;
                           tracked = skin.MenuBar().HostTrackedMenu();
                       },
                       [&] {
                           firstSelected = (GetMenuState(FFile->Handle(), 0, MF_BYPOSITION) & MF_HILITE) != 0;
                           PostMessageW(FForm->Handle(), WM_KEYDOWN, VK_RETURN, 0);
                       }});
    PressItem(skin, 0);
    EXPECT_TRUE(tracking);
    EXPECT_TRUE(hooked);
    EXPECT_EQ(trackIndex, 0);
    EXPECT_EQ(tracked, FFile->Handle());
    EXPECT_TRUE(firstSelected) << "the drop-down opens with its first item selected";
    EXPECT_FALSE(skin.MenuBar().Tracking());
    EXPECT_EQ(MenuTracking().Hook, nullptr);
    EXPECT_EQ(MenuTracking().TrackIndex, -1);
    EXPECT_TRUE(PumpUntil([&] { return FOpenClicks == 1; }))
        << "the chosen item's WM_COMMAND runs its OnClick";
    EXPECT_EQ(FFileClicks, 1) << "the bar item's own command is posted too";
    EXPECT_EQ(Button(skin, 0).State, NCStateNormal);
    // The drop-down's items were owner-drawn only while it was open.
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE;
    GetMenuItemInfoW(FFile->Handle(), 0, TRUE, &info);
    EXPECT_EQ(info.fType & MFT_OWNERDRAW, 0u);
}

TEST_F(MenuBarTest, ArrowKeysMoveToTheNeighbouringItemAndWrap) {
    TWinSkinForm& skin = SkinnedForm();
    std::vector<int> indexes;
    auto record = [&] { indexes.push_back(skin.MenuBar().Tracking() ? MenuTracking().TrackIndex : -1); };
    auto key = [&](WPARAM k) { return [this, k] { PostMessageW(FForm->Handle(), WM_KEYDOWN, k, 0); }; };
    bool firstSelected = false;
    MenuScript script(
        {record, key(VK_RIGHT), record,
         [&] { firstSelected = (GetMenuState(FFile->Handle(), 0, MF_BYPOSITION) & MF_HILITE) != 0; },
         key(VK_LEFT), record, key(VK_LEFT), record, [] { EndMenu(); }});
    PressItem(skin, 3); // View, the last item: Right wraps to File, Left comes back, Left again to Help
    ASSERT_TRUE(PumpUntil([&] { return script.Done() && !skin.MenuBar().Tracking(); }, 5000));
    ASSERT_EQ(indexes.size(), 4u);
    EXPECT_EQ(indexes[0], 3);
    EXPECT_EQ(indexes[1], 0);
    EXPECT_TRUE(firstSelected) << "the next drop-down opens with its first item selected";
    EXPECT_EQ(indexes[2], 3);
    EXPECT_EQ(indexes[3], -1) << "Help has no drop-down: the switch posts its command and opens nothing";
    EXPECT_TRUE(PumpUntil([&] { return FHelpClicks == 1; }));
}

TEST_F(MenuBarTest, RightOpensAnItemsSubItemsAndLeftClosesThemBeforeLeavingTheDropDown) {
    TWinSkinForm& skin = SkinnedForm();
    std::vector<int> indexes;
    auto record = [&] { indexes.push_back(skin.MenuBar().Tracking() ? MenuTracking().TrackIndex : -1); };
    auto key = [&](WPARAM k) { return [this, k] { PostMessageW(FForm->Handle(), WM_KEYDOWN, k, 0); }; };
    bool subMenuOpen = false;
    // Copy is selected first; Down goes to Paste special, whose sub-items Right opens.
    MenuScript script({key(VK_DOWN), key(VK_RIGHT), record,
                       [&] { subMenuOpen = MenuTracking().SelectedParent == FPasteSpecial->Handle(); },
                       key(VK_LEFT), record, key(VK_LEFT), record, [] { EndMenu(); }});
    PressItem(skin, 1);
    ASSERT_TRUE(PumpUntil([&] { return script.Done() && !skin.MenuBar().Tracking(); }, 5000));
    ASSERT_EQ(indexes.size(), 3u);
    EXPECT_EQ(indexes[0], 1) << "Right on an item with sub-items stays in Edit";
    EXPECT_TRUE(subMenuOpen);
    EXPECT_EQ(indexes[1], 1) << "Left first closes the sub-menu";
    EXPECT_EQ(indexes[2], 0) << "then Left leaves for File";
}

TEST_F(MenuBarTest, TheMouseOverAnotherItemSwitchesTheDropDown) {
    TWinSkinForm& skin = SkinnedForm();
    const HWND window = FForm->Handle();
    std::vector<int> indexes;
    auto record = [&] { indexes.push_back(skin.MenuBar().Tracking() ? MenuTracking().TrackIndex : -1); };
    const LPARAM edit = ScreenPoint(window, CentreOf(Button(skin, 1).BoundsRect));
    // The cursor starts on File (it stays where an earlier run left it): the move to Edit is a real move.
    const LPARAM file = ScreenPoint(window, CentreOf(Button(skin, 0).BoundsRect));
    SetCursorPos(GET_X_LPARAM(file), GET_Y_LPARAM(file));
    ASSERT_TRUE(PumpUntil([&] {
        POINT at{};
        return GetCursorPos(&at) && at.x == GET_X_LPARAM(file) && at.y == GET_Y_LPARAM(file);
    }));
    MenuScript script(
        {record, [&] { SetCursorPos(GET_X_LPARAM(edit), GET_Y_LPARAM(edit)); }, record, [] { EndMenu(); }});
    PressItem(skin, 0);
    ASSERT_TRUE(PumpUntil([&] { return script.Done() && !skin.MenuBar().Tracking(); }, 5000));
    ASSERT_EQ(indexes.size(), 2u);
    EXPECT_EQ(indexes[0], 0);
    EXPECT_EQ(indexes[1], 1);
}

TEST_F(MenuBarTest, AltWithAMnemonicOpensItsItemAndAltAloneIsConsumed) {
    TWinSkinForm& skin = SkinnedForm();
    const HWND window = FForm->Handle();
    EXPECT_EQ(SendMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, 0), 1);
    {
        MenuScript safety({}); // ends whatever the system might open for a key that is not ours
        EXPECT_EQ(SendMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, 'q'), 0) << "not a mnemonic of the bar";
    }

    std::vector<int> indexes;
    auto record = [&] { indexes.push_back(skin.MenuBar().Tracking() ? MenuTracking().TrackIndex : -1); };
    {
        MenuScript script({record, [] { EndMenu(); }});
        EXPECT_EQ(SendMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, 'e'), 1);
        ASSERT_TRUE(PumpUntil([&] { return script.Done() && !skin.MenuBar().Tracking(); }, 5000));
    }
    // CM_DIALOGCHAR with Alt held opens the item too; without Alt it goes on to the form.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const BYTE alt = keys[VK_MENU];
    EXPECT_EQ(FForm->Perform(CM_DIALOGCHAR, 'V', 0), 0);
    keys[VK_MENU] = 0x80;
    SetKeyboardState(keys);
    {
        MenuScript script({record, [] { EndMenu(); }});
        EXPECT_EQ(FForm->Perform(CM_DIALOGCHAR, 'V', 0), 1);
        keys[VK_MENU] = alt;
        SetKeyboardState(keys);
        ASSERT_TRUE(PumpUntil([&] { return script.Done() && !skin.MenuBar().Tracking(); }, 5000));
    }
    ASSERT_EQ(indexes.size(), 2u);
    EXPECT_EQ(indexes[0], 1);
    EXPECT_EQ(indexes[1], 3);
}

TEST_F(MenuBarTest, TheBarFollowsSkinAndMenuChanges) {
    TWinSkinForm& skin = SkinnedForm();
    const HWND window = FForm->Handle();
    ASSERT_EQ(WindowPixel(window, TestBorderLeft + 1, TestTitleHeight + 2), MenuBarActive);

    ASSERT_TRUE(LoadMenuBarTestSkin(FData, {false}));
    const int changes = FChanges;
    FData.ApplySkinChange();
    ASSERT_TRUE(PumpUntil([&] { return FChanges > changes; }));
    SendMessageW(window, WM_NCACTIVATE, TRUE, 0);
    EXPECT_EQ(WindowPixel(window, TestBorderLeft + 1, TestTitleHeight + 2), PlainMenuBar);
    EXPECT_EQ(Button(skin, 0).BoundsRect.left, TestBorderLeft + 6);

    // An item added to the form's menu while skinned shows on the bar, not as a system menu bar.
    AddItem(FMenu->Items(), "&Tools");
    EXPECT_EQ(GetMenu(window), nullptr);
    ASSERT_EQ(skin.MenuBar().Bar()->Count(), 5);
    EXPECT_EQ(Button(skin, 4).Item().Caption, "&Tools");
    Switch(false);
    EXPECT_EQ(GetMenu(window), FMenu->Handle()) << "the menu given back is the form's";
}

// The skin switched off while a drop-down of its bar is open: the manager's timer runs inside the menu
// loop that the form skin's own window procedure started.
TEST_F(MenuBarTest, SwitchingOffUnderAnOpenDropDownEndsItAndFreesTheSkinOnlyAfterwards) {
    TWinSkinForm& skin = SkinnedForm();
    const HWND window = FForm->Handle();
    const LONG_PTR skinnedProcedure = GetWindowLongPtrW(window, GWLP_WNDPROC);
    bool switchedOff = false, trackedFormListed = false, menuOpenAfterSwitchOff = false;
    FData.OnSkinChanged = [&](TObject*) {
        ++FChanges;
        switchedOff = true;
        // The hook's form is the one whose window procedure is below on the stack: it must still exist.
        trackedFormListed = MenuTracking().TrackForm == &skin.MenuBar() &&
                            std::find(FManager->FormSkins().begin(), FManager->FormSkins().end(), &skin) !=
                                FManager->FormSkins().end();
    };
    // Ticks at 150 ms; the deactivation runs at 250 ms. A tick after it finds the drop-down still open.
    auto checkOpen = [&] { menuOpenAfterSwitchOff |= switchedOff && MenuTracking().Hook != nullptr; };
    MenuScript script({[] {}, checkOpen, checkOpen});
    FData.SetActive(false);
    PressItem(skin, 0);
    EXPECT_TRUE(switchedOff);
    EXPECT_TRUE(trackedFormListed) << "the tracking form skin was freed under its own menu loop";
    EXPECT_FALSE(menuOpenAfterSwitchOff) << "the skin's going ends its drop-down";
    EXPECT_EQ(MenuTracking().TrackForm, nullptr);
    EXPECT_EQ(MenuTracking().Hook, nullptr);
    // The detach waited for the loop; it is carried out from the timer now.
    EXPECT_TRUE(PumpUntil([&] { return FManager->FormSkins().empty(); }));
    EXPECT_NE(GetWindowLongPtrW(window, GWLP_WNDPROC), skinnedProcedure);
    EXPECT_EQ(SendMessageW(window, WM_SKINQUERY, 0, 0), 0);
    EXPECT_EQ(GetMenu(window), FMenu->Handle());
}

// A program's timer frees the form inside a drop-down's menu loop; the form owns its skin. Once the loop
// has returned, neither the bar press nor the window procedure below it may touch the freed skin.
TEST_F(MenuBarTest, TheFormFreedInsideADropDownIsNotTouchedAfterTheLoop) {
    TWinSkinForm& skin = SkinnedForm();
    const HWND window = FForm->Handle();
    FreedMemoryWatch freed;
    MenuScript script({[this] { FForm.reset(); }});
    PressItem(skin, 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_GT(freed.FreedBlocks(), 0u);
    EXPECT_EQ(freed.WrittenBlocks(), 0u) << "something wrote into memory freed inside the menu loop";
    EXPECT_EQ(MenuTracking().TrackForm, nullptr);
    EXPECT_EQ(MenuTracking().Hook, nullptr);
    EXPECT_TRUE(FManager->FormSkins().empty());
}

// An item inserted into an open drop-down (an OnClick that rebuilds it) shifts every position after it.
TEST_F(MenuBarTest, OwnerDrawnTypesGoBackToTheSameItemsWhenTheDropDownChangedWhileOpen) {
    ShowFormWithMenu();
    AddItem(FFile, "-");
    AddItem(FFile, "&Last");
    Switch(true);
    TWinSkinForm* skin = FManager->FindFormSkin(FForm->Handle());
    ASSERT_NE(skin, nullptr);
    SendMessageW(FForm->Handle(), WM_NCACTIVATE, TRUE, 0);
    const HMENU file = FFile->Handle();
    ASSERT_EQ(GetMenuItemCount(file), 4); // Open, Exit, separator, Last
    MenuScript script({[&] { InsertMenuW(file, 0, MF_BYPOSITION | MF_STRING, 4242, L"Inserted"); }});
    PressItem(*skin, 0);
    ASSERT_EQ(GetMenuItemCount(file), 5);
    auto typeOf = [&](int position) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        GetMenuItemInfoW(file, static_cast<UINT>(position), TRUE, &info);
        return info.fType;
    };
    struct Row {
        const char* what;
        int position;
        UINT type;
    };
    const Row rows[] = {{"inserted", 0, MFT_STRING},
                        {"Open", 1, MFT_STRING},
                        {"Exit", 2, MFT_STRING},
                        {"separator", 3, MFT_SEPARATOR},
                        {"Last", 4, MFT_STRING}};
    for (const Row& row : rows)
        EXPECT_EQ(typeOf(row.position), row.type) << row.what;
}

} // namespace
} // namespace veneer
