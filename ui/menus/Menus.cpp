/*
 * Models menus as trees of TMenuItem and mirrors them into HMENUs built on first use. Each TMenu
 * owns a hidden root item whose sub-items are the top level; a changed caption or state rebuilds
 * the parent's HMENU and notifies the menu. Messages come back the other way:
 * TMainMenu::FormMenuMessage takes those of a form, popups send theirs to one shared window, and
 * both paths find the item by command id, menu handle or item data and call its Click or drawing
 * methods. Registries of live items and popups back these lookups.
 */
#include "ui/menus/Menus.h"

#include "ui/controls/Form.h"
#include "ui/controls/Screen.h"
#include "ui/controls/UtilWindow.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/CommonControlsLibrary.h"
#include "ui/graphics/GdiHandles.h"

#include <commctrl.h>

#include <algorithm>
#include <set>

namespace veneer {

VENEER_PUBLISH(TBasicAction) {
    published.Property("OnExecute", &TBasicAction::OnExecute);
    published.Property("OnUpdate", &TBasicAction::OnUpdate);
}

VENEER_PUBLISH(TMenuItem) {
    published.Property("Action", &TMenuItem::Action, &TMenuItem::SetAction);
    published.Property("AutoCheck", &TMenuItem::AutoCheck, &TMenuItem::SetAutoCheck).Default(false);
    published.Property("Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
    published.Property("Checked", &TMenuItem::Checked, &TMenuItem::SetChecked).Default(false);
    published.Property("Default", &TMenuItem::Default, &TMenuItem::SetDefault).Default(false);
    published.Property("Enabled", &TMenuItem::Enabled, &TMenuItem::SetEnabled).Default(true);
    published.Property("GroupIndex", &TMenuItem::GroupIndex, &TMenuItem::SetGroupIndex).Default(0);
    published.Property("Hint", &TMenuItem::Hint, &TMenuItem::SetHint);
    published.Property("ImageIndex", &TMenuItem::ImageIndex, &TMenuItem::SetImageIndex).Default(-1);
    published.Property("RadioItem", &TMenuItem::RadioItem, &TMenuItem::SetRadioItem).Default(false);
    published.Property("ShortCut", &TMenuItem::ShortCut, &TMenuItem::SetShortCut).Default(0);
    published.Property("Visible", &TMenuItem::Visible, &TMenuItem::SetVisible).Default(true);
    published.Property("OnClick", &TMenuItem::OnClick);
    published.Property("OnDrawItem", &TMenuItem::OnDrawItem);
    published.Property("OnMeasureItem", &TMenuItem::OnMeasureItem);
}

VENEER_PUBLISH(TMenu) {
    published.Property("BiDiMode", &TMenu::BiDiMode, &TMenu::SetBiDiMode).Default(bdLeftToRight);
    published.Property("OwnerDraw", &TMenu::OwnerDraw, &TMenu::SetOwnerDraw).Default(false);
}

VENEER_PUBLISH(TMainMenu) {}

VENEER_PUBLISH(TPopupMenu) {
    published.Property("Alignment", &TPopupMenu::Alignment, &TPopupMenu::SetAlignment).Default(paLeft);
    published.Property("OnPopup", &TPopupMenu::OnPopup);
}

namespace {

// Addresses of the existing items, so that a pointer handed back by Windows can be tested before
// it is used.
std::set<const TMenuItem*>& LiveItems() {
    static std::set<const TMenuItem*> items;
    return items;
}

std::set<TPopupMenu*>& LivePopups() {
    static std::set<TPopupMenu*> menus;
    return menus;
}

// Command ids: 16 bits, as WM_COMMAND carries them; 0 is never used.
UINT AllocateCommand() {
    static std::set<UINT>& used = *new std::set<UINT>;
    static UINT next = 1;
    for (UINT tries = 0; tries < 0xFFFF; ++tries, next = next % 0xFFFF + 1)
        if (used.insert(next).second) return next++;
    throw Exception("no menu command ids left");
}

// An ampersand is dropped and the character after it kept: "&File" gives "File" and "Save && Exit"
// gives "Save & Exit". One at the very end stays.
std::wstring StripAccelerator(std::wstring_view caption) {
    std::wstring text;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == L'&' && i + 1 < caption.size()) ++i;
        text += caption[i];
    }
    return text;
}

// Binds canvas to dc with the system menu font for one measure or paint.
template <class Work> void WithMenuCanvas(HDC dc, Work work) {
    TCanvas canvas;
    ScopedCanvasDC lent(canvas, dc);
    canvas.Font().Assign(*Screen->MenuFont());
    work(canvas);
}

// WM_MEASUREITEM and WM_DRAWITEM of owner-drawn menu items: the item data is the TMenuItem.
bool DispatchOwnerDraw(TMessage& message) {
    if (message.Msg == WM_MEASUREITEM) {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam);
        auto* item = reinterpret_cast<TMenuItem*>(measure->itemData);
        // For other control types itemData is not a menu item, and an item may be gone while an
        // HMENU entry still names it. IsLive only looks the address up and does not read through
        // it.
        if (measure->CtlType != ODT_MENU || !TMenuItem::IsLive(item)) return false;
        HDC screen = GetDC(nullptr);
        int width = static_cast<int>(measure->itemWidth), height = static_cast<int>(measure->itemHeight);
        WithMenuCanvas(screen, [&](TCanvas& canvas) { item->MeasureItem(canvas, width, height); });
        ReleaseDC(nullptr, screen);
        measure->itemWidth = static_cast<UINT>(std::max(0, width));
        measure->itemHeight = static_cast<UINT>(std::max(0, height));
        message.Result = TRUE;
        return true;
    }
    if (message.Msg == WM_DRAWITEM) {
        const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
        auto* item = reinterpret_cast<TMenuItem*>(draw->itemData);
        if (draw->CtlType != ODT_MENU || !TMenuItem::IsLive(item)) return false;
        WithMenuCanvas(draw->hDC, [&](TCanvas& canvas) {
            item->DrawItem(canvas, draw->rcItem, (draw->itemState & ODS_SELECTED) != 0);
        });
        message.Result = TRUE;
        return true;
    }
    return false;
}

