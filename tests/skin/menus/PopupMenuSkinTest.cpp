// Real popup menus opened with TrackPopupMenu: their "#32768" windows get a popup skin from the skin
// manager's CBT hook, and show the skin's frame and background with the owner-drawn items painted over
// it. A timer of the thread inspects the open menu and closes it, so a test never waits for a user.
#include "skin/menus/WinSkinPopMenu.h"

#include "skin/frame/SkinMessages.h"
#include "skin/manager/SkinManager.h"
#include "skin/menus/MenuItemPainter.h"
#include "tests/harness/LaterHooks.h"
#include "tests/skin/menus/MenuSkinFixture.h"
#include "tests/ui/controls/ControlTestSupport.h"
#include "ui/controls/ObjectInstance.h"
#include "ui/menus/Menus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace veneer {
namespace {

using namespace testing;

class PopupMenuSkinTest;
PopupMenuSkinTest* Current = nullptr; // the test whose hook and timer run

class PopupMenuSkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        Current = this;
        TSkinManage& manager = EnsureSkinManager();
        manager.SetEnabled(true);
        manager.RegisterSkinData(&FData);
        manager.InstallHook();
    }

    void TearDown() override {
        FreeSkinManager();
        Current = nullptr;
    }

    // The skin of the popup window open now.
    static TWinSkinPopMenu& OpenSkin() { return *SkinManager->PopupSkins().back(); }

    // Owner-drawn items painted by FPainter, as a skinned form sets up its popup menus.
    TMenuItem* AddItem(const char* caption) {
        auto* item = new TMenuItem(nullptr);
        item->SetCaption(caption);
        item->OnDrawItem = TMenuDrawItemEvent(&FPainter, &TMenuItemPainter::PaintMenuItem);
        item->OnMeasureItem = TMenuMeasureItemEvent(&FPainter, &TMenuItemPainter::MeasurePopupMenuItem);
        FMenu.Items()->Add(item);
        return item;
    }

    void AddItems() {
        AddItem("&Open");
        AddItem("-");
        AddItem("Disabled")->SetEnabled(false);
        AddItem("Checked")->SetChecked(true);
        AddItem("Default")->SetDefault(true);
        FMenu.SetOwnerDraw(true);
    }

    // Opens FMenu and runs inspect(popup window) once the menu has been shown for a while, then closes
    // it. True when inspect ran.
    bool WithOpenMenu(const std::function<void(HWND)>& inspect) {
        FInspect = inspect;
        FTicks = 0;
        FInspected = false;
        const UINT_PTR timer = SetTimer(nullptr, 0, 40, &TimerTick);
        FMenu.Popup(100, 100);
        KillTimer(nullptr, timer);
        test::PumpQueued(); // the destruction messages pass
        return FInspected;
    }

    static void CALLBACK TimerTick(HWND, UINT, UINT_PTR, DWORD) {
        PopupMenuSkinTest& self = *Current;
        ++self.FTicks;
        const auto& popups = SkinManager->PopupSkins();
        HWND popup = popups.empty() ? nullptr : popups.back()->Handle();
        if (!self.FInspected && popup && IsWindowVisible(popup) && self.FTicks >= 4) {
            UpdateWindow(popup);
            GdiFlush();
            self.FInspected = true;
            self.FInspect(popup);
        }
        if (self.FInspected || self.FTicks > 50) EndMenu();
    }

    TApplication FApplication; // the message pump's
    TSkinData FData{nullptr};
    TMenuItemPainter FPainter{&FData, nullptr};
    TPopupMenu FMenu{nullptr};
    std::function<void(HWND)> FInspect;
    int FTicks = 0;
    bool FInspected = false;
};

