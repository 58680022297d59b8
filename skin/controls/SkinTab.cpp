/*
 * Paints a tab control's strip and page frame over what the control has drawn itself.
 * PrepareBitmaps reads the tabs' side and makes turned copies of the skin's pictures when the
 * window is attached and when the skin changes; each paint works out the geometry anew and draws
 * from those copies. Mouse moves change the hot tab, which triggers a repaint. The side and the
 * pictures are set together and must stay in step, since DrawStrip relies on both.
 */
#include "skin/controls/SkinTab.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/controls/SkinUpDown.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/BitmapEffects.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/NineSlice.h"
#include "skin/imaging/OffscreenPicture.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/GdiHandles.h"

#include <commctrl.h>

#include <algorithm>

namespace veneer {

VENEER_PUBLISH(TSkinTab) {}

namespace {

// Counts the terminating null, so a caption shows at most 79 characters.
constexpr int TabTextLength = 80;
// The page frame's pieces, whatever the skin's margins for the tabs.
constexpr PixelRect PageFrameMargins{4, 5, 4, 4};

void CopyAs24Bit(TBitmap& target, TBitmap& source) {
    target.Assign(source);
    target.SetPixelFormat(pf24bit);
}

} // namespace

TSkinTab::TSkinTab(TComponent* owner) : TSkinControl(owner) {}

void TSkinTab::WindowAttached() {
    PrepareBitmaps();
}

void TSkinTab::SkinChanged() {
    TSkinControl::SkinChanged();
    PrepareBitmaps();
    // The arrows are a child window: the control's repaint does not reach them.
    if (FArrowsSkin) FArrowsSkin->SkinChanged();
}

void TSkinTab::PrepareBitmaps() {
    FTabPosition = TabSideOfStyle(static_cast<std::uint32_t>(GetWindowLongPtrW(Handle(), GWL_STYLE)));
    // A skin without a picture draws nothing, rather than the last skin's.
    FTabBitmap.SetSize(0, 0);
    FBorderBitmap.SetSize(0, 0);
    TDataSkinBorder* tabs = SkinData() ? SkinData()->Tabs() : nullptr;
    if (!tabs || tabs->Image.Empty()) return;
    // The turning below is done on the members and not on the skin's elements, so the next call
    // starts again from an unturned picture.
    CopyAs24Bit(FTabBitmap, tabs->Image);
    if (!tabs->Image2.Empty()) CopyAs24Bit(FBorderBitmap, tabs->Image2);
    switch (FTabPosition) {
    case TabSide::Top: break;
    case TabSide::Bottom:
        FlipBitmap(FTabBitmap);
        FlipBitmap(FBorderBitmap);
        break;
    // For the left and right sides only the frame is turned here. The tab faces stay upright,
    // because DrawStrip draws the row lying down and turns the finished pixels.
    case TabSide::Left: RotateBitmapLeft(FBorderBitmap); break;
    case TabSide::Right: RotateBitmapRight(FBorderBitmap); break;
    }
}

void TSkinTab::MouseDone(TMouseAction event, POINT client) {
    switch (event) {
    case TMouseAction::Move: {
        TCHITTESTINFO hit{client, 0};
        // The hit test gives -1 when no tab is under the mouse, so moving onto the page also
        // clears the hot tab.
        TrackHotTab(static_cast<int>(SendMessageW(Handle(), TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit))));
        break;
    }
    case TMouseAction::LeaveReported: TrackHotTab(-1); break;
    default: break;
    }
}

void TSkinTab::TrackHotTab(int tab) {
    if (tab == FHotTab) return;
    // A leave request is used up once it has been reported, so it is made again whenever a tab
    // turns hot after none was. Going from tab 2 to tab 3 needs no new one.
    if (FHotTab < 0) {
        TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, Handle(), 0};
        TrackMouseEvent(&leave);
    }
    FHotTab = tab;
    PaintControl(nullptr);
}

HWND TSkinTab::VisibleScrollArrows() const {
    HWND arrows = FindWindowExW(Handle(), nullptr, UPDOWN_CLASSW, nullptr);
    return arrows && (GetWindowLongPtrW(arrows, GWL_STYLE) & WS_VISIBLE) ? arrows : nullptr;
}

void TSkinTab::SkinScrollArrows() {
    const HWND arrows = FindWindowExW(Handle(), nullptr, UPDOWN_CLASSW, nullptr);
    // This runs at every paint, and the handle comparison keeps it from attaching a second skin to
    // the same arrows.
    if (!arrows || arrows == FArrows) return;
    // A control made anew (its window recreated) has new arrows; the old ones went with the old window.
    delete FArrowsSkin;
    FArrowsSkin = new TSkinUpDown(this);
    // Off the form's list: this skin is its one owner.
    TSkinAttachment attachment = Attachment();
    attachment.Host = nullptr;
    FArrowsSkin->AttachHandle(arrows, attachment);
    FArrows = arrows;
}