// A drop-down is about to open: its item's click runs first, so handlers may change the sub-items.
bool DispatchInitPopup(TMenu* menu, TMessage& message) {
    if (message.Msg != WM_INITMENUPOPUP || !menu) return false;
    // FindItem tests sub-items and not the root, so the opening of a popup menu's own top level
    // finds nothing here and returns false.
    TMenuItem* item = menu->FindItem(
        static_cast<UINT>(reinterpret_cast<UINT_PTR>(reinterpret_cast<HMENU>(message.WParam))), fkHandle);
    if (!item) return false;
    item->Click();
    return true;
}

// --- the popup menus' window

void PopupListProc(void*, TMessage& message);

struct TPopupList {
    HWND Window = nullptr;
};

TPopupList& PopupList() {
    static TPopupList list;
    return list;
}

void PopupListProc(void*, TMessage& message) {
    switch (message.Msg) {
    case WM_COMMAND:
        // The high word is 0 for a menu choice. The walk uses a copy of the set and checks each
        // menu again before calling it, so a change to the set cannot break the loop.
        if (HIWORD(message.WParam) == 0)
            for (TPopupMenu* menu : std::vector<TPopupMenu*>(LivePopups().begin(), LivePopups().end()))
                if (LivePopups().contains(menu) && menu->DispatchCommand(LOWORD(message.WParam))) return;
        break;
    case WM_MEASUREITEM:
    case WM_DRAWITEM:
        if (DispatchOwnerDraw(message)) return;
        break;
    case WM_INITMENUPOPUP:
        // The set itself can be walked here: handlers run only when an item is found, and then the
        // loop ends at once.
        for (TPopupMenu* menu : LivePopups())
            if (DispatchInitPopup(menu, message)) return;
        break;
    default: break;
    }
    message.Result = DefWindowProcW(PopupList().Window, message.Msg, message.WParam, message.LParam);
}

} // namespace

