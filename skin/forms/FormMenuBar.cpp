// The skinned menu bar of a form skin (the bar object lives in skin/menus/SkinMenuBar) and the owner-drawn
// menu items it routes: building and freeing the bar, a press on an item, keyboard access.
#include "skin/data/DrawTextWide.h"
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/menus/MenuFilterHook.h"
#include "skin/menus/MenuItemPainter.h"
#include "skin/menus/SkinMenuBar.h"
#include "ui/controls/Form.h"
#include "ui/menus/Menus.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace veneer {

namespace {

// Items made owner-drawn for one drop-down, so that they are painted from the skin; the flag goes again
// when the drop-down closes, and the menu given back on detach is as the application made it. An item's
// click may change the drop-down while it is open, so items are found again by what they are (command,
// sub-menu, item data), in their order, not by position.
class OwnerDrawnItems {
public:
    void MakeOwnerDrawn(HMENU menu) {
        const int count = GetMenuItemCount(menu);
        for (int i = 0; i < count; ++i) {
            MENUITEMINFOW info = ItemInfo(menu, i);
            if (!info.cbSize) continue;
            if (info.hSubMenu) MakeOwnerDrawn(info.hSubMenu);
            if (info.fType & MFT_OWNERDRAW) continue;
            // Only the type changes: the item keeps its text for whoever reads it.
            SetType(menu, i, info.fType | MFT_OWNERDRAW);
            FChanged.push_back({menu, info.wID, info.hSubMenu, info.dwItemData, info.fType});
        }
    }
    ~OwnerDrawnItems() {
        // Per menu, the position after the last item given back: the changes are in menu order.
        std::vector<std::pair<HMENU, int>> next;
        for (const Change& change : FChanged) {
            if (!IsMenu(change.Menu)) continue;
            auto found = std::find_if(next.begin(), next.end(),
                                      [&](const auto& entry) { return entry.first == change.Menu; });
            if (found == next.end()) found = next.insert(next.end(), {change.Menu, 0});
            const int count = GetMenuItemCount(change.Menu);
            for (int i = found->second; i < count; ++i) {
                const MENUITEMINFOW info = ItemInfo(change.Menu, i);
                if (!info.cbSize || !(info.fType & MFT_OWNERDRAW) || info.wID != change.Id ||
                    info.hSubMenu != change.SubMenu || info.dwItemData != change.Data)
                    continue;
                SetType(change.Menu, i, change.Type);
                found->second = i + 1;
                break;
            }
        }
    }

private:
    struct Change {
        HMENU Menu;
        UINT Id;
        HMENU SubMenu;
        ULONG_PTR Data;
        UINT Type;
    };
    // The item's type, command, sub-menu and data; cbSize is 0 when there is no such item.
    static MENUITEMINFOW ItemInfo(HMENU menu, int position) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info)) info.cbSize = 0;
        return info;
    }
    static void SetType(HMENU menu, int position, UINT type) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        info.fType = type;
        SetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
    }
    std::vector<Change> FChanged;
};

} // namespace

void TWinSkinForm::CreateMenuBar() {
    FreeMenuBar(false);
    FMenuBar = new TWinSkinMenu(this, *this, FSkinData);
    FMenuBarHeight = GetSystemMetrics(SM_CYMENU);
    FMenuBar->BuildFromMenu();
}

void TWinSkinForm::FreeMenuBar(bool restoreWindowMenu) {
    if (!FMenuBar) return;
    TWinSkinMenu* bar = std::exchange(FMenuBar, nullptr);
    if (restoreWindowMenu && bar->WindowMenu() && IsWindow(FHandle)) SetMenu(FHandle, bar->WindowMenu());
    delete bar;
    ClearHotObject();
}

void TWinSkinForm::PaintMenuBar(HDC dc, const RECT& rect) {
    if (FMenuBar) FMenuBar->PaintMenuBar(dc, rect);
}

void TWinSkinForm::RebuildMenuBar() {
    if (!FMenuBar) return;
    FMenuBar->BuildFromMenu(); // takes the window's menu when the form put a new one there
    ClearHotObject();
    PaintNonClient(nullptr);
}

void TWinSkinForm::MenuBarMenuChanged() {
    // While skinned the window has no menu of its own; a new one is taken when the form put one there.
    if (FMenuBar && FSkinData->MenuUpdate()) RebuildMenuBar();
}

RECT TWinSkinForm::HostMenuBarBand() const {
    RECT window{};
    GetWindowRect(FHandle, &window);
    return ToRECT(LayOutFrame(Metrics(), window.right - window.left, window.bottom - window.top).MenuBar);
}

TMenuBtn* TWinSkinForm::FindMenuButtonByAccel(unsigned key) const {
    return FMenuBar ? FMenuBar->ButtonByAccelerator(key) : nullptr;
}

