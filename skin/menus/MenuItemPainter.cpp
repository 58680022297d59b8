/*
 * Measures and paints owner-drawn menu items, in the skin's pictures or, without a usable
 * menu-item picture, in its plain colours. DrawItem looks the command up in the form's main menu;
 * an item not found there is copied into a temporary TMenuItem, so both kinds share the same
 * painting code. Ordinary items are composed off screen, background first, then frame, image,
 * caption and shortcut, and reach the menu in a single copy. Text is measured with the drawing
 * routine itself, so font and style agree.
 */
#include "skin/menus/MenuItemPainter.h"

#include "skin/data/DrawTextWide.h"
#include "skin/data/SkinData.h"
#include "skin/data/SkinElements.h"
#include "skin/imaging/NineSlice.h"
#include "skin/imaging/ScratchPicture.h"
#include "skin/imaging/SkinKeyColor.h"
#include "skin/imaging/TransparentBlit.h"
#include "skin/menus/MenuCheckMark.h"
#include "skin/menus/WinSkinPopMenu.h"
#include "ui/controls/Screen.h"
#include "ui/core/Text.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/CommonControlsLibrary.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/menus/Menus.h"

#include <commctrl.h>

#include <algorithm>

namespace veneer {

namespace {

constexpr UINT MeasureFormat = DT_CALCRECT | DT_NOCLIP | DT_EXPANDTABS | DT_SINGLELINE;
constexpr UINT CaptionFormat = DT_EXPANDTABS | DT_SINGLELINE;
constexpr int ItemFrameNormal = 1;
// Frames count from 1: the separator is the second of the five side by side in the picture.
constexpr int ItemFrameSeparator = 2;
constexpr int ItemFrameSelected = 4;
constexpr int ItemFrameCount = 5;
// The terminating null takes one place, so a longer text is cut to 79 characters.
constexpr int RawItemBufferSize = 80; // the plain Win32 item texts are read into 80 characters

int RectWidth(const RECT& rect) { return rect.right - rect.left; }
int RectHeight(const RECT& rect) { return rect.bottom - rect.top; }

// A canvas over a composing picture, in the menu font, released before the picture goes.
class PictureCanvas {
public:
    explicit PictureCanvas(const ScratchPicture& picture) : FLent(FCanvas, picture.Dc()) {
        FCanvas.Font().Assign(*Screen->MenuFont());
    }
    TCanvas& Canvas() { return FCanvas; }

private:
    TCanvas FCanvas;
    ScopedCanvasDC FLent; // after the canvas, so the DC goes back first
};

void FillPicture(const ScratchPicture& picture, TColor color) {
    ScopedBrush brush(CreateSolidBrush(ColorToRGB(color)));
    RECT all{0, 0, picture.Width(), picture.Height()};
    ::FillRect(picture.Dc(), &all, brush.get());
}

// Only the rectangle's top-left corner is read; the size is the picture's, so callers make the
// picture as large as the rectangle.
void CopyPictureTo(TCanvas& canvas, const RECT& rect, const ScratchPicture& picture) {
    BitBlt(canvas.Handle(), rect.left, rect.top, picture.Width(), picture.Height(), picture.Dc(), 0, 0,
           SRCCOPY);
}

// The component library's pattern for checked image boxes: clBtnFace and clBtnHighlight in a one-pixel
// checkerboard.
ScopedBrush CreateCheckedBoxBrush() {
    const COLORREF face = ColorToRGB(clBtnFace);
    const COLORREF highlight = ColorToRGB(clBtnHighlight);
    ScratchSurface pattern(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) SetPixel(pattern.Dc(), x, y, (x + y) % 2 ? highlight : face);
    ScratchSurface::Unselected unselected(pattern);
    // GDI copies the bitmap into the brush, so the brush outlives the pattern surface freed on
    // return.
    return ScopedBrush(CreatePatternBrush(unselected.Bitmap()));
}

// Size is both the width and the height of the square image box; it stays 16 when there is no
// image list.
struct ImageColumn {
    HIMAGELIST Images = nullptr;
    int Size = 16;
    bool HasImage = false;
};

ImageColumn ImageColumnOf(const TMenuItem& item) {
    ImageColumn column;
    column.Images = item.GetImageList();
    if (column.Images) {
        int height = 0;
        CommonControls::ImageList_GetIconSize(column.Images, &column.Size, &height);
        // An index outside the list counts as no image, but the column keeps the list's width, so
        // captions still line up with those of the other items.
        column.HasImage = item.ImageIndex() >= 0 && item.ImageIndex() < CommonControls::ImageList_GetImageCount(column.Images);
    }
    // The check mark or checked box gets at least 16 pixels: a list 12 wide gives 16, one 24 wide
    // stays 24.
    if (item.Checked()) column.Size = std::max(column.Size, 16);
    return column;
}

void DrawItemImage(HDC dc, const ImageColumn& column, int index, POINT at, bool enabled) {
    if (enabled) {
        CommonControls::ImageList_Draw(column.Images, index, dc, at.x, at.y, ILD_NORMAL);
        return;
    }
    // Grey as the system draws disabled icons: an image list has no disabled drawing before version 6.
    ScopedIcon icon(CommonControls::ImageList_GetIcon(column.Images, index, ILD_NORMAL));
    // Zero width and height make DrawState use the icon's own size; if no icon could be made,
    // nothing is drawn.
    if (icon) DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(icon.get()), 0, at.x, at.y, 0, 0,
                         DST_ICON | DSS_DISABLED);
}

} // namespace