HWND PopupListWindow() {
    TPopupList& list = PopupList();
    if (!list.Window || !IsWindow(list.Window))
        list.Window =
            AllocateWindow(L"TPopupListWindow", WS_POPUP, nullptr, TWndMethod(nullptr, &PopupListProc));
    return list.Window;
}

// --- TBasicAction

bool TBasicAction::Execute() {
    if (!OnExecute) return false;
    OnExecute(this);
    return true;
}

bool TBasicAction::Update() {
    if (!OnUpdate) return false;
    OnUpdate(this);
    return true;
}

// --- TMenuItem

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), FCommand(AllocateCommand()) {
    LiveItems().insert(this);
}

// Order matters here. The item leaves the live set first, so late owner-draw messages pass it by;
// Destroying() comes before the sub-items go, so their removal does not rebuild this menu.
// Removing itself from the parent rebuilds that HMENU without this entry before the submenu handle
// is destroyed. Sub-items are deleted whoever owns them as components.
TMenuItem::~TMenuItem() {
    LiveItems().erase(this);
    Destroying();
    if (FParent) FParent->Remove(this);
    while (!FItems.empty()) {
        TMenuItem* child = FItems.back();
        // Detached first, so the child's destructor finds no parent and does not call back into
        // this list.
        Remove(child);
        delete child;
    }
    if (FHandle) {
        // Emptied first: DestroyMenu would destroy the sub-items' menus too.
        while (GetMenuItemCount(FHandle) > 0)
            RemoveMenu(FHandle, 0, MF_BYPOSITION);
        DestroyMenu(FHandle);
    }
    if (FAction) FAction->RemoveFreeNotification(this);
}

bool TMenuItem::IsLive(const TMenuItem* item) {
    return item && LiveItems().contains(item);
}

void TMenuItem::SetCaption(const String& value) {
    FCaption = value;
    MenuChanged();
}
void TMenuItem::SetChecked(bool value) {
    FChecked = value;
    // Checking a radio item unchecks the radio items beside it.
    if (value && FRadioItem && FParent)
        for (TMenuItem* sibling : FParent->FItems)
            if (sibling != this && sibling->FRadioItem) sibling->FChecked = false;
    MenuChanged();
}
void TMenuItem::SetEnabled(bool value) {
    FEnabled = value;
    MenuChanged();
}
void TMenuItem::SetDefault(bool value) {
    FDefault = value;
    MenuChanged();
}
void TMenuItem::SetVisible(bool value) {
    FVisible = value;
    MenuChanged();
}
void TMenuItem::SetRadioItem(bool value) {
    FRadioItem = value;
    MenuChanged();
}
void TMenuItem::SetImageIndex(int value) {
    FImageIndex = value;
    MenuChanged();
}
void TMenuItem::SetGroupIndex(int value) {
    FGroupIndex = value;
    MenuChanged();
}

void TMenuItem::SetShortCut(TShortCut value) {
    FShortCut = value;
    MenuChanged();
}

// The free notification lets Notification() clear FAction when the action is destroyed first, so
// Click does not use a dead pointer.
void TMenuItem::SetAction(TBasicAction* value) {
    if (FAction) FAction->RemoveFreeNotification(this);
    FAction = value;
    if (value) value->FreeNotification(this);
}

void TMenuItem::Notification(TComponent* component, TOperation operation) {
    TComponent::Notification(component, operation);
    if (operation == opRemove && component == FAction) FAction = nullptr;
}

TMenuItem* TMenuItem::Items(int index) const {
    if (index < 0 || index >= Count()) throw EListError("menu item index out of bounds");
    return FItems[static_cast<size_t>(index)];
}