void TSkinTab::DrawSkin(HDC dc, const RECT& rect) {
    // Comes before the early returns, so the arrows get their skin even when the Tabs element has
    // no picture.
    SkinScrollArrows();
    TDataSkinBorder* tabs = SkinData() ? SkinData()->Tabs() : nullptr;
    if (!tabs || tabs->Image.Empty() || FTabBitmap.Empty()) return;
    RECT display = rect;
    // FALSE asks for the display area that belongs to a given window rectangle; the page frame and
    // the strip are both derived from it.
    SendMessageW(Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    const PixelRect window = ToPixelRect(rect);
    const PixelRect page = TabPageFrame(ToPixelRect(display), FTabPosition);
    const PixelRect area = TabStripArea(window, page, FTabPosition);
    if (area.HasArea()) DrawStrip(dc, window, page, area);
    if (FBorderBitmap.Empty()) return;
    NineSliceStyle border;
    border.Margins = PageFrameMargins;
    // Only the eight pieces: the page inside is the control's.
    DrawNineSliceBorder(dc, ToRECT(page), FBorderBitmap, border);
}

void TSkinTab::DrawStrip(HDC dc, const PixelRect& window, const PixelRect& page, const PixelRect& area) {
    TDataSkinBorder& tabs = *SkinData()->Tabs();
    // For tabs at the side, the drawn size is the area's with width and height exchanged. An area
    // 30 wide and 200 high is drawn as 200 by 30, on a surface 200 wide and 30 + 200 = 230 high.
    const TabStripSize drawn = TabStripDrawnSize(area, FTabPosition);
    const bool lyingDown = FTabPosition == TabSide::Left || FTabPosition == TabSide::Right;
    // One surface: the strip as drawn, and the strip turned back below it for tabs on the left or right.
    OffscreenPicture picture(
        dc, ToRECT(area),
        SIZE{std::max(drawn.Width, drawn.Height), drawn.Height + (lyingDown ? drawn.Width : 0)});
    // The scroll arrows of a scrolled row paint themselves, in their own skin.
    if (HWND arrows = VisibleScrollArrows()) picture.LeaveOutChild(Handle(), arrows);
    HDC work = picture.Dc();
    // Only the strip as drawn needs the face; the turned copy below it gets its pixels from the
    // rotation.
    FillFace(work, RECT{0, 0, drawn.Width, drawn.Height});
    const HFONT font = WindowFont();
    const ScopedSelectObject fontSelected(work,
                                          font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    const auto imageList = reinterpret_cast<HIMAGELIST>(SendMessageW(Handle(), TCM_GETIMAGELIST, 0, 0));
    const int count = static_cast<int>(SendMessageW(Handle(), TCM_GETITEMCOUNT, 0, 0));
    // This is -1 when no tab is selected, as FHotTab is when none is hot, and so matches no index
    // in the loop.
    const int current = static_cast<int>(SendMessageW(Handle(), TCM_GETCURSEL, 0, 0));
    const bool enabled = IsWindowEnabled(Handle()) != FALSE;
    // A count of zero is taken as one frame, so the whole picture serves as the face.
    const int frameCount = std::max(tabs.FrameCount, 1);
    for (int i = 0; i < count; ++i) {
        wchar_t text[TabTextLength] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT | TCIF_IMAGE | TCIF_STATE;
        item.pszText = text;
        item.cchTextMax = TabTextLength;
        // Set beforehand, together with the zeroed text, so that a failed query leaves a tab
        // without icon or caption.
        item.iImage = -1;
        SendMessageW(Handle(), TCM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        RECT r{};
        if (!SendMessageW(Handle(), TCM_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r)))
            continue;
        const RECT tab = ToRECT(TabInStrip(ToPixelRect(r), FTabPosition, window, page, drawn.Width));
        const int frame = TabFrame({i == current, i == FHotTab, enabled}, frameCount);
        NineSliceStyle style;
        style.Margins = tabs.Margins();
        style.FrameIndex = frame;
        style.FrameCount = frameCount;
        style.Tile = tabs.Tile == 1;
        if (tabs.Trans == 1)
            DrawNineSliceOver(picture.Picture(), tab, FTabBitmap, style);
        else
            PaintNineSlice(work, POINT{tab.left, tab.top}, tab.right - tab.left, tab.bottom - tab.top,
                           FTabBitmap, style);
        // The caption colour follows the frame that TabFrame chose, not the tab's state, so text
        // and face agree.
        const bool lit =
            frame == static_cast<int>(TabFace::Selected) || frame == static_cast<int>(TabFace::Hot);
        const ScopedTextColor colour(work, SkinColorRef(lit ? tabs.MouseOverColour2 : tabs.NormalColour2));
        DrawIconText(work, tab, 1, text, item.iImage, imageList, enabled);
    }

    if (lyingDown) {
        GdiFlush(); // the pixels are turned behind GDI's back
        const ScratchSurface& surface = picture.Picture().Surface();
        RotatePixels(SurfaceRows(surface, 0, drawn.Width, drawn.Height),
                     SurfaceRows(surface, drawn.Height, drawn.Height, drawn.Width),
                     FTabPosition == TabSide::Left ? Rotation::Left : Rotation::Right);
        // The turned copy starts just below the drawn strip: at row 30 in the 200 by 30 case.
        picture.LandFrom(POINT{0, drawn.Height});
    }
}

} // namespace veneer
