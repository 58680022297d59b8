// The manager's list of popup-menu skins, driven by the CBT hook as popup-menu windows ("#32768") are
// created and destroyed.
#include "skin/data/SkinData.h"
#include "skin/manager/SkinManager.h"
#include "skin/menus/WinSkinPopMenu.h"

#include "tests/skin/data/SkinFixtures.h"

#include <gtest/gtest.h>

namespace veneer {
namespace {

// A window of the system's popup-menu class, as TrackPopupMenu makes one.
HWND CreatePopupMenuWindow() {
    return CreateWindowExW(WS_EX_TOOLWINDOW, MAKEINTATOM(32768), L"", WS_POPUP, 0, 0, 80, 60, nullptr,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

class PopupSkinListTest : public ::testing::Test {
protected:
    // A failed assertion here makes googletest skip the test body but still run TearDown, so no
    // test uses a null FManager.
    void SetUp() override {
        const testing::Bytes package = testing::PackageOf("[TitlebarSkin]\nSkinName=Popups\n");
        FData.SkinStream().WriteBuffer(package.data(), package.size());
        ASSERT_TRUE(FData.LoadSkin());
        FManager = &EnsureSkinManager();
        FManager->RegisterSkinData(&FData);
        FManager->InstallHook();
        FManager->SetEnabled(true);
    }
    // Runs before FData is destroyed, so the manager goes while its registered skin data still
    // exists. After the last test, which frees the manager itself, this is a second call.
    void TearDown() override { FreeSkinManager(); }

    TSkinData FData{nullptr};
    TSkinManage* FManager = nullptr;
};

TEST_F(PopupSkinListTest, APopupWindowIsSkinnedWhileItLivesAndLeavesTheListWithIt) {
    // The hook runs inside window creation, so the list can be checked at once, without pumping
    // messages.
    const HWND popup = CreatePopupMenuWindow();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(FManager->PopupSkins().size(), 1u);
    EXPECT_TRUE(FManager->IsPopupSkinned(popup));
    EXPECT_FALSE(FManager->CreatePopupSkin(popup)) << "never twice";
    // A made-up menu handle that no popup shows: the lookup answers null.
    EXPECT_EQ(PopupBackgroundOf(reinterpret_cast<HMENU>(0x1234)), nullptr);

    EXPECT_FALSE(FManager->PopupSkins().front()->OwnerDrawn());
    PopupMenuItemPainted(nullptr); // an owner-drawn item painted marks every open popup
    EXPECT_TRUE(FManager->PopupSkins().front()->OwnerDrawn());
    DestroyWindow(popup);
    EXPECT_TRUE(FManager->PopupSkins().empty());
}

TEST_F(PopupSkinListTest, WithoutTheMainMenuFamilyOrSwitchedOffNothingIsSkinned) {
    FManager->SetEnabled(false);
    HWND popup = CreatePopupMenuWindow();
    EXPECT_TRUE(FManager->PopupSkins().empty());
    DestroyWindow(popup);

    // Enabled again, so that the excluded family is the only reason left for the empty list.
    FManager->SetEnabled(true);
    TSkinControlTypes controls = FData.SkinControls();
    controls.Exclude(xcMainMenu);
    FData.SetSkinControls(controls);
    popup = CreatePopupMenuWindow();
    EXPECT_TRUE(FManager->PopupSkins().empty());
    // A window that never got a skin answers false.
    EXPECT_FALSE(FManager->DestroyPopupSkin(popup));
    DestroyWindow(popup);
}

TEST_F(PopupSkinListTest, FreeingTheManagerGivesALivePopupWindowItsProcedureBack) {
    // Created while skinning is off, so the procedure read below is the window's own and not the
    // skin's.
    FManager->SetEnabled(false);
    const HWND popup = CreatePopupMenuWindow();
    const LONG_PTR procedure = GetWindowLongPtrW(popup, GWLP_WNDPROC);
    FManager->SetEnabled(true);
    // Succeeds only because enabling did not adopt the existing window; a second skin would be
    // refused.
    ASSERT_TRUE(FManager->CreatePopupSkin(popup));
    ASSERT_NE(GetWindowLongPtrW(popup, GWLP_WNDPROC), procedure);
    FreeSkinManager();
    EXPECT_EQ(GetWindowLongPtrW(popup, GWLP_WNDPROC), procedure) << "the window would call a freed skin";
    DestroyWindow(popup);
}

} // namespace
} // namespace veneer