// Counts hidden siblings as well, so this can differ from the entry's position in the HMENU. An
// item without a parent gives -1.
int TMenuItem::MenuIndex() const {
    if (!FParent) return -1;
    const auto& siblings = FParent->FItems;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TMenuItem::Add(TMenuItem* item) {
    Insert(Count(), item);
}

void TMenuItem::Insert(int index, TMenuItem* item) {
    if (!item || item == this) throw EMenuError("cannot insert this menu item");
    // Walks up through the ancestors; finding item there means the insertion would close a loop,
    // and climbs such as the one in GetParentMenu would not end.
    for (const TMenuItem* p = this; p; p = p->FParent)
        if (p == item) throw EMenuError("a menu item cannot be its own sub-item");
    if (item->FParent) item->FParent->Remove(item);
    // Clamped after the removal, as item may come from this same list: with A, B, C, inserting A
    // at 3 leaves B, C, clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, Count());
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
    RebuildHandle();
    if (TMenu* menu = GetParentMenu()) menu->Changed();
}

// Only detaches: the item is not deleted here. An item that is not a direct sub-item is ignored.
void TMenuItem::Remove(TMenuItem* item) {
    auto found = std::find(FItems.begin(), FItems.end(), item);
    if (found == FItems.end()) return;
    FItems.erase(found);
    item->FParent = nullptr;
    RebuildHandle();
    if (TMenu* menu = GetParentMenu(); menu && !ComponentState().Contains(csDestroying)) menu->Changed();
}

void TMenuItem::Delete(int index) {
    delete Items(index);
}

void TMenuItem::Clear() {
    // The destructor of each item removes it from FItems, which is what ends the loop.
    while (!FItems.empty())
        delete FItems.back();
}

// Looks at direct sub-items only. Just the stored caption loses its ampersands, so "Open" finds
// "&Open" but "&Open" does not.
TMenuItem* TMenuItem::Find(std::string_view caption) const {
    const std::wstring wanted = Widen(caption);
    for (TMenuItem* item : FItems)
        if (SameText(Narrow(StripAccelerator(Widen(item->FCaption))), Narrow(wanted))) return item;
    return nullptr;
}

// TMenu sets FMenu on its root item, so the search climbs to the top; a tree outside a menu gives
// null.
TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* root = this;
    while (root->FParent)
        root = root->FParent;
    return root->FMenu;
}

HIMAGELIST TMenuItem::GetImageList() const {
    const TMenu* menu = GetParentMenu();
    return menu ? menu->Images() : nullptr;
}

HMENU TMenuItem::Handle() {
    if (!FHandle) {
        FHandle = FMenu ? FMenu->MakeHandle() : CreatePopupMenu();
        if (!FHandle) throw EMenuError("cannot create a menu");
        // FHandle must be set by now, because RebuildHandle does nothing without it. Filling the
        // entries asks each visible item with sub-items for its own Handle(), so one call builds
        // the visible tree below.
        RebuildHandle();
    }
    return FHandle;
}

// info.dwTypeData points into text, so the caller must keep text alive and unchanged until
// InsertMenuItemW has run. The owner-draw flag comes from the menu the item belongs to, which for
// a merged item is not the one showing it.
void TMenuItem::FillItemInfo(MENUITEMINFOW& info, std::wstring& text) const {
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_DATA | MIIM_SUBMENU | MIIM_STRING;
    const TMenu* menu = GetParentMenu();
    info.fType = IsLine() ? MFT_SEPARATOR : MFT_STRING;
    if (menu && menu->OwnerDraw()) info.fType |= MFT_OWNERDRAW;
    if (FRadioItem) info.fType |= MFT_RADIOCHECK;
    info.fState = (FChecked ? MFS_CHECKED : 0) | (FEnabled ? 0 : MFS_GRAYED) | (FDefault ? MFS_DEFAULT : 0);
    info.wID = FCommand;
    info.dwItemData = reinterpret_cast<ULONG_PTR>(this);
    info.hSubMenu = FItems.empty() ? nullptr : const_cast<TMenuItem*>(this)->Handle();
    text = Widen(FCaption);
    if (FShortCut) text += L"\t" + Widen(ShortCutToText(FShortCut));
    info.dwTypeData = text.data();
    info.cch = static_cast<UINT>(text.size());
}

