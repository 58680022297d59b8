/*
 * Turns a window's menu into a row of non-client buttons and paints them over a skinned band. The
 * builders fill FButtons from library menu items or from a Win32 menu handle, then take the menu
 * off the window and keep its handle in FWindowMenu. A full paint stores the bare band in
 * FBackground and its place in FBarRect, and repainting a single button relies on both, so
 * PaintMenuBar has to run first. Painting and hit testing share the same measuring and planning
 * steps, so both use the same rules for where an item lies.
 */
#include "skin/menus/SkinMenuBar.h"

#include "skin/data/DrawTextWide.h"
#include "skin/data/SkinData.h"
#include "skin/frame/ElementFrames.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/NineSlice.h"
#include "skin/imaging/OffscreenPicture.h"
#include "skin/imaging/ThreeSliceBar.h"
#include "ui/controls/Form.h"
#include "ui/controls/Screen.h"
#include "ui/core/AutoReset.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/Text.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/menus/Menus.h"

#include <cctype>
#include <utility>

namespace veneer {

VENEER_PUBLISH(TWinSkinMenu) {}

namespace {

// Win32 item texts are read into a buffer of this many characters.
constexpr int ItemTextSize = 80;

// Measuring and painting both come through here, so the planned widths fit the text drawn later.
// Assign has to come first, since it replaces the whole font and would undo the style and colour.
void SelectCaptionFont(TCanvas& canvas, const TSkinData& skinData, const TMenuBarItem& item) {
    canvas.Font().Assign(*Screen->MenuFont());
    canvas.Font().SetStyle({});
    canvas.Font().SetColor(item.Enabled ? skinData.MenuBarTextColor : clBtnShadow);
}

// The accelerator of a caption ("&File" → 'F'; "&&" is a plain ampersand), or 0.
unsigned AcceleratorOf(const String& caption) {
    // Stops one short of the end because an ampersand needs a character after it; a trailing "&"
    // or an empty caption gives 0.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] != '&')
            return static_cast<unsigned>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
        // Steps over the second half of a pair. In "A&&B&c" the scan goes from index 1 to 3 and
        // finds 'C'; without this the second ampersand would make 'B' the accelerator.
        ++i;
    }
    return 0;
}

// No menu counts as left to right, which is the case for a bar built from a plain Win32 menu.
bool IsRightToLeft(const TMenu* menu) {
    return menu && menu->IsRightToLeft();
}

} // namespace

// --- TMenuBtn

TMenuBtn::TMenuBtn(TMenuBarHost& host, TSkinData* skinData, TMenuBarItem item)
    : TNCObject(host.HostArea()), FHost(host), FSkinData(skinData), FItem(std::move(item)) {}

// Leaves the drawing to the bar, which holds the band picture needed to erase the old look of the
// item.
void TMenuBtn::Paint() {
    TWinSkinMenu* bar = FHost.HostMenuBar();
    if (!bar) return;
    WindowDC dc(FHost.HostWindow());
    if (dc.get()) bar->PaintButton(dc.get(), *this);
}

// --- TWinSkinMenu

TWinSkinMenu::TWinSkinMenu(TComponent* owner, TMenuBarHost& host, TSkinData* skinData)
    : TComponent(owner), FSkinData(skinData), FHost(host) {}

// FButtons is declared before the other data it is used with, so it would be destroyed after them;
// clearing it here lets the buttons go while the bar's other members still exist.
TWinSkinMenu::~TWinSkinMenu() {
    FreeButtons();
}

void TWinSkinMenu::FreeButtons() {
    FButtons.clear(); // a hot button leaves the form's hot object as it goes
}

// Copies the clean band back over the item's full column, which removes an earlier highlight frame
// and caption, then draws both anew. FBackground starts at 0 while the bounds are window
// coordinates: with the bar at x 4 and the button at x 54, the copy reads from column 50. Nothing
// is drawn until the band has been painted once.
void TWinSkinMenu::PaintButton(HDC dc, const TMenuBtn& button) {
    const RECT& bounds = button.BoundsRect;
    if (FBackground.Empty() || IsRectEmpty(&bounds)) return;
    // The item's column of the band as it was painted before the captions.
    BitBlt(dc, bounds.left, FBarRect.top, bounds.right - bounds.left, FBarRect.bottom - FBarRect.top,
           FBackground.Canvas().Handle(), bounds.left - FBarRect.left, 0, SRCCOPY);
    TCanvas canvas;
    ScopedCanvasDC hold(canvas, dc);
    if (button.State == NCStatePressed || button.State == NCStateHot) {
        canvas.Brush().SetStyle(bsSolid);
        canvas.Brush().SetColor(FSkinData->ButtonHilightColor);
        canvas.FrameRect(bounds);
    }
    SelectCaptionFont(canvas, *FSkinData, button.Item());
    DrawMenuCaption(canvas, bounds, button.Item().Caption, button.Item().Enabled);
}