TMenuItemPainter::TMenuItemPainter(TSkinData* skinData, HWND window) : FSkinData(skinData), FWindow(window) {}

TDataSkinObject* TMenuItemPainter::SkinMenuItem() const {
    if (!FSkinData) return nullptr;
    TDataSkinObject* element = FSkinData->MenuItem();
    // A section whose picture did not load draws nothing: it counts as missing.
    return element && !element->Image.Empty() ? element : nullptr;
}

// Zero without a usable picture, so measuring and painting leave out the skin's left margin
// together.
int TMenuItemPainter::ElementLeftWidth() const {
    const TDataSkinObject* element = SkinMenuItem();
    return element ? element->LeftWidth : 0;
}

// --- measuring

void TMenuItemPainter::MeasureMainMenuItem(TObject* sender, TCanvas* canvas, int& width, int& height) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item || !canvas) return;
    // The item's default measuring, without this event calling itself again.
    TMenuMeasureItemEvent own = item->OnMeasureItem;
    item->OnMeasureItem = {};
    try {
        item->MeasureItem(*canvas, width, height);
    } catch (...) {
        // The handler must be put back on this way out too, or the item would lose its measuring
        // event for good.
        item->OnMeasureItem = own;
        throw;
    }
    item->OnMeasureItem = own;
    // Room for the skin's left margin and the image column: a measured 80 with a LeftWidth of 6
    // and no image list becomes 121.
    width += ElementLeftWidth() + (item->GetImageList() ? 10 : 35);
}

// Adds to the width the caller already measured and leaves the height alone.
void TMenuItemPainter::MeasurePopupMenuItem(TObject* sender, TCanvas*, int& width, int&) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item) return;
    width += ElementLeftWidth() + (item->GetImageList() ? 12 : 35);
}

// --- painting

void TMenuItemPainter::PaintMenuItem(TObject* sender, TCanvas* canvas, const RECT& rect, bool selected) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item || !canvas) return;
    TMenuItem* parent = item->Parent();
    // The handle is asked for only when it exists already; otherwise the item is painted with a
    // null menu.
    HMENU menu = parent && parent->HandleAllocated() ? parent->Handle() : nullptr;
    PopupMenuItemPainted(menu);
    if (!SkinMenuItem()) {
        PaintPlainMenuItem(*item, *canvas, selected, rect);
        return;
    }
    PaintSkinnedItem(menu, *item, selected, rect, *canvas, item->IsLine());
}