void TMenuItem::RebuildHandle() {
    if (!FHandle || ComponentState().Contains(csDestroying)) return;
    // RemoveMenu takes entries out without destroying their submenus, whose handles the items
    // still hold and reuse below.
    while (GetMenuItemCount(FHandle) > 0)
        RemoveMenu(FHandle, 0, MF_BYPOSITION);
    // Counts visible entries only: with A, hidden B, C, the last goes in at 1.
    UINT position = 0;
    for (const TMenuItem* item : FMenu ? FMenu->RootItems() : FItems) {
        if (!item->FVisible) continue;
        MENUITEMINFOW info{};
        std::wstring text;
        item->FillItemInfo(info, text);
        InsertMenuItemW(FHandle, position++, TRUE, &info);
    }
}

// An item's entry lives in its parent's HMENU, so that one is rebuilt, not the item's own.
void TMenuItem::MenuChanged() {
    if (ComponentState().Contains(csDestroying)) return;
    if (FParent) FParent->RebuildHandle();
    if (TMenu* menu = GetParentMenu()) menu->Changed();
}

// AutoCheck toggles before the handlers run, so they see the new Checked. An action with an
// OnExecute takes the click; otherwise OnClick gets it. A disabled item ignores the call.
void TMenuItem::Click() {
    if (!FEnabled) return;
    if (FAutoCheck) SetChecked(!FChecked);
    if (FAction && FAction->Execute()) return;
    if (OnClick) OnClick(this);
}

void TMenuItem::MeasureItem(TCanvas& canvas, int& width, int& height) {
    if (IsLine()) {
        width = 10;
        height = GetSystemMetrics(SM_CYMENU) / 2;
    } else {
        HDC dc = canvas.Handle();
        RECT r{};
        const std::wstring caption = Widen(FCaption.empty() ? String(" ") : FCaption);
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &r, DT_CALCRECT | DT_SINGLELINE);
        int textWidth = r.right;
        if (FShortCut) textWidth += canvas.TextWidth(ShortCutToText(FShortCut)) + 15;
        int column = 16;
        if (HIMAGELIST images = GetImageList()) {
            int cx = 0, cy = 0;
            CommonControls::ImageList_GetIconSize(images, &cx, &cy);
            column = std::max(column, cx);
        }
        // A caption 40 pixels wide gives 16 + 8 + 40 = 64; a shortcut 30 wide adds 45, making 109.
        // Images wider than 16 widen the column.
        width = column + 8 + textWidth;
        height = std::max<int>(r.bottom + 4, GetSystemMetrics(SM_CYMENU));
    }
    if (OnMeasureItem) OnMeasureItem(this, &canvas, width, height);
}

void TMenuItem::DrawItem(TCanvas& canvas, const RECT& rect, bool selected) {
    if (OnDrawItem) {
        OnDrawItem(this, &canvas, rect, selected);
        return;
    }
    DefaultDrawItem(canvas, rect, selected);
}

