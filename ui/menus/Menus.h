// Menus over real HMENUs: TMenuItem (caption with & accelerators, "-" separators, check, default,
// shortcut, sub-items, owner drawing through OnMeasureItem / OnDrawItem), TMenu, TMainMenu (a form's
// menu bar) and TPopupMenu (a context menu opened with TrackPopupMenu). TBasicAction is what an item
// may execute and update through.
#pragma once

#include "ui/controls/FormMenu.h"
#include "ui/controls/StdControlTypes.h"
#include "ui/core/Component.h"
#include "ui/core/Exceptions.h"
#include "ui/menus/ShortCuts.h"

#include <windows.h>
#include <commctrl.h>

#include <vector>

namespace veneer {

class TCanvas;
class TCustomForm;
class TMenu;

// A menu operation the menu structure does not allow (an item made its own sub-item).
class EMenuError : public Exception {
    using Exception::Exception;
};

// An action an item runs on click and asks for its state (Update) before it is shown.
class TBasicAction : public TComponent {
    VENEER_CLASS(TBasicAction, TComponent)
public:
    explicit TBasicAction(TComponent* owner) : TComponent(owner) {}
    // OnExecute when assigned; answers whether something ran.
    virtual bool Execute();
    // OnUpdate when assigned (it may change what its clients show); answers whether something ran.
    virtual bool Update();

    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;
};

using TMenuDrawItemEvent = TEvent<void(TObject* sender, TCanvas* canvas, const RECT& rect, bool selected)>;
using TMenuMeasureItemEvent = TEvent<void(TObject* sender, TCanvas* canvas, int& width, int& height)>;

class TMenuItem : public TComponent, public TFormMenuItemLink {
    VENEER_CLASS(TMenuItem, TComponent)
public:
    explicit TMenuItem(TComponent* owner);
    // Frees the sub-items and leaves the parent item.
    ~TMenuItem() override;

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& value);
    bool IsLine() const { return FCaption == "-"; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    // The default item of its menu, shown bold.
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool value);
    // A click turns Checked over.
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool value) { FAutoCheck = value; }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int value);
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut value);
    const String& Hint() const { return FHint; }
    void SetHint(const String& value) { FHint = value; }
    TBasicAction* Action() const { return FAction; }
    void SetAction(TBasicAction* value);
    // Merging an MDI child's menu into its frame's: the child's items replace the frame's items of the
    // same group, and groups run in ascending order.
    int GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(int value);

    // Sub-items.
    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem* Items(int index) const; // raises EListError out of bounds
    TMenuItem* Parent() const { return FParent; }
    int MenuIndex() const;
    // The item takes ownership of nothing: an item is owned by its TComponent owner, and freed
    // items leave their parent. Add moves item from any other parent.
    void Add(TMenuItem* item);
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    void Delete(int index); // frees the sub-item
    void Clear();           // frees every sub-item
    // The first sub-item whose caption, without its '&', equals caption (ignoring case); or nullptr.
    TMenuItem* Find(std::string_view caption) const;

    // The HMENU that lists the sub-items, made (and filled) on first use.
    HMENU Handle();
    // The drop-down of an item with sub-items, else nullptr.
    HMENU SubMenuHandle() override { return FItems.empty() ? nullptr : Handle(); }
    bool HandleAllocated() const { return FHandle != nullptr; }
    // The command id WM_COMMAND and WM_MENUSELECT name this item by; unique in the process.
    UINT Command() const { return FCommand; }
    TMenu* GetParentMenu() const;
    // The image list of the parent menu (nullptr without one).
    HIMAGELIST GetImageList() const;

    // A click: the action (or OnClick) runs; AutoCheck turns Checked over.
    virtual void Click();
    // The size the item needs: the default size of caption, shortcut and image column, then
    // OnMeasureItem when assigned.
    virtual void MeasureItem(TCanvas& canvas, int& width, int& height);
    // OnDrawItem when assigned; else the default look (background, check, caption, shortcut).
    virtual void DrawItem(TCanvas& canvas, const RECT& rect, bool selected);

    TNotifyEvent OnClick;
    TMenuDrawItemEvent OnDrawItem;
    TMenuMeasureItemEvent OnMeasureItem;

    // Whether item is a live menu item (owner-draw messages carry item pointers).
    static bool IsLive(const TMenuItem* item);

    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;
    void GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const override;

protected:
    friend class TMenu;
    void Notification(TComponent* component, TOperation operation) override;
    // Something shown changed: the parent's HMENU is filled again and the menu is told.
    void MenuChanged();
    // Refills this item's HMENU (when it has one) from the visible sub-items.
    void RebuildHandle();