void TMenuItemPainter::PaintRawMenuItem(HMENU menu, TMenuItem& item, bool selected, const RECT& rect,
                                        TCanvas& canvas) {
    if (!SkinMenuItem()) {
        PaintPlainMenuItem(item, canvas, selected, rect);
        return;
    }
    // The last argument is false even for an item without text: it gets the normal frame, and its
    // "-" caption is drawn as an etched line instead of the skin's separator picture.
    PaintSkinnedItem(menu, item, selected, rect, canvas, false);
}

void TMenuItemPainter::PaintSkinnedItem(HMENU menu, TMenuItem& item, bool selected, const RECT& rect,
                                        TCanvas& canvas, bool separatorPicture) {
    if (RectWidth(rect) <= 0 || RectHeight(rect) <= 0) return;
    // Dereferenced unchecked: callers must have found SkinMenuItem() non-null first.
    TDataSkinObject& element = *SkinMenuItem();
    ScratchPicture picture(RectWidth(rect), RectHeight(rect));
    FillPicture(picture, FSkinData->MenuColor); // also where the item reaches past the background
    // Raw items too want pixels: a background without any (a popup not yet painted) is no background.
    TBitmap* background = PopupBackgroundOf(menu);
    if (background && !background->Empty()) {
        // The background picture starts at the window's corner, the item rectangle at the client
        // area's. With an origin of (3, 3), an item at (0, 20) takes its background from (3, 23).
        const POINT origin = PopupClientOrigin(canvas.Handle());
        BitBlt(picture.Dc(), 0, 0, picture.Width(), picture.Height(), background->Canvas().Handle(),
               rect.left + origin.x, rect.top + origin.y, SRCCOPY);
    }
    if (separatorPicture) {
        // The background has to be on the canvas before the separator, which is laid over it with
        // its key-coloured pixels left out.
        CopyPictureTo(canvas, rect, picture);
        PaintMenuSeparator(canvas, rect);
        return;
    }
    NineSliceStyle style;
    style.Margins = element.Margins();
    style.FrameIndex = selected ? ItemFrameSelected : ItemFrameNormal;
    style.FrameCount = ItemFrameCount;
    style.Tile = element.Tile != 0;
    DrawNineSlice(picture.Dc(), RECT{0, 0, picture.Width(), picture.Height()}, element.Image, style,
                  element.Trans != 0);
    {
        // The inner scope ends before the copy, so the canvas has given the picture's DC back by
        // then.
        PictureCanvas content(picture);
        PaintMenuItemContent(item, content.Canvas(), selected, RECT{0, 0, picture.Width(), picture.Height()});
    }
    CopyPictureTo(canvas, rect, picture);
}

void TMenuItemPainter::PaintPlainMenuItem(TMenuItem& item, TCanvas& canvas, bool selected, const RECT& rect) {
    // Everything below reads colours from FSkinData, so without skin data nothing is painted.
    if (RectWidth(rect) <= 0 || RectHeight(rect) <= 0 || !FSkinData) return;
    ScratchPicture picture(RectWidth(rect), RectHeight(rect));
    FillPicture(picture, selected ? FSkinData->HilightColor : FSkinData->MenuColor);
    {
        PictureCanvas content(picture);
        PaintMenuItemContent(item, content.Canvas(), selected, RECT{0, 0, picture.Width(), picture.Height()});
    }
    CopyPictureTo(canvas, rect, picture);
}

