// The skinned menu bar of a form skin: one button per top-level item of the window's menu, painted in the
// non-client band below the title bar while the window itself has no menu.
#pragma once

#include "skin/frame/NCObject.h"
#include "skin/menus/MenuBarHost.h"
#include "skin/menus/MenuBarLayout.h"
#include "ui/core/Component.h"
#include "ui/graphics/Bitmap.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace veneer {

class TCanvas;
class TMenu;
class TMenuItem;
class TSkinData;

// What a bar item shows and does, read from the menu when the bar is built.
struct TMenuBarItem {
    int Index = 0;
    String Caption;
    bool Enabled = true;
    HMENU SubMenu = nullptr; // the drop-down; nullptr for an item without sub-items
    UINT Command = 0;
};

// One item of the bar. It shares hot and pressed handling with the caption buttons; only painting is its
// own.
class TMenuBtn : public TNCObject {
public:
    TMenuBtn(TMenuBarHost& host, TSkinData* skinData, TMenuBarItem item);
    // Repaints this item alone on the window, over the band as it was last painted.
    void Paint() override;
    const TMenuBarItem& Item() const { return FItem; }

private:
    TMenuBarHost& FHost;
    TSkinData* FSkinData;
    TMenuBarItem FItem;
};

class TWinSkinMenu : public TComponent {
    VENEER_CLASS(TWinSkinMenu, TComponent)
public:
    // Owned by the form skin that hosts it.
    TWinSkinMenu(TComponent* owner, TMenuBarHost& host, TSkinData* skinData);
    ~TWinSkinMenu() override;

    // First build, from the library's main menu (or from the window's menu when there is no library form).
    void BuildFromMenu();
    // Again from the library's main menu, with its actions updated first.
    void RebuildFromMenu();
    // From a Win32 menu handle; the library's menu supplies the captions of owner-drawn items.
    void BuildFromHandle(HMENU menu);
    // Paints the band at `rect` (window coordinates) onto `dc` and lays the buttons out.
    void PaintMenuBar(HDC dc, const RECT& rect);
    // Lays the buttons out on the band of the window as it is now.
    void LayOutButtons();
    // The first button with a caption at `point` (window coordinates) by the layout of the window as it is
    // now, or nullptr. A hit test: the buttons stay where they were last placed.
    TMenuBtn* ButtonAt(POINT point) const;

    int Count() const { return static_cast<int>(FButtons.size()); }
    TMenuBtn* Button(int index) const { return FButtons[static_cast<size_t>(index)].get(); }
    // The first visible, enabled item whose caption has `key` as its accelerator, or nullptr.
    TMenuBtn* ButtonByAccelerator(unsigned key) const;
    // The library's main menu shown, or nullptr for a window without a library form.
    TMenu* Menu() const { return FMenu; }
    // The window's own menu, given back to it when the skin goes.
    HMENU WindowMenu() const { return FWindowMenu; }
    // The band in window coordinates, as last painted.
    RECT BarRect() const { return FBarRect; }
    // Repaints `button` alone onto `dc`, over the band as it was last painted.
    void PaintButton(HDC dc, const TMenuBtn& button);

private:
    void FreeButtons();
    bool FBuilding = false; // a menu handle made while building tells the form: no second build inside
    // Paints the band's background into `dc`.
    void PaintBackground(HDC dc, int width, int height);
    MenuBarElementMargins ElementMargins() const;
    // The buttons as the layout sees them, their captions measured in the bar's font.
    std::vector<MenuBarItemSlot> ButtonSlots() const;
    // Where the buttons lie on `band`.
    std::vector<PixelRect> PlanButtons(const RECT& band, std::span<const MenuBarItemSlot> slots) const;
    // Gives every button its rectangle on `band`.
    void PlaceButtons(const RECT& band, std::span<const MenuBarItemSlot> slots);
    void AddButtonFromItem(TMenuItem& item, int index);

    std::vector<std::unique_ptr<TMenuBtn>> FButtons;
    TMenu* FMenu = nullptr;
    RECT FBarRect{};
    TSkinData* FSkinData;
    TMenuBarHost& FHost;
    TBitmap FBackground; // the band before the captions, for repainting single items
    HMENU FWindowMenu = nullptr;
};

// The caption routine of the bar: `text` centred both ways in `rect`, grey when not enabled.
void DrawMenuCaption(TCanvas& canvas, const RECT& rect, const String& text, bool enabled);

// The first button with a caption at `point` (window coordinates) of `menuBar` laid out for its window as
// it is now, or nullptr (also without a bar).
TMenuBtn* MenuButtonAt(TWinSkinMenu* menuBar, POINT point);

} // namespace veneer