void TMenuItem::DefaultDrawItem(TCanvas& canvas, const RECT& rect, bool selected) {
    canvas.Brush().SetColor(selected ? clHighlight : clMenu);
    canvas.FillRect(rect);
    HDC dc = canvas.Handle();
    if (IsLine()) {
        RECT line = rect;
        line.top += (rect.bottom - rect.top) / 2 - 1;
        DrawEdge(dc, &line, EDGE_ETCHED, BF_TOP);
        return;
    }
    ScopedBkMode transparent(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(!FEnabled ? clGrayText : selected ? clHighlightText : clMenuText));
    RECT text = rect;
    // Leaves room at the left for the check mark, which takes 2 to 18; for a row from 0 to 120 the
    // text runs from 20 to 112. Caption and shortcut share this rectangle, one aligned left and
    // the other right.
    text.left += 20;
    text.right -= 8;
    if (FChecked) {
        RECT mark{rect.left + 2, rect.top, rect.left + 18, rect.bottom};
        DrawTextW(dc, L"\x221A", 1, &mark, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    const std::wstring caption = Widen(FCaption);
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_VCENTER | DT_SINGLELINE);
    if (FShortCut) {
        const std::wstring shortcut = Widen(ShortCutToText(FShortCut));
        DrawTextW(dc, shortcut.c_str(), static_cast<int>(shortcut.size()), &text,
                  DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
}

// Top-level items name the menu itself, hiding the root item; SetParentComponent accepts either a
// menu or an item to match.
TComponent* TMenuItem::GetParentComponent() const {
    if (FParent && FParent->FMenu) return FParent->FMenu;
    return FParent;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
    if (auto* menu = dynamic_cast<TMenu*>(parent))
        menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const {
    for (TMenuItem* item : FItems)
        if (item->Owner() == root) proc(item);
}

// --- TMenu

TMenu::TMenu(TComponent* owner) : TComponent(owner), FItems(new TMenuItem(nullptr)) {
    FItems->FMenu = this;
}

TMenu::~TMenu() {
    Destroying();
    delete FItems;
}

void TMenu::SetOwnerDraw(bool value) {
    FOwnerDraw = value;
    // Every HMENU of the menu carries the owner-draw type in each item.
    std::function<void(TMenuItem*)> rebuild = [&](TMenuItem* item) {
        item->RebuildHandle();
        for (TMenuItem* child : item->FItems)
            rebuild(child);
    };
    rebuild(FItems);
    Changed();
}

void TMenu::SetImages(HIMAGELIST value) {
    FImages = value;
    Changed();
}

HMENU TMenu::MakeHandle() const {
    return CreatePopupMenu();
}

std::vector<TMenuItem*> TMenu::RootItems() const {
    return FItems->FItems;
}

// Searches depth first, testing an item before its sub-items, so the first match in menu order
// wins when two share a shortcut. Handles are compared by their low 32 bits, as DispatchInitPopup
// passes them. Items without a shortcut are left out, so a value of 0 does not match them.
TMenuItem* TMenu::FindItem(UINT value, TFindItemKind kind) const {
    std::function<TMenuItem*(TMenuItem*)> search = [&](TMenuItem* item) -> TMenuItem* {
        for (TMenuItem* child : item->FItems) {
            const bool match = (kind == fkCommand && child->FCommand == value) ||
                               (kind == fkHandle && child->FHandle &&
                                static_cast<UINT>(reinterpret_cast<UINT_PTR>(child->FHandle)) == value) ||
                               (kind == fkShortCut && child->FShortCut && child->FShortCut == value);
            if (match) return child;
            if (TMenuItem* found = search(child)) return found;
        }
        return nullptr;
    };
    return search(FItems);
}

// True means the command belonged to this menu, even if the item was disabled and Click did
// nothing.
bool TMenu::DispatchCommand(UINT command) {
    TMenuItem* item = FindItem(command, fkCommand);
    if (!item) return false;
    item->Click();
    return true;
}

void TMenu::GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const {
    FItems->GetChildren(proc, root);
}

// --- TMainMenu

TMainMenu::~TMainMenu() {
    if (FForm) FForm->SetMenu(nullptr);
}

// A menu bar must come from CreateMenu; the base class makes drop-down menus.
HMENU TMainMenu::MakeHandle() const {
    return CreateMenu();
}

// Works on a copy, so the menu's own items come back once the merge ends. With own File (group 0)
// and Window (8) and child File (0) and Edit (1), own File drops out, child File goes before
// Window and Edit between them: File, Edit, Window.
std::vector<TMenuItem*> TMainMenu::RootItems() const {
    std::vector<TMenuItem*> items = TMenu::RootItems();
    if (!FMerged) return items;
    const std::vector<TMenuItem*> merged = FMerged->TMenu::RootItems();
    std::erase_if(items, [&](const TMenuItem* own) {
        return std::any_of(merged.begin(), merged.end(),
                           [&](const TMenuItem* child) { return child->GroupIndex() == own->GroupIndex(); });
    });
    // Each child item goes after every item of its group or a lower one.
    for (TMenuItem* child : merged) {
        const auto after = std::find_if(items.begin(), items.end(), [&](const TMenuItem* item) {
            return item->GroupIndex() > child->GroupIndex();
        });
        items.insert(after, child);
    }
    return items;
}

// A null child, or one whose menu is this one, ends the merge. Passing the menu already merged
// does nothing.
void TMainMenu::MergeChildMenu(TFormMenuLink* child) {
    TMainMenu* menu = child ? child->MainMenu() : nullptr;
    if (menu == this) menu = nullptr;
    if (menu == FMerged) return;
    if (FMerged) RemoveFreeNotification(FMerged);
    FMerged = menu;
    if (FMerged) FreeNotification(FMerged);
    RebuildRootHandle();
    // The frame puts its bar up again (an MDI frame through its client) and its users are told.
    if (FForm && !ComponentState().Contains(csDestroying)) FForm->SetWindowMenu(MenuHandle());
}

void TMainMenu::Changed() {
    if (!FForm || ComponentState().Contains(csDestroying)) return;
    // Windows does not redraw a bar by itself when its menu changes. The message below goes out
    // even before the form has a window.
    if (FForm->HandleAllocated()) DrawMenuBar(FForm->Handle());
    FForm->Perform(CM_MENUCHANGED);
}

HMENU TMainMenu::MenuHandle() {
    return Handle();
}

// Merged items still belong to the child's menu, so FindItem on this one misses them and FMerged
// is asked second. False tells the caller that the message was not handled here.
bool TMainMenu::FormMenuMessage(TMessage& message) {
    switch (message.Msg) {
    case WM_COMMAND:
        // A menu command names no window and no accelerator; a control's notification does.
        if (message.LParam != 0 || HIWORD(message.WParam) != 0) return false;
        if (!DispatchCommand(LOWORD(message.WParam)) &&
            !(FMerged && FMerged->DispatchCommand(LOWORD(message.WParam))))
            return false;
        message.Result = 0;
        return true;
    case WM_MEASUREITEM:
    case WM_DRAWITEM: return DispatchOwnerDraw(message);
    case WM_INITMENUPOPUP:
        if (!DispatchInitPopup(this, message) && !(FMerged && DispatchInitPopup(FMerged, message)))
            return false;
        message.Result = 0;
        return true;
    default: return false;
    }
}

void TMainMenu::FormChanged(TCustomForm* form) {
    if (FForm && form && FForm != form) FForm->SetMenu(nullptr); // a menu bar belongs to one form
    // Set after the old form has let go, so the new value stands whatever SetMenu did to FForm.
    FForm = form;
}

void TMainMenu::Notification(TComponent* component, TOperation operation) {
    TMenu::Notification(component, operation);
    if (operation == opRemove && component == FForm) FForm = nullptr;
    if (operation == opRemove && component == FMerged) {
        // Cleared before the rebuild, because RootItems would otherwise read items of the menu
        // being destroyed.
        FMerged = nullptr;
        if (!ComponentState().Contains(csDestroying)) RebuildRootHandle();
    }
}

// --- TPopupMenu

TPopupMenu::TPopupMenu(TComponent* owner) : TMenu(owner) {
    LivePopups().insert(this);
}

TPopupMenu::~TPopupMenu() {
    LivePopups().erase(this);
}

// OnPopup runs before Handle(), so its changes to the items are in the menu shown. The choice
// comes back as WM_COMMAND to the shared window, where PopupListProc finds the item.
void TPopupMenu::Popup(int x, int y) {
    if (OnPopup) OnPopup(this);
    static constexpr UINT kAlignments[] = {TPM_LEFTALIGN, TPM_RIGHTALIGN, TPM_CENTERALIGN};
    HWND owner = PopupListWindow();
    TrackPopupMenu(Handle(), kAlignments[Alignment()] | TPM_RIGHTBUTTON, x, y, 0, owner, nullptr);
}

} // namespace veneer