void TMenuItemPainter::PaintMenuSeparator(TCanvas& canvas, const RECT& rect) {
    TDataSkinObject* element = SkinMenuItem();
    const int width = RectWidth(rect), height = RectHeight(rect);
    if (!element || width <= 0 || height <= 0) return;
    TBitmap& image = element->Image;
    const int frameWidth = image.Width() / ItemFrameCount;
    const int frameHeight = image.Height();
    // A picture taller than the item gives its bottom rows: 20 rows for an item 6 high start at
    // row 14. A shorter one is stretched to the item's height.
    const int sourceTop = frameHeight > height ? frameHeight - height : 0;
    const int sourceHeight = frameHeight - sourceTop;
    // A picture 100 wide has frames of 20, and the separator's starts at x = 20.
    const int frameLeft = (ItemFrameSeparator - 1) * frameWidth;
    // Margins wider than the item are cut to it, so that no piece has a negative width.
    const int left = std::clamp(element->LeftWidth, 0, width);
    // The left end has precedence: in an item 10 wide, margins of 8 and 6 become 8 and 2, and the
    // middle gets nothing.
    const int right = std::clamp(element->RightWidth, 0, width - left);
    // The source margins are cut separately, against the frame's width, since frame and item may
    // differ in size.
    const int sourceLeft = std::clamp(element->LeftWidth, 0, frameWidth);
    const int sourceRight = std::clamp(element->RightWidth, 0, frameWidth - sourceLeft);

    ScratchPicture picture(width, height);
    HDC source = image.Canvas().Handle();
    // Left end.
    StretchBlt(picture.Dc(), 0, 0, left, height, source, frameLeft, sourceTop, sourceLeft, sourceHeight, SRCCOPY);
    // Right end.
    StretchBlt(picture.Dc(), width - right, 0, right, height, source, frameLeft + frameWidth - sourceRight,
               sourceTop, sourceRight, sourceHeight, SRCCOPY);
    // Middle.
    StretchBlt(picture.Dc(), left, 0, width - left - right, height, source, frameLeft + sourceLeft, sourceTop,
               frameWidth - sourceLeft - sourceRight, sourceHeight, SRCCOPY);
    // Pixels of the key colour are skipped, so the canvas must already hold what should show
    // through them.
    DrawTransparentBitmap(canvas.Handle(), rect, StripOf(picture.Surface()), SkinKeyColor);
}

void TMenuItemPainter::PaintMenuItemContent(TMenuItem& item, TCanvas& canvas, bool selected, const RECT& rect) {
    // Runs before anything is read from the item, because updating an action may change the
    // caption, the enabled state or the check.
    if (TBasicAction* action = item.Action()) action->Update();
    TMenu* layoutMenu = item.GetParentMenu();
    // An item that belongs to no menu, such as a temporary one, takes its reading direction from
    // the menu bar's menu.
    if (!layoutMenu) layoutMenu = MenuBarMenu;
    const bool rightToLeft = layoutMenu && layoutMenu->IsRightToLeft();
    const ImageColumn column = ImageColumnOf(item);
    const int leftWidth = ElementLeftWidth();

    // The image box, one pixel below the item's top and past the skin's margin. Left to right,
    // with a LeftWidth of 6 and a Size of 16, it spans 7 to 23 and the text starts at 26.
    RECT box{};
    box.top = rect.top + 1;
    box.bottom = box.top + column.Size;
    if (rightToLeft) {
        box.right = rect.right - 1 - leftWidth;
        box.left = box.right - column.Size;
        if (item.IsLine()) box.left = box.right = rect.right;
    } else {
        box.left = rect.left + 1 + leftWidth;
        box.right = box.left + column.Size;
        // A separator has no image column: the box shrinks to nothing at the edge, and the line
        // starts 3 pixels in.
        if (item.IsLine()) box.left = box.right = 0;
    }

    HDC dc = canvas.Handle();
    if (!item.IsLine()) {
        if (column.HasImage) {
            if (item.Checked()) {
                // The checkerboard and sunken edge go under the image, since an item with an image
                // shows its check this way and gets no check mark.
                ScopedBrush pattern = CreateCheckedBoxBrush();
                ::FillRect(dc, &box, pattern.get());
                RECT edge = box;
                DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
            }
            DrawItemImage(dc, column, item.ImageIndex(), POINT{box.left, box.top}, item.Enabled());
        } else if (item.Checked()) {
            DrawMenuCheckMark(dc, box, ColorToRGB(clBtnText));
        }
    }

    RECT textRect = rect;
    if (rightToLeft) {
        textRect.left = rect.left + 1;
        textRect.right = box.left - 3;
    } else {
        textRect.left = box.right + 3;
        textRect.right = rect.right - 1;
    }
    const RECT bounds = textRect;
    const std::wstring caption = Widen(item.Caption());
    RECT measured = bounds;
    // Measuring shrinks the rectangle to the text. For a "-" caption it is left as it was, so the
    // shift below is zero.
    DrawMenuItemText(item, canvas, MeasureFormat | (rightToLeft ? DT_RIGHT : 0), selected, measured, caption);
    // Centres the text vertically: 22 rows of room and 16 of text move it down by 3.
    const int down = (RectHeight(bounds) - RectHeight(measured)) / 2;
    OffsetRect(&measured, 0, down);
    if (rightToLeft) {
        // Back to the full width, so that right-aligned text ends at the image column's side.
        measured.left = bounds.left;
        measured.right = bounds.right;
    }
    // A copy, because the text routine takes its rectangle by reference and the shortcut still
    // needs the measured one.
    RECT captionRect = measured;
    DrawMenuItemText(item, canvas, CaptionFormat | (rightToLeft ? DT_RIGHT : 0), selected, captionRect, caption);

    // The shortcut shares the caption's rows and sits at the opposite end, 10 pixels in from the
    // edge. Left to right, it may use only the space after the caption.
    if (item.ShortCut() != 0) {
        RECT shortcut = measured;
        if (rightToLeft) {
            shortcut.left = bounds.left + 10;
            shortcut.right = bounds.right;
        } else {
            shortcut.left = measured.right;
            shortcut.right = bounds.right - 10;
        }
        DrawMenuItemText(item, canvas, rightToLeft ? DT_LEFT : DT_RIGHT, selected, shortcut,
                         Widen(ShortCutToText(item.ShortCut())));
    }
}