private:
    void FillItemInfo(MENUITEMINFOW& info, std::wstring& text) const;
    void DefaultDrawItem(TCanvas& canvas, const RECT& rect, bool selected);

    String FCaption;
    bool FChecked = false;
    bool FEnabled = true;
    bool FDefault = false;
    bool FVisible = true;
    bool FRadioItem = false;
    bool FAutoCheck = false;
    int FImageIndex = -1;
    TShortCut FShortCut = 0;
    int FGroupIndex = 0;
    String FHint;
    TBasicAction* FAction = nullptr;
    std::vector<TMenuItem*> FItems;
    TMenuItem* FParent = nullptr;
    TMenu* FMenu = nullptr; // set on the root item of a menu
    HMENU FHandle = nullptr;
    UINT FCommand = 0;
};

VENEER_ENUM(TFindItemKind, fkCommand, fkHandle, fkShortCut)

class TMenu : public TComponent {
    VENEER_CLASS(TMenu, TComponent)
public:
    explicit TMenu(TComponent* owner);
    ~TMenu() override;

    // The root item: its sub-items are the menu's items.
    TMenuItem* Items() const { return FItems; }
    HMENU Handle() { return FItems->Handle(); }
    // Items are owner-drawn (MFT_OWNERDRAW): measured and painted through their events.
    bool OwnerDraw() const { return FOwnerDraw; }
    void SetOwnerDraw(bool value);
    HIMAGELIST Images() const { return FImages; }
    void SetImages(HIMAGELIST value);
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode value) { FBiDiMode = value; }
    bool IsRightToLeft() const { return FBiDiMode != bdLeftToRight; }

    // The item of a command id, a sub-menu handle or a shortcut, at any depth; or nullptr.
    TMenuItem* FindItem(UINT value, TFindItemKind kind) const;
    // Clicks the item of command; answers whether there was one.
    bool DispatchCommand(UINT command);

    void GetChildren(const std::function<void(TComponent*)>& proc, const TComponent* root) const override;

protected:
    friend class TMenuItem;
    // The HMENU of the root item (a popup menu; a main menu makes a menu bar).
    virtual HMENU MakeHandle() const;
    // An item changed: the menu's users are told.
    virtual void Changed() {}
    // The items the menu's own HMENU lists, hidden ones included.
    virtual std::vector<TMenuItem*> RootItems() const;
    // Fills the menu's own HMENU again (when it has one).
    void RebuildRootHandle() { FItems->RebuildHandle(); }

private:
    TMenuItem* FItems;
    bool FOwnerDraw = false;
    HIMAGELIST FImages = nullptr;
    TBiDiMode FBiDiMode = bdLeftToRight;
};

// A form's menu bar: the form's Menu property names it.
class TMainMenu : public TMenu, public TFormMenuLink {
    VENEER_CLASS(TMainMenu, TMenu)
public:
    explicit TMainMenu(TComponent* owner) : TMenu(owner) {}
    ~TMainMenu() override;

    // The form whose menu bar this is, or nullptr.
    TCustomForm* Form() const { return FForm; }

    TMainMenu* MainMenu() override { return this; }
    HMENU MenuHandle() override;
    bool FormMenuMessage(TMessage& message) override;
    void FormChanged(TCustomForm* form) override;
    void MergeChildMenu(TFormMenuLink* child) override;
    // The menu whose items this one shows merged with its own, or nullptr.
    TMainMenu* MergedMenu() const { return FMerged; }

protected:
    HMENU MakeHandle() const override;
    std::vector<TMenuItem*> RootItems() const override;
    // Redraws the form's menu bar and sends it CM_MENUCHANGED.
    void Changed() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    TCustomForm* FForm = nullptr;
    TMainMenu* FMerged = nullptr;
};

VENEER_ENUM(TPopupAlignment, paLeft, paRight, paCenter)

class TPopupMenu : public TMenu {
    VENEER_CLASS(TPopupMenu, TMenu)
public:
    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    TPopupAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TPopupAlignment value) { FAlignment = value; }
    TComponent* PopupComponent() const { return FPopupComponent; }
    void SetPopupComponent(TComponent* value) { FPopupComponent = value; }

    // Shows the menu at screen point (x, y) and returns when it closes (a choice, Escape, a click
    // elsewhere, EndMenu). The chosen item's click follows from the message queue.
    virtual void Popup(int x, int y);

    TNotifyEvent OnPopup;

private:
    TPopupAlignment FAlignment = paLeft;
    TComponent* FPopupComponent = nullptr;
};

// The hidden window that owns every open popup menu: it receives their commands and owner-draw
// messages.
HWND PopupListWindow();

} // namespace veneer
