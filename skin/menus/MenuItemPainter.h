// Measuring and painting of owner-drawn menu items from the skin: the MenuItem element over the popup
// window's skinned background, or flat skin colours; check mark or image column, caption, shortcut.
// A form skin (and its system menu) owns one painter and routes WM_MEASUREITEM / WM_DRAWITEM to it.
#pragma once

#include "ui/controls/Messages.h"

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

namespace veneer {

class TCanvas;
class TDataSkinObject;
class TMenu;
class TMenuItem;
class TObject;
class TSkinData;

class TMenuItemPainter {
public:
    // skinData: whose elements and colours paint the items (borrowed). window: the form window whose
    // owner-draw messages come here (nullptr for a painter used only through the item events).
    TMenuItemPainter(TSkinData* skinData, HWND window);

    // What the form tells the painter about itself; all optional.
    HMENU FormMenuHandle = nullptr; // the window's menu when it was skinned: owner-draw messages are taken only then
    TMenu* MainMenu = nullptr;      // the form's main menu; nullptr for windows without a library form
    TMenu* MenuBarMenu = nullptr;   // the menu of the skinned menu bar: layout (right to left) of parentless items
    std::function<HMENU()> TrackedMenu; // the drop-down the menu bar is tracking (plain Win32 item texts)
    bool MdiFrame = false;              // an MDI frame: WM_DRAWITEM is left alone on Windows NT 4.0

    // The events of the items (signatures of TMenuItem's OnMeasureItem and OnDrawItem).
    void MeasureMainMenuItem(TObject* sender, TCanvas* canvas, int& width, int& height);
    void MeasurePopupMenuItem(TObject* sender, TCanvas* canvas, int& width, int& height);
    void PaintMenuItem(TObject* sender, TCanvas* canvas, const RECT& rect, bool selected);

    // A plain Win32 item of `menu` (a temporary item from MakeTempMenuItem).
    void PaintRawMenuItem(HMENU menu, TMenuItem& item, bool selected, const RECT& rect, TCanvas& canvas);
    // An item in flat skin colours, for skins without a MenuItem picture.
    void PaintPlainMenuItem(TMenuItem& item, TCanvas& canvas, bool selected, const RECT& rect);
    // The separator picture (frame 2 of MenuItem) of a library separator item.
    void PaintMenuSeparator(TCanvas& canvas, const RECT& rect);
    // Check mark or image, caption and shortcut, left to right or right to left.
    void PaintMenuItemContent(TMenuItem& item, TCanvas& canvas, bool selected, const RECT& rect);
    // One text run in the item's colours into rect (updated when format has DT_CALCRECT); "-" draws the
    // fallback separator line instead.
    void DrawMenuItemText(TMenuItem& item, TCanvas& canvas, UINT format, bool selected, RECT& rect,
                          std::wstring text);

    // The owner-draw messages of the form window, cracked: true when the item was one of the window's
    // menus and was measured or drawn (the message's answer is then TRUE); false when the caller passes
    // the message on.
    bool MeasureItem(MEASUREITEMSTRUCT& measure);
    bool DrawItem(const DRAWITEMSTRUCT& draw);

    // The skin's MenuItem element when it has a picture; nullptr selects the flat painting.
    TDataSkinObject* SkinMenuItem() const;

private:
    // The MenuItem picture over the popup background of menu; a separator picture instead when asked.
    void PaintSkinnedItem(HMENU menu, TMenuItem& item, bool selected, const RECT& rect, TCanvas& canvas,
                          bool separatorPicture);
    int ElementLeftWidth() const;

    TSkinData* FSkinData;
    HWND FWindow;
};

// The temporary item of a plain Win32 menu item: caption, enabled and checked read from `menu` by
// command id. It has no owner; the caller frees it after the one measure or paint.
std::unique_ptr<TMenuItem> MakeTempMenuItem(HMENU menu, UINT itemId);

// Where the item rectangle (client coordinates of the popup window painted through dc) lies in the
// popup's background picture: the client area's offset in the window. (3, 3) when dc belongs to no
// window.
POINT PopupClientOrigin(HDC dc);

} // namespace veneer