void TMenuItemPainter::DrawMenuItemText(TMenuItem& item, TCanvas& canvas, UINT format, bool selected, RECT& rect,
                                        std::wstring text) {
    // One routine serves both passes: with DT_CALCRECT it only resizes `rect`, otherwise it draws.
    // The colours come from FSkinData, which must not be null here.
    const bool measuring = (format & DT_CALCRECT) != 0;
    // An empty caption or a lone prefix character has nothing visible to measure; the added blank
    // gives it the height of a text line.
    if (measuring && (text.empty() || text == L"&")) text += L' ';
    if (text == L"-") {
        if (!measuring) {
            RECT line = rect;
            OffsetRect(&line, 0, 4);
            DrawEdge(canvas.Handle(), &line, EDGE_ETCHED, BF_TOP);
        }
        return;
    }
    // A clear brush keeps the text from painting a box over the frame beneath it.
    canvas.Brush().SetStyle(bsClear);
    // Set for measuring as well, so a default item's width is that of its bold text.
    canvas.Font().SetStyle(item.Default() ? TFontStyles{fsBold} : TFontStyles{});
    // A disabled item looks the same selected or not. If the skin's shadow colour equals its text
    // colour, the system's shadow colour is used, or disabled items would look enabled.
    TColor color;
    if (item.Enabled())
        color = selected ? FSkinData->HilightTextColor : FSkinData->MenuTextColor;
    else
        color = FSkinData->ButtonShadowColor == FSkinData->MenuTextColor ? clBtnShadow : FSkinData->ButtonShadowColor;
    canvas.Font().SetColor(color);
    DrawTextW(canvas.Handle(), text.c_str(), static_cast<int>(text.size()), &rect, format);
}

// --- the form window's owner-draw messages

