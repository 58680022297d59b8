// The skinned menu bar of a form skin (the bar object lives in skin/menus/SkinMenuBar) and the owner-drawn
// menu items it routes: building and freeing the bar, a press on an item, keyboard access.
#include "skin/forms/FormMenuBar.h"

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

TFormMenuBar::TFormMenuBar(TWinSkinForm& skin) : FSkin(skin) {}

TFormMenuBar::~TFormMenuBar() {
    // Freed while a drop-down of its bar is open: the filter hook must not keep it.
    if (MenuTracking().TrackForm == this) {
        MenuTracking().TrackForm = nullptr;
        EndMenu();
    }
    Free(false);
}

void TFormMenuBar::Attach() {
    FPainter = std::make_unique<TMenuItemPainter>(FSkin.SkinData(), FSkin.Handle());
    if (!FSkin.FrameSkinned()) return;
    FWindowMenu = GetMenu(FSkin.Handle());
    if (FWindowMenu && !FSkin.IsMdiChild()) Create();
}

void TFormMenuBar::Create() {
    Free(false);
    FBar = new TWinSkinMenu(&FSkin, *this, FSkin.SkinData());
    FSkin.Frame().SetMenuBarHeight(GetSystemMetrics(SM_CYMENU));
    FBar->BuildFromMenu();
}

void TFormMenuBar::Free(bool restoreWindowMenu) {
    if (!FBar) return;
    TWinSkinMenu* bar = std::exchange(FBar, nullptr);
    const HWND window = FSkin.Handle();
    if (restoreWindowMenu && bar->WindowMenu() && IsWindow(window)) SetMenu(window, bar->WindowMenu());
    delete bar;
    FSkin.Title().ClearHotObject();
}

void TFormMenuBar::Paint(HDC dc, const RECT& rect) {
    if (FBar) FBar->PaintMenuBar(dc, rect);
}

void TFormMenuBar::Rebuild() {
    if (!FBar) return;
    FBar->BuildFromMenu(); // takes the window's menu when the form put a new one there
    FSkin.Title().ClearHotObject();
    FSkin.Frame().PaintNonClient(nullptr);
}

void TFormMenuBar::MenuChanged() {
    // While skinned the window has no menu of its own; a new one is taken when the form put one there.
    if (FBar && FSkin.SkinData()->MenuUpdate()) Rebuild();
}

TNonClientArea& TFormMenuBar::HostArea() {
    return FSkin.Title();
}

HWND TFormMenuBar::HostWindow() const {
    return FSkin.Handle();
}

TCustomForm* TFormMenuBar::HostForm() const {
    return FSkin.Form();
}

bool TFormMenuBar::HostActive() const {
    return FSkin.Active();
}

RECT TFormMenuBar::HostMenuBarBand() const {
    RECT window{};
    GetWindowRect(FSkin.Handle(), &window);
    return ToRECT(
        LayOutFrame(FSkin.Frame().Metrics(), window.right - window.left, window.bottom - window.top).MenuBar);
}

POINT TFormMenuBar::HostScreenToFrame(POINT screen) const {
    return FSkin.Frame().ScreenToFrame(screen);
}

void TFormMenuBar::PaintMdiButtonsOnMenuBar(HDC dc) {
    FSkin.Title().PaintMdiButtonsOnMenuBar(dc);
}

std::vector<PixelRect> TFormMenuBar::MdiButtonsOnMenuBar() const {
    return FSkin.Title().MdiButtonsOnMenuBar();
}

TMenuBtn* TFormMenuBar::ButtonAt(POINT point) const {
    return MenuButtonAt(FBar, point);
}

void TFormMenuBar::LayOut() {
    if (FBar) FBar->LayOutButtons();
}

THandled TFormMenuBar::Press(TMenuBtn& item, POINT point) {
    TMenuBtn* pressed = &item;
    if (!FSkin.Active()) {
        const TLiveness::TWatch watch = FSkin.Watch();
        SetForegroundWindow(FSkin.Handle()); // the program's activation handlers run inside
        if (watch.Gone()) return 0;
        pressed = ButtonAt(point); // they may have changed the menu
        if (!pressed) return 0;
    }
    pressed->MouseDown();
    Track(*pressed);
    return 0;
}

void TFormMenuBar::Open(TMenuBtn* item) {
    if (!item) return;
    // Wine's menu loop dispatches a posted non-client click instead of closing on it: the open drop-down
    // is ended first, so the click arrives once TrackPopupMenu has returned.
    if (FTracking) EndMenu();
    if (FBar) FBar->LayOutButtons();
    const HWND window = FSkin.Handle();
    RECT bounds{};
    GetWindowRect(window, &bounds);
    const POINT screen{bounds.left + item->BoundsRect.left + 1, bounds.top + item->BoundsRect.top + 1};
    PostMessageW(window, WM_NCLBUTTONDOWN, HTCLIENT,
                 MAKELPARAM(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y)));
}