TMenuBtn* TWinSkinMenu::ButtonByAccelerator(unsigned key) const {
    const unsigned wanted = static_cast<unsigned>(std::toupper(static_cast<int>(key & 0xFF)));
    // AcceleratorOf gives 0 for a caption without an accelerator, so a zero key would otherwise
    // match the first such item.
    if (wanted == 0) return nullptr;
    for (const auto& button : FButtons)
        if (button->Visible && button->Item().Enabled && AcceleratorOf(button->Item().Caption) == wanted)
            return button.get();
    return nullptr;
}

// Copies the item's values as they are now; later changes to the item show only after another
// build. The submenu handle is asked for only when there are sub-items, so a null SubMenu marks a
// plain command.
void TWinSkinMenu::AddButtonFromItem(TMenuItem& item, int index) {
    TMenuBarItem facts;
    facts.Index = index;
    facts.Caption = item.Caption();
    facts.Enabled = item.Enabled();
    facts.Command = item.Command();
    facts.SubMenu = item.Count() > 0 ? item.Handle() : nullptr;
    auto button = std::make_unique<TMenuBtn>(FHost, FSkinData, std::move(facts));
    button->Visible = item.Visible();
    FButtons.push_back(std::move(button));
}

void TWinSkinMenu::BuildFromMenu() {
    if (FBuilding) return;
    AutoReset building(FBuilding, true);
    // After an earlier build the window has no menu and GetMenu returns null, so the handle saved
    // then must be kept.
    if (HMENU menu = GetMenu(FHost.HostWindow())) FWindowMenu = menu;
    if (!FWindowMenu) return;
    TCustomForm* form = FHost.HostForm();
    if (!form) {
        // A window without a library form has only its Win32 menu to show.
        BuildFromHandle(FWindowMenu);
        return;
    }
    FMenu = form->Menu();
    FreeButtons(); // a form whose menu went shows an empty bar
    if (!FMenu) return;
    TMenuItem* items = FMenu->Items();
    for (int i = 0; i < items->Count(); ++i)
        AddButtonFromItem(*items->Items(i), i);
    // SetMenu detaches the menu without destroying it, so FWindowMenu stays usable afterwards.
    SetMenu(FHost.HostWindow(), nullptr);
}

// Works on the menu already held in FMenu and does not ask the form for it again. With no library
// menu, or an empty one, the bar is left without buttons.
void TWinSkinMenu::RebuildFromMenu() {
    if (HMENU menu = GetMenu(FHost.HostWindow())) FWindowMenu = menu;
    FreeButtons();
    if (!FMenu) return;
    TMenuItem* items = FMenu->Items();
    if (items->Count() == 0) return;
    for (int i = 0; i < items->Count(); ++i) {
        TMenuItem& item = *items->Items(i);
        // The update must come before the button is added, because the caption and enabled state
        // are copied there.
        if (item.Action()) item.Action()->Update();
        AddButtonFromItem(item, i);
    }
    SetMenu(FHost.HostWindow(), nullptr);
    FHost.HostArea().ClearHotObject();
}