bool TMenuItemPainter::MeasureItem(MEASUREITEMSTRUCT& measure) {
    // False tells the caller that the message was not handled here.
    if (measure.CtlType != ODT_MENU || !FormMenuHandle || !FSkinData) return false;
    TMenuItem* item = MainMenu ? MainMenu->FindItem(measure.itemID, fkCommand) : nullptr;
    WindowDC windowDc(FWindow);
    TCanvas canvas;
    ScopedCanvasDC lent(canvas, windowDc.get());
    canvas.Font().Assign(*Screen->MenuFont());
    if (item) {
        int width = static_cast<int>(measure.itemWidth), height = static_cast<int>(measure.itemHeight);
        MeasureMainMenuItem(item, &canvas, width, height);
        // Cut at zero before the cast, as a negative int would become a huge unsigned size.
        measure.itemWidth = static_cast<UINT>(std::max(0, width));
        measure.itemHeight = static_cast<UINT>(std::max(0, height));
    } else {
        wchar_t text[RawItemBufferSize] = {};
        // MEASUREITEMSTRUCT carries no menu handle, so the text is looked up in the drop-down
        // being tracked. With none tracked the length stays 0 and the item is sized like a
        // separator.
        HMENU tracked = TrackedMenu ? TrackedMenu() : nullptr;
        const int length = tracked ? GetMenuStringW(tracked, measure.itemID, text, RawItemBufferSize, MF_BYCOMMAND) : 0;
        SIZE extent{};
        GetTextExtentPoint32W(canvas.Handle(), text, length, &extent);
        // Text 70 wide with a LeftWidth of 6 gives 102.
        measure.itemWidth = static_cast<UINT>(extent.cx + 26 + ElementLeftWidth());
        // A text item grows by 4 from the height passed in; one without text gets a fixed 8.
        if (length > 0)
            measure.itemHeight += 4;
        else
            measure.itemHeight = 8;
        if (IsWin9x()) measure.itemHeight += 4;
    }
    return true;
}

bool TMenuItemPainter::DrawItem(const DRAWITEMSTRUCT& draw) {
    if (draw.CtlType != ODT_MENU || !FormMenuHandle || !FSkinData) return false;
    if (MdiFrame && IsWinNT4()) return false;
    // For menus, hwndItem holds the menu's handle rather than a window.
    auto* menu = reinterpret_cast<HMENU>(draw.hwndItem);
    PopupMenuItemPainted(menu);
    const bool selected = (draw.itemState & ODS_SELECTED) != 0;
    TCanvas canvas;
    ScopedCanvasDC lent(canvas, draw.hDC);
    canvas.Font().Assign(*Screen->MenuFont());
    TMenuItem* item = MainMenu ? MainMenu->FindItem(draw.itemID, fkCommand) : nullptr;
    if (item) {
        if (SkinMenuItem())
            PaintMenuItem(item, &canvas, draw.rcItem, selected);
        else
            PaintPlainMenuItem(*item, canvas, selected, draw.rcItem);
    } else {
        // Lives only for this one painting and is freed at the end of the block.
        std::unique_ptr<TMenuItem> temporary = MakeTempMenuItem(menu, draw.itemID);
        PaintRawMenuItem(menu, *temporary, selected, draw.rcItem, canvas);
    }
    return true;
}

// --- helpers

std::unique_ptr<TMenuItem> MakeTempMenuItem(HMENU menu, UINT itemId) {
    // Has no owner; the caller's unique_ptr alone frees it.
    auto item = std::make_unique<TMenuItem>(nullptr);
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE | MIIM_TYPE;
    // FALSE looks the item up by command, as MF_BYCOMMAND does below. The structure starts zeroed,
    // so an item that is not found comes out enabled and unchecked.
    GetMenuItemInfoW(menu, itemId, FALSE, &info);
    wchar_t text[RawItemBufferSize] = {};
    const int length = GetMenuStringW(menu, itemId, text, RawItemBufferSize, MF_BYCOMMAND);
    // An item without text becomes "-", which the text routine draws as a line.
    item->SetCaption(length > 0 ? Narrow(std::wstring_view(text, static_cast<size_t>(length))) : String("-"));
    item->SetEnabled((info.fState & (MFS_GRAYED | MFS_DISABLED)) == 0);
    item->SetChecked((info.fState & MFS_CHECKED) != 0);
    return item;
}

POINT PopupClientOrigin(HDC dc) {
    // Windows draws popup items inside a 3-pixel non-client frame; Wine draws them from the window's
    // top-left corner. Asking the window covers both.
    HWND window = dc ? WindowFromDC(dc) : nullptr;
    // A memory DC belongs to no window, so it gets the fixed frame width in both directions.
    return window ? ClientOriginInWindow(window) : POINT{PopupFrameWidth, PopupFrameWidth};
}

} // namespace veneer
