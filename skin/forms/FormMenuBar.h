// The menu bar of a form skin's window: the skinned bar that takes the window's menu while skinned, a
// press on one of its items and the tracking of that item's drop-down, keyboard access, and the
// owner-drawn menu items of the window that it routes to its painter. It is the host the bar and the
// menu filter hook see.
#pragma once

#include "skin/forms/FormSkinTypes.h"
#include "skin/menus/MenuBarHost.h"
#include "ui/controls/Messages.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace veneer {

class TMenuItemPainter;
class TWinSkinForm;

class TFormMenuBar final : public TMenuBarHost {
public:
    explicit TFormMenuBar(TWinSkinForm& skin);
    ~TFormMenuBar();
    TFormMenuBar(const TFormMenuBar&) = delete;
    TFormMenuBar& operator=(const TFormMenuBar&) = delete;

    // The window's menu as it is when the skin is attached: a skinned frame shows it as a skinned bar
    // (an MDI child's goes to its frame's bar); the owner-draw messages are taken for it.
    void Attach();
    // Builds the bar from the window's menu and takes the menu off the window.
    void Create();
    // Frees the bar; the window gets its menu back when `restoreWindowMenu`.
    void Free(bool restoreWindowMenu);
    // The skinned bar, or nullptr while the window has none.
    TWinSkinMenu* Bar() const { return FBar; }
    // Paints the bar onto the band at `rect` (window coordinates) of `dc`.
    void Paint(HDC dc, const RECT& rect);
    // The form's menu changed (CM_MENUCHANGED): the bar is built again when the skin data asks for it.
    void MenuChanged();

    // The first item with a caption at `point` (window coordinates) by the layout of the window as it is
    // now, or nullptr; the items are not changed.
    TMenuBtn* ButtonAt(POINT point) const;
    // Places the items for the window as it is now.
    void LayOut();
    // A press on an item: its command is posted, and its drop-down (if any) is tracked until it closes.
    THandled Press(TMenuBtn& item, POINT point);
    // Whether an item's drop-down is being tracked.
    bool Tracking() const { return FTracking; }
    // Whether the bar takes a WM_SYSCOMMAND of `command` with `key` (SC_KEYMENU); its answer is then 1.
    bool ConsumesKeyMenu(UINT command, unsigned key);
    // Alt+`key` opens the item it is the accelerator of; an MDI child asks its frame's form.
    THandled CMDialogChar(unsigned key, LPARAM keyData);

    // The window's owner-draw messages of menu items, taken (answered TRUE) when the painter drew or
    // measured one of the window's items.
    THandled WMDrawItem(const DRAWITEMSTRUCT* draw);
    THandled WMMeasureItem(MEASUREITEMSTRUCT* measure);

    // What the bar and the menu filter hook ask of their host.
    TNonClientArea& HostArea() override;
    HWND HostWindow() const override;
    TCustomForm* HostForm() const override;
    bool HostActive() const override;
    TWinSkinMenu* HostMenuBar() const override { return FBar; }
    RECT HostMenuBarBand() const override;
    HMENU HostTrackedMenu() const override { return FTrackedMenu; }
    POINT HostScreenToFrame(POINT screen) const override;
    void HostOpenMenuButton(TMenuBtn* button) override { Open(button); }
    void HostEndMenuTracking() override { FTracking = false; }
    void PaintMdiButtonsOnMenuBar(HDC dc) override;
    std::vector<PixelRect> MdiButtonsOnMenuBar() const override;

private:
    void Rebuild();
    void Track(TMenuBtn& item);
    // Opens another item by posting a click on it (a drop-down still open closes first).
    void Open(TMenuBtn* item);
    // The painter, told what it must know of the window now.
    TMenuItemPainter* Painter();

    TWinSkinForm& FSkin;
    TWinSkinMenu* FBar = nullptr; // owned; freed by Free
    HMENU FWindowMenu = nullptr;  // the window's menu when the skin was attached
    bool FTracking = false;
    HMENU FTrackedMenu = nullptr;
    std::unique_ptr<TMenuItemPainter> FPainter; // measures and paints the items of the window's menus
};

} // namespace veneer