void TWinSkinForm::OpenMenuButton(TMenuBtn* button) {
    if (!button) return;
    // Wine's menu loop dispatches a posted non-client click instead of closing on it: the open drop-down
    // is ended first, so the click arrives once TrackPopupMenu has returned.
    if (FMenuTracking) EndMenu();
    if (FMenuBar) FMenuBar->LayOutButtons();
    RECT window{};
    GetWindowRect(FHandle, &window);
    const POINT screen{window.left + button->BoundsRect.left + 1, window.top + button->BoundsRect.top + 1};
    PostMessageW(FHandle, WM_NCLBUTTONDOWN, HTCLIENT,
                 MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
}

void TWinSkinForm::TrackMenuButton(TMenuBtn& button) {
    // Every item gets its command, drop-down or not: the VCL runs the item's click for it.
    const TMenuBarItem& item = button.Item();
    PostMessageW(FHandle, WM_COMMAND, item.Command, 0);
    if (!item.SubMenu) return;
    MenuTrackingState& tracking = MenuTracking();
    tracking.TrackIndex = item.Index;
    tracking.TrackForm = this;
    const HMENU subMenu = item.SubMenu;
    const bool enabled = item.Enabled;
    RECT window{};
    GetWindowRect(FHandle, &window);
    const POINT corner{window.left + button.BoundsRect.left, window.top + button.BoundsRect.bottom};
    OwnerDrawnItems ownerDrawn;
    if (!IsWinNT4()) ownerDrawn.MakeOwnerDrawn(subMenu);
    FMenuTracking = true;
    FTrackedMenu = subMenu;
    InstallMenuHook();
    // The button may be freed inside the menu loop (a command that changes the menu): not used below. So
    // may this skin, with its form (a program's timer or handler): nothing of it is touched then.
    const TLiveness::TWatch watch = FLiveness.Watch();
    if (enabled)
        TrackPopupMenu(subMenu, TPM_NONOTIFY | TPM_RIGHTBUTTON, corner.x, corner.y, 0, FHandle, nullptr);
    RemoveMenuHook();
    tracking.TrackForm = nullptr;
    if (watch.Gone()) return;
    FMenuTracking = false;
    FTrackedMenu = nullptr;
    // The item that was pressed shows normal again once its drop-down is gone.
    if (auto* pressed = dynamic_cast<TMenuBtn*>(HotObject())) pressed->MouseLeave();
}

bool TWinSkinForm::MenuBarConsumesKeyMenu(UINT command, unsigned key) {
    if (!FMenuBar || FMenuTracking) return false;
    if (command != SC_KEYMENU) return false;
    if (key == VK_SPACE || key == '-' || GetCapture()) return false;
    // Plain Alt or F10: the system's keyboard mode of a menu bar that is not there never starts.
    if (key == 0) return true;
    TMenuBtn* button = FindMenuButtonByAccel(key);
    if (!button) return false;
    // The form's CM_DIALOGCHAR comes only from this message, which stops here: the item opens now.
    OpenMenuButton(button);
    return true;
}

TWinSkinForm::THandled TWinSkinForm::CMDialogChar(unsigned key, LPARAM keyData) {
    const bool altOnly =
        GetKeyState(VK_MENU) < 0 && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0;
    if (TMenuBtn* button = FindMenuButtonByAccel(key); button && altOnly) {
        OpenMenuButton(button);
        return 1;
    }
    if (IsMdiChild() && FManager) {
        const HWND frame = GetParent(GetParent(FHandle));
        if (TWinSkinForm* frameSkin = frame ? FManager->FindFormSkin(frame) : nullptr;
            frameSkin && frameSkin->FForm) {
            // The MDI frame's bar holds the accelerators of the merged menu.
            if (const LRESULT answer = frameSkin->FForm->Perform(CM_DIALOGCHAR, key, keyData)) return answer;
        }
    }
    return std::nullopt;
}

TMenuItemPainter* TWinSkinForm::MenuPainter() {
    if (!FMenuPainter) return nullptr;
    // What the painter knows of the window is read now: the menu and the form kind are learned after
    // the painter is made.
    FMenuPainter->FormMenuHandle = FMenuHandle;
    FMenuPainter->MainMenu = FForm ? FForm->Menu() : nullptr;
    FMenuPainter->MenuBarMenu = FMenuBar ? FMenuBar->Menu() : nullptr;
    FMenuPainter->TrackedMenu = [this] { return FTrackedMenu; };
    FMenuPainter->MdiFrame = FormKind == TFormKind::MdiFrame;
    return FMenuPainter.get();
}

bool TWinSkinForm::WMDrawItem(TMessage& message) {
    TMenuItemPainter* painter = MenuPainter();
    return painter && painter->WMDrawItem(message);
}

bool TWinSkinForm::WMMeasureItem(TMessage& message) {
    TMenuItemPainter* painter = MenuPainter();
    return painter && painter->WMMeasureItem(message);
}

} // namespace veneer