void TWinSkinMenu::BuildFromHandle(HMENU menu) {
    // A null handle means building again from the one saved earlier.
    if (menu) FWindowMenu = menu;
    if (!FWindowMenu) return;
    FreeButtons();
    const int count = GetMenuItemCount(FWindowMenu);
    if (count <= 0) return;
    for (int i = 0; i < count; ++i) {
        wchar_t text[ItemTextSize] = {};
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_TYPE;
        info.dwTypeData = text;
        // The size passed is one less than the zeroed buffer, so the text stays terminated; longer
        // captions are cut. The structure is set up anew for each item because the call writes the
        // text length back into cch.
        info.cch = ItemTextSize - 1;
        // An item that can't be read gets no button, so a button's place in FButtons can differ
        // from its Index, which remains the menu position.
        if (!GetMenuItemInfoW(FWindowMenu, static_cast<UINT>(i), TRUE, &info)) continue;
        TMenuBarItem facts;
        facts.Index = i;
        facts.SubMenu = info.hSubMenu;
        facts.Enabled = (info.fState & (MFS_GRAYED | MFS_DISABLED)) == 0;
        facts.Command = info.wID;
        // Owner-drawn and bitmap items carry no text here.
        if ((info.fType & (MFT_OWNERDRAW | MFT_BITMAP | MFT_SEPARATOR)) == 0) facts.Caption = Narrow(text);
        if (facts.Caption.empty() && FMenu) {
            // The command id is searched through the whole library menu, so the parent check turns
            // down a match that lies inside a drop-down and accepts top-level items only.
            if (TMenuItem* item = FMenu->FindItem(info.wID, fkCommand);
                item && item->Parent() == FMenu->Items()) {
                if (item->Action()) item->Action()->Update();
                facts.Caption = item->Caption();
                facts.Enabled = item->Enabled();
                facts.Command = item->Command();
                facts.SubMenu = item->Count() > 0 ? item->Handle() : nullptr;
            }
        }
        auto button = std::make_unique<TMenuBtn>(FHost, FSkinData, std::move(facts));
        button->Visible = true;
        FButtons.push_back(std::move(button));
    }
    SetMenu(FHost.HostWindow(), nullptr);
}

void TWinSkinMenu::PaintBackground(HDC dc, int width, int height) {
    const RECT band{0, 0, width, height};
    TDataSkinObject* element = FSkinData->MenuBar();
    if (!element || element->Image.Empty()) {
        ScopedBrush brush(CreateSolidBrush(ColorToRGB(FSkinData->MenubarColor)));
        FillRect(dc, &band, brush.get());
        return;
    }
    const int frame = WindowElementFrame(FHost.HostActive(), 2);
    // Only the left and right ends have margins; top and bottom are 0, so no separate edge strips
    // are cut there.
    const PixelRect margins{element->LeftWidth, 0, element->RightWidth, 0};
    if (element->Tile == 1) {
        NineSliceStyle style;
        style.Margins = margins;
        style.FrameIndex = frame;
        style.FrameCount = 2;
        style.Vertical = true;
        DrawNineSlice(dc, band, element->Image, style, false);
    } else {
        DrawThreeSliceBar(dc, band, element->Image, margins, frame, 2, false, true);
    }
}

MenuBarElementMargins TWinSkinMenu::ElementMargins() const {
    const TDataSkinObject* element = FSkinData->MenuBar();
    if (!element || element->Image.Empty()) return {};
    return {true, element->LeftWidth, element->RightWidth};
}

// Returns one slot per button in the order of FButtons, hidden and captionless ones included,
// because callers use a slot's index as the button's index. A memory DC is enough for measuring,
// so the window is not touched.
std::vector<MenuBarItemSlot> TWinSkinMenu::ButtonSlots() const {
    std::vector<MenuBarItemSlot> slots;
    slots.reserve(FButtons.size());
    MemoryDC dc(CreateCompatibleDC(nullptr));
    TCanvas canvas;
    ScopedCanvasDC hold(canvas, dc.get());
    for (const auto& button : FButtons) {
        MenuBarItemSlot slot;
        slot.Visible = button->Visible;
        if (button->Visible && !button->Item().Caption.empty()) {
            SelectCaptionFont(canvas, *FSkinData, button->Item());
            // Measured as drawn: an accelerator's "&" takes no room.
            RECT measured{0, 0, 0, 0};
            const std::wstring text = Widen(button->Item().Caption);
            DrawTextW(canvas.Handle(), text.c_str(), static_cast<int>(text.size()), &measured,
                      DT_SINGLELINE | DT_EXPANDTABS | DT_CALCRECT | DT_NOCLIP);
            slot.CaptionWidth = measured.right - measured.left;
        }
        slots.push_back(slot);
    }
    return slots;
}