// The window as the screen shows it.
std::unique_ptr<PaintTarget> CaptureScreen(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    auto target = std::make_unique<PaintTarget>(rect.right - rect.left, rect.bottom - rect.top);
    HDC screen = GetDC(nullptr);
    BitBlt(target->Bitmap.Canvas().Handle(), 0, 0, rect.right - rect.left, rect.bottom - rect.top, screen,
           rect.left, rect.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    return target;
}

// The window printed into a bitmap (WM_PRINT).
std::unique_ptr<PaintTarget> Print(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    auto target = std::make_unique<PaintTarget>(rect.right - rect.left, rect.bottom - rect.top);
    SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(target->Bitmap.Canvas().Handle()),
                 PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    return target;
}

TEST_F(PopupMenuSkinTest, AnOpenPopupShowsTheSkinFrameAndItsItemsLieOnTheSkinBackground) {
    ASSERT_TRUE(LoadMenuSkin(FData));
    AddItems();
    int width = 0, height = 0;
    std::unique_ptr<PaintTarget> screen;
    std::vector<COLORREF> backgroundColumn; // the background picture at x = width - 5
    ASSERT_TRUE(WithOpenMenu([&](HWND popup) {
        RECT rect{};
        GetWindowRect(popup, &rect);
        width = rect.right - rect.left;
        height = rect.bottom - rect.top;
        screen = CaptureScreen(popup);
        TWinSkinPopMenu& skin = OpenSkin();
        for (int y = 0; y < height; ++y)
            backgroundColumn.push_back(GetPixel(skin.Background().Canvas().Handle(), width - 5, y));
        EXPECT_EQ(SendMessageW(popup, WM_SKINQUERY, 0, 0), 1);
        EXPECT_EQ(skin.Menu(), FMenu.Handle()) << "the first item painted names the menu";
        EXPECT_FALSE(skin.WaitingForMenu());
        EXPECT_TRUE(skin.OwnerDrawn());
    }));
    EXPECT_TRUE(SkinManager->PopupSkins().empty()) << "freed when the window went";

    // The 3-pixel frame on every side, and the background between the frame and the items' text.
    for (int band = 0; band < 3; ++band) {
        SCOPED_TRACE(band);
        EXPECT_EQ(screen->At(width / 2, band), PopupFrameColour);
        EXPECT_EQ(screen->At(width / 2, height - 1 - band), PopupFrameColour);
        EXPECT_EQ(screen->At(band, height / 2), PopupFrameColour);
        EXPECT_EQ(screen->At(width - 1 - band, height / 2), PopupFrameColour);
    }
    // Right of the first item's caption the item is transparent: the same pixels as the background at the
    // same place of the window, wherever the system put the item in its window.
    for (int y = 3; y < 12; ++y) EXPECT_EQ(screen->At(width - 5, y), backgroundColumn[y]) << y;
    EXPECT_TRUE(IsPopupBack(screen->At(width - 5, height - 5)));
    EXPECT_FALSE(screen->Holds(SkinMenuColour, RECT{0, 0, width, height})) << "an item fell back to MenuColor";
    EXPECT_TRUE(screen->Holds(SkinMenuTextColour, RECT{0, 0, width, height}));
    EXPECT_TRUE(screen->Holds(SkinShadowColour, RECT{0, 0, width, height})) << "disabled item";
    EXPECT_TRUE(screen->Holds(SeparatorColour, RECT{0, 0, width, height}));
}

TEST_F(PopupMenuSkinTest, APrintedPopupIsTheSkinBackgroundWithTheItemsClippedThreePixelsInside) {
    ASSERT_TRUE(LoadMenuSkin(FData));
    AddItems();
    std::unique_ptr<PaintTarget> printed;
    int width = 0, height = 0;
    ASSERT_TRUE(WithOpenMenu([&](HWND popup) {
        printed = Print(popup);
        width = printed->Bitmap.Width();
        height = printed->Bitmap.Height();
        EXPECT_EQ(OpenSkin().Background().Width(), width);
        EXPECT_EQ(OpenSkin().Background().Height(), height);
    }));
    for (int band = 0; band < 3; ++band) {
        SCOPED_TRACE(band);
        for (int x = 0; x < width; ++x) ASSERT_EQ(printed->At(x, band), PopupFrameColour) << x;
        for (int y = 0; y < height; ++y) ASSERT_EQ(printed->At(band, y), PopupFrameColour) << y;
        for (int y = 0; y < height; ++y) ASSERT_EQ(printed->At(width - 1 - band, y), PopupFrameColour) << y;
    }
    EXPECT_TRUE(printed->Holds(SkinMenuTextColour, RECT{3, 3, width - 3, height - 3}));
    EXPECT_TRUE(printed->Holds(IsPopupBack, RECT{3, 3, width - 3, height - 3}));
}

TEST_F(PopupMenuSkinTest, APopupResizedTo120By80GetsABackgroundOfThatSize) {
    ASSERT_TRUE(LoadMenuSkin(FData));
    AddItems();
    int width = 0, height = 0;
    ASSERT_TRUE(WithOpenMenu([&](HWND popup) {
        SetWindowPos(popup, nullptr, 0, 0, 120, 80, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(popup, WM_NCPAINT, 1, 0);
        width = OpenSkin().Background().Width();
        height = OpenSkin().Background().Height();
    }));
    EXPECT_EQ(width, 120);
    EXPECT_EQ(height, 80);
}

TEST_F(PopupMenuSkinTest, WhileTheManagerIsOffThePopupOnlyAnswersTheSkinQuery) {
    ASSERT_TRUE(LoadMenuSkin(FData));
    AddItems();
    std::unique_ptr<PaintTarget> printed;
    LRESULT query = 0;
    ASSERT_TRUE(WithOpenMenu([&](HWND popup) {
        SkinManager->SetEnabled(false);
        query = SendMessageW(popup, WM_SKINQUERY, 0, 0);
        printed = Print(popup);
        SkinManager->SetEnabled(true);
    }));
    EXPECT_EQ(query, 1);
    EXPECT_FALSE(printed->Holds(PopupFrameColour, RECT{0, 0, 3, printed->Bitmap.Height()}));
}

TEST_F(PopupMenuSkinTest, WithoutAMenuBackgroundThePopupKeepsTheSystemLookAndItemsTheMenuColour) {
    ASSERT_TRUE(LoadMenuSkin(FData, {.MenuBackground = false}));
    AddItems();
    std::unique_ptr<PaintTarget> printed;
    bool menuAsked = true;
    ASSERT_TRUE(WithOpenMenu([&](HWND popup) {
        printed = Print(popup);
        menuAsked = OpenSkin().Menu() != nullptr || OpenSkin().WaitingForMenu();
    }));
    const RECT whole{0, 0, printed->Bitmap.Width(), printed->Bitmap.Height()};
    EXPECT_FALSE(printed->Holds(PopupFrameColour, whole));
    EXPECT_TRUE(printed->Holds(SkinMenuColour, whole));
    EXPECT_FALSE(menuAsked) << "no background painted, so no menu asked for";
}

TEST_F(PopupMenuSkinTest, ThePopupAsksItsWindowForTheMenuBeforeWaitingForAnItem) {
    // Flat items never name their menu: only the window can.
    ASSERT_TRUE(LoadMenuSkin(FData, {.MenuItem = false}));
    AddItems();
    bool waiting = true;
    HMENU menu = nullptr;
    ASSERT_TRUE(WithOpenMenu([&](HWND) {
        waiting = OpenSkin().WaitingForMenu();
        menu = OpenSkin().Menu();
    }));
    EXPECT_FALSE(waiting);
    EXPECT_EQ(menu, FMenu.Handle());
}

TEST_F(PopupMenuSkinTest, DetachGivesTheWindowItsProcedureBackAndDropsThePicture) {
    ASSERT_TRUE(LoadMenuSkin(FData));
    AddItems();
    bool restored = false, cleared = false;
    int instancesFreed = 0;
    ASSERT_TRUE(WithOpenMenu([&](HWND popup) {
        TWinSkinPopMenu& skin = OpenSkin();
        const auto before = GetWindowLongPtrW(popup, GWLP_WNDPROC);
        const int instances = ObjectInstanceCount();
        skin.Detach();
        instancesFreed = instances - ObjectInstanceCount();
        restored = GetWindowLongPtrW(popup, GWLP_WNDPROC) != before &&
                   GetWindowLongPtrW(popup, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(skin.Previous());
        cleared = skin.Background().Empty();
        skin.Detach(); // a second time: nothing
    }));
    EXPECT_TRUE(restored);
    EXPECT_TRUE(cleared);
    EXPECT_EQ(instancesFreed, 1);
}

// Someone subclassed the popup window after its skin: the skin's going leaves them on top and working,
// forwarding through what is left of the skin's procedure, though the skin object is freed at once.
TEST_F(PopupMenuSkinTest, DetachUnderALaterSubclassLeavesItWorking) {
    ASSERT_TRUE(LoadMenuSkin(FData));
    AddItems();
    bool onTop = false;
    int seen = -1;
    ASSERT_TRUE(WithOpenMenu([&](HWND popup) {
        LaterSubclass::Install(popup, WM_USER + 3);
        SkinManager->DestroyPopupSkin(popup); // detached and freed, as when the window goes
        onTop = LaterSubclass::OnTop(popup);
        SendMessageW(popup, WM_USER + 3, 0, 0);
        seen = LaterSubclass::Seen;
    }));
    EXPECT_TRUE(onTop) << "the later subclass was cut off";
    EXPECT_EQ(seen, 1);
}

} // namespace
} // namespace veneer