void TFormMenuBar::Track(TMenuBtn& button) {
    const HWND window = FSkin.Handle();
    // Every item gets its command, drop-down or not: the library runs the item's click for it.
    const TMenuBarItem& item = button.Item();
    PostMessageW(window, WM_COMMAND, item.Command, 0);
    if (!item.SubMenu) return;
    MenuTrackingState& tracking = MenuTracking();
    tracking.TrackIndex = item.Index;
    tracking.TrackForm = this;
    const HMENU subMenu = item.SubMenu;
    const bool enabled = item.Enabled;
    RECT bounds{};
    GetWindowRect(window, &bounds);
    const POINT corner{bounds.left + button.BoundsRect.left, bounds.top + button.BoundsRect.bottom};
    OwnerDrawnItems ownerDrawn;
    if (!IsWinNT4()) ownerDrawn.MakeOwnerDrawn(subMenu);
    FTracking = true;
    FTrackedMenu = subMenu;
    InstallMenuHook();
    // The button may be freed inside the menu loop (a command that changes the menu): not used below. So
    // may this skin, with its form (a program's timer or handler): nothing of it is touched then.
    const TLiveness::TWatch watch = FSkin.Watch();
    if (enabled)
        TrackPopupMenu(subMenu, TPM_NONOTIFY | TPM_RIGHTBUTTON, corner.x, corner.y, 0, window, nullptr);
    RemoveMenuHook();
    tracking.TrackForm = nullptr;
    if (watch.Gone()) return;
    FTracking = false;
    FTrackedMenu = nullptr;
    // The item that was pressed shows normal again once its drop-down is gone.
    if (auto* pressed = dynamic_cast<TMenuBtn*>(FSkin.Title().HotObject())) pressed->MouseLeave();
}

bool TFormMenuBar::ConsumesKeyMenu(UINT command, unsigned key) {
    if (!FBar || FTracking) return false;
    if (command != SC_KEYMENU) return false;
    if (key == VK_SPACE || key == '-' || GetCapture()) return false;
    // Plain Alt or F10: the system's keyboard mode of a menu bar that is not there never starts.
    if (key == 0) return true;
    TMenuBtn* button = FBar->ButtonByAccelerator(key);
    if (!button) return false;
    // The form's CM_DIALOGCHAR comes only from this message, which stops here: the item opens now.
    Open(button);
    return true;
}

THandled TFormMenuBar::CMDialogChar(unsigned key, LPARAM keyData) {
    const bool altOnly =
        GetKeyState(VK_MENU) < 0 && GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0;
    if (TMenuBtn* button = FBar ? FBar->ButtonByAccelerator(key) : nullptr; button && altOnly) {
        Open(button);
        return 1;
    }
    if (FSkin.IsMdiChild() && FSkin.Manager()) {
        const HWND frame = GetParent(GetParent(FSkin.Handle()));
        if (TWinSkinForm* frameSkin = frame ? FSkin.Manager()->FindFormSkin(frame) : nullptr;
            frameSkin && frameSkin->Form()) {
            // The MDI frame's bar holds the accelerators of the merged menu.
            if (const LRESULT answer = frameSkin->Form()->Perform(CM_DIALOGCHAR, key, keyData)) return answer;
        }
    }
    return std::nullopt;
}

TMenuItemPainter* TFormMenuBar::Painter() {
    if (!FPainter) return nullptr;
    // What the painter knows of the window is read now: the menu and the form kind are learned after
    // the painter is made.
    FPainter->FormMenuHandle = FWindowMenu;
    FPainter->MainMenu = FSkin.Form() ? FSkin.Form()->Menu() : nullptr;
    FPainter->MenuBarMenu = FBar ? FBar->Menu() : nullptr;
    FPainter->TrackedMenu = [this] { return FTrackedMenu; };
    FPainter->MdiFrame = FSkin.Kind() == TFormKind::MdiFrame;
    return FPainter.get();
}

THandled TFormMenuBar::WMDrawItem(const DRAWITEMSTRUCT* draw) {
    TMenuItemPainter* painter = Painter();
    if (!draw || !painter || !painter->DrawItem(*draw)) return std::nullopt;
    return TRUE;
}

THandled TFormMenuBar::WMMeasureItem(MEASUREITEMSTRUCT* measure) {
    TMenuItemPainter* painter = Painter();
    if (!measure || !painter || !painter->MeasureItem(*measure)) return std::nullopt;
    return TRUE;
}

} // namespace veneer