std::vector<PixelRect> TWinSkinMenu::PlanButtons(const RECT& band, std::span<const MenuBarItemSlot> slots) const {
    const PixelRect bandRect = ToPixelRect(band);
    const bool rightToLeft = IsRightToLeft(FMenu);
    // Room taken by the MDI buttons is worked out first, on the side that fits the reading
    // direction, and handed to the layout as reserved.
    const int reserved = MdiButtonsReach(bandRect, rightToLeft, FHost.MdiButtonsOnMenuBar());
    return LayOutMenuBar(bandRect, ElementMargins(), rightToLeft, slots, reserved);
}

// The slots must come from the current FButtons: the plan is read by button index, and a list made
// before a rebuild would not match.
void TWinSkinMenu::PlaceButtons(const RECT& band, std::span<const MenuBarItemSlot> slots) {
    const std::vector<PixelRect> plan = PlanButtons(band, slots);
    for (std::size_t i = 0; i < FButtons.size(); ++i)
        FButtons[i]->BoundsRect = ToRECT(plan[i]);
}

void TWinSkinMenu::LayOutButtons() {
    PlaceButtons(FHost.HostMenuBarBand(), ButtonSlots());
}

TMenuBtn* TWinSkinMenu::ButtonAt(POINT point) const {
    const std::vector<MenuBarItemSlot> slots = ButtonSlots();
    const std::vector<PixelRect> plan = PlanButtons(FHost.HostMenuBarBand(), slots);
    // A negative index means no item was hit; otherwise it leads straight back to the button.
    const int index = MenuBarItemAt(plan, slots, point.x, point.y);
    return index < 0 ? nullptr : FButtons[static_cast<std::size_t>(index)].get();
}

void TWinSkinMenu::PaintMenuBar(HDC dc, const RECT& rect) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return;
    OffscreenPicture picture(dc, rect);
    PaintBackground(picture.Dc(), width, height);

    FBarRect = rect;
    FBackground.SetSize(width, height);
    // The copy has to be taken before any caption is drawn, or single-button repaints would put
    // new text over old.
    BitBlt(FBackground.Canvas().Handle(), 0, 0, width, height, picture.Dc(), 0, 0, SRCCOPY);

    PlaceButtons(rect, ButtonSlots());
    TCanvas canvas;
    ScopedCanvasDC hold(canvas, picture.Dc());
    for (const auto& button : FButtons) {
        if (!button->Visible) continue;
        SelectCaptionFont(canvas, *FSkinData, button->Item());
        RECT item = button->BoundsRect;
        // Bounds are window coordinates, but the picture starts at 0, 0: with the band at (4, 30),
        // a button at (54, 30) is drawn at (50, 0).
        OffsetRect(&item, -rect.left, -rect.top);
        DrawMenuCaption(canvas, item, button->Item().Caption, button->Item().Enabled);
    }

    // The MDI child's buttons sit on the bar while that child is maximized.
    FHost.PaintMdiButtonsOnMenuBar(picture.Dc());
}

void DrawMenuCaption(TCanvas& canvas, const RECT& rect, const String& text, bool enabled) {
    if (text.empty()) return;
    const UINT format = DT_CENTER | DT_SINGLELINE | DT_EXPANDTABS;
    // The canvas holds the DC for this paint only (SaveDC/RestoreDC): its modes need no restoring here.
    canvas.Brush().SetStyle(bsClear);
    canvas.Font().SetStyle({});
    // Enabled text keeps the colour the caller set in the font; only the grey is forced here.
    if (!enabled) canvas.Font().SetColor(clBtnShadow);
    const HDC dc = canvas.Handle();
    SetBkMode(dc, TRANSPARENT);
    const std::wstring wide = Widen(text);
    RECT box = rect;
    // This call only measures, shrinking box to the text. In a rectangle 100 wide and 20 high,
    // text of 60 by 14 is then moved 20 right and 3 down.
    DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &box, format | DT_CALCRECT | DT_NOCLIP);
    // The text box centred in rect both ways.
    OffsetRect(&box, ((rect.right - rect.left) - (box.right - box.left)) / 2,
               ((rect.bottom - rect.top) - (box.bottom - box.top)) / 2);
    DrawTextWide(dc, wide, box, format);
}

TMenuBtn* MenuButtonAt(TWinSkinMenu* menuBar, POINT point) {
    return menuBar ? menuBar->ButtonAt(point) : nullptr;
}

} // namespace veneer
