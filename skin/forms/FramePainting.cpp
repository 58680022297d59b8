// The skinned frame: its thickness from the border pictures, the client area and hit-testing inside
// it, and the painting of borders, title bar and caption, composed off screen and kept between paints.
#include "skin/data/DrawTextWide.h"
#include "skin/data/SkinData.h"
#include "skin/forms/WinSkinForm.h"
#include "skin/frame/ElementFrames.h"
#include "skin/frame/WindowClass.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/NineSlice.h"
#include "skin/imaging/SkinKeyColor.h"
#include "skin/imaging/ThreeSliceBar.h"
#include "skin/imaging/TransparentBlit.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/GdiHandles.h"

#include <optional>

namespace veneer {

namespace {

// The division drops a remainder: a picture 47 pixels high with 2 frames gives 23. A count of zero
// or less is taken as 1, which avoids dividing by zero and uses the whole picture.
int FrameSize(int pictureSize, int frameCount) {
    return pictureSize / (frameCount > 0 ? frameCount : 1);
}

} // namespace

// With no skin data, or an empty skin, the earlier thicknesses and pictures stay as they are.
void TWinSkinForm::LoadFrameMetrics() {
    if (!FSkinData || FSkinData->SkinEmpty()) return;
    if (BorderKind == TBorderKind::None) {
        FBorderLeft = FTitleHeight = FBorderRight = FBorderBottom = FMenuBarHeight = 0;
    } else {
        // The margins play no part: a frame is as thick as one frame of its strip.
        FTitleHeight = FrameSize(FSkinData->BorderTop()->Image.Height(), FSkinData->BorderTop()->FrameCount);
        FBorderLeft = FrameSize(FSkinData->BorderLeft()->Image.Width(), FSkinData->BorderLeft()->FrameCount);
        FBorderRight =
            FrameSize(FSkinData->BorderRight()->Image.Width(), FSkinData->BorderRight()->FrameCount);
        FBorderBottom =
            FrameSize(FSkinData->BorderBottom()->Image.Height(), FSkinData->BorderBottom()->FrameCount);
    }
    // The kept pictures were composed with the old thicknesses and the strips copied from the old
    // images, so both go; StripOf copies each strip again when a border is next painted.
    FFramePicture.Invalidate();
    FFramePicture.ForgetStrips();
    FCaptionButtons.Build(*FSkinData, FIconBitmap);
}

LRESULT TWinSkinForm::WMNCCalcSize(bool validRects, const RECT& proposed, NCCALCSIZE_PARAMS& params) {
    // Without valid rectangles the message carries a single RECT, not NCCALCSIZE_PARAMS, so
    // `params` must not be touched before this test.
    if (!validRects) return 0;
    if (!IsMdiChildNotNormal() && BorderKind != TBorderKind::None)
        params.rgrc[0] = ToRECT(ClientInside(Metrics(), ToPixelRect(proposed)));
    // With WVR_VALIDRECTS the system reads rgrc[1] as the destination and rgrc[2] as the source of
    // the pixels it keeps. The destination is therefore the new client area, and rgrc[2] stays as
    // it was delivered.
    params.rgrc[1] = params.rgrc[0];
    return WVR_VALIDRECTS;
}

LRESULT TWinSkinForm::WMNCHitTest(POINT screen, LRESULT systemAnswer) {
    const POINT point = ScreenToFrame(screen.x, screen.y);
    return FrameHitTest(static_cast<int>(systemAnswer), point.y, FTitleHeight);
}

TWinSkinForm::THandled TWinSkinForm::WMNCPaint(HRGN update) {
    // Returning 0 is an answer, so the message ends here with nothing drawn; the empty result on
    // the next line is no answer at all.
    if (!FSkinData->NCPaintEnabled) return 0;
    if (IsMdiChildNotNormal() || BorderKind == TBorderKind::None) return std::nullopt;
    // wParam 1 stands for the whole window; any other region belongs to the system, so the DC gets a copy.
    if (reinterpret_cast<UINT_PTR>(update) > 1) {
        // CombineRgn needs an existing region as its destination, hence the empty one made first.
        ScopedRegion clip(CreateRectRgn(0, 0, 0, 0));
        if (clip && CombineRgn(clip.get(), update, nullptr, RGN_COPY) != ERROR) {
            // GetDCEx takes ownership of a region passed with DCX_INTERSECTRGN, so `clip` is moved
            // in and must not be used or deleted here afterwards.
            DCFromGetDCEx dc(FHandle, std::move(clip), DCX_WINDOW | DCX_INTERSECTRGN);
            PaintNonClient(dc.get());
            return 0;
        }
    }
    // Reached for the whole window and also when the region could not be copied: painting too much
    // is harmless, painting nothing would leave a hole.
    PaintNonClient(nullptr);
    return 0;
}

// Brings the off-screen pictures up to date through ComposeFrame, then copies them to `dc`. A null
// `dc` means the whole window, through a window DC that is opened here and lives until the method
// returns.
void TWinSkinForm::PaintNonClient(HDC dc) {
    if (FState != TFormSkinState::Ready && FState != TFormSkinState::Reskinning) return;
    if (BorderKind == TBorderKind::None || IsMdiChildNotNormal()) return;
    std::optional<WindowDC> ownDc;
    if (!dc) {
        ownDc.emplace(FHandle);
        dc = ownDc->get();
    }
    if (!dc) return;
    try {
        GetWindowRect(FHandle, &FWindowRect);
        const int width = FWindowRect.right - FWindowRect.left;
        const int height = FWindowRect.bottom - FWindowRect.top;
        // Must come before the copies: it fills the pictures they read and stores the width and
        // height that PaintTitleBar works with.
        ComposeFrame(width, height);
        const FrameLayout layout = LayOutFrame(Metrics(), width, height);
        // The side borders below the title, the bottom border, then the whole title row in one copy.
        BitBlt(dc, 0, FTitleHeight, FBorderLeft, height - FTitleHeight,
               FFramePicture[TFramePicture::Left].Dc(), 0, FTitleHeight, SRCCOPY);
        // The side pictures are as high as the window, so source and destination share the same y.
        // Their top FTitleHeight rows are skipped here because they are already part of the title
        // picture.
        BitBlt(dc, layout.RightBorder.Left, FTitleHeight, FBorderRight, height - FTitleHeight,
               FFramePicture[TFramePicture::Right].Dc(), 0, FTitleHeight, SRCCOPY);
        BitBlt(dc, layout.BottomBorder.Left, layout.BottomBorder.Top, layout.BottomBorder.Width(),
               FBorderBottom, FFramePicture[TFramePicture::Bottom].Dc(), 0, 0, SRCCOPY);
        PaintTitleBar(dc);
        if (FMenuBar) PaintMenuBar(dc, ToRECT(layout.MenuBar));
    } catch (...) {
        // A paint that fails leaves the frame as it was; the next one tries again.
    }
    ClearHotObject();
}

// Works in two stages, each skipped while its picture is still valid. The borders come first,
// because the title copies its corners from them and BordersPainted marks the title stale.
void TWinSkinForm::ComposeFrame(int width, int height) {
    FWindowWidth = width;
    FWindowHeight = height;
    const bool active = FActive != 0;
    if (FFramePicture.BordersStale(width, height, active)) {
        // A window 800 wide with side borders of 4 leaves 792. One only 6 wide gives -2: Reserve
        // raises that to 1 and PaintFramePart returns without drawing.
        const int middle = width - FBorderLeft - FBorderRight;
        TFramePart& left = FFramePicture[TFramePicture::Left];
        TFramePart& right = FFramePicture[TFramePicture::Right];
        TFramePart& bottom = FFramePicture[TFramePicture::Bottom];
        left.Reserve(FBorderLeft, height);
        PaintFramePart(TFrameBorder::Left, {0, 0, FBorderLeft, height}, left.Dc());
        right.Reserve(FBorderRight, height);
        PaintFramePart(TFrameBorder::Right, {0, 0, FBorderRight, height}, right.Dc());
        bottom.Reserve(middle, FBorderBottom);
        PaintFramePart(TFrameBorder::Bottom, {0, 0, middle, FBorderBottom}, bottom.Dc());
        // Recorded only after all three are painted, so an exception on the way leaves them stale
        // and the next paint starts over.
        FFramePicture.BordersPainted(width, height, active);
    }
    // Read from the window on each call, so a changed text is noticed by the comparison below
    // without any notice of the change.
    FCaption = WindowText(FHandle);
    const int look = static_cast<int>(FWindowState);
    if (!FFramePicture.TitleStale(FCaption, look)) return;
    TFramePart& title = FFramePicture[TFramePicture::Title];
    title.Reserve(width, FTitleHeight);
    // The corners above the side borders are the side borders' own top rows.
    BitBlt(title.Dc(), 0, 0, FBorderLeft, FTitleHeight, FFramePicture[TFramePicture::Left].Dc(), 0, 0,
           SRCCOPY);
    BitBlt(title.Dc(), width - FBorderRight, 0, FBorderRight, FTitleHeight,
           FFramePicture[TFramePicture::Right].Dc(), 0, 0, SRCCOPY);
    // The title picture starts at the window's left edge, so x positions in it are window
    // positions and the top border begins after the left corner.
    const RECT titleRect{FBorderLeft, 0, width - FBorderRight, FTitleHeight};
    PaintFramePart(TFrameBorder::Top, titleRect, title.Dc());
    const std::vector<CaptionButtonSlot> slots = FCaptionButtons.Slots();
    // The text rectangle and the button places come from one plan, so both follow the same window
    // width and the same slots.
    const TitlePlan plan = FCaptionButtons.Plan(width, slots);
    FCaptionButtons.Place(plan);
    {
        // The inner block ends the canvas's hold on the title DC before the buttons are painted on
        // it.
        ScopedCanvasDC onTitle(FCanvas, title.Dc());
        PaintCaptionText(FCanvas, titleRect, plan.CaptionText);
    }
    FCaptionButtons.PaintOnTitle(title.Dc(), FActive != 0);
    // PaintCaptionText has read FCaption again, so what is remembered here is the text really
    // drawn, even if it changed since the test above.
    FFramePicture.TitlePainted(FCaption, look);
}

void TWinSkinForm::PaintFramePart(TFrameBorder border, const RECT& rect, HDC dc) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // A window smaller than its borders gives negative sizes, which must not reach the painter.
    if (width < 0 || height < 0) return;
    TDataSkinBorder* element = nullptr;
    switch (border) {
    case TFrameBorder::Left: element = FSkinData->BorderLeft(); break;
    case TFrameBorder::Right: element = FSkinData->BorderRight(); break;
    case TFrameBorder::Top: element = FSkinData->BorderTop(); break;
    case TFrameBorder::Bottom: element = FSkinData->BorderBottom(); break;
    default: return;
    }
    if (!element || element->Image.Empty() || width == 0 || height == 0) return;
    NineSliceStyle style;
    style.Margins = element->Margins();
    style.FrameCount = element->FrameCount > 0 ? element->FrameCount : 1;
    // The active state picks the frame within the strip, which is why BordersStale compares it as
    // well as the size.
    style.FrameIndex = WindowElementFrame(FActive != 0, style.FrameCount);
    // For the borders this field holds the skin's Stretch value: 1 stretches the centre, others tile it.
    style.Tile = element->Tile != 1;
    // Matches LoadFrameMetrics: top and bottom pictures divide their height by the frame count,
    // side pictures their width.
    style.Vertical = border == TFrameBorder::Top || border == TFrameBorder::Bottom;
    // Straight into `dc`: every caller paints into an off-screen picture. Border pictures are opaque; the
    // key colour only shapes the region.
    PaintNineSlice(dc, {rect.left, rect.top}, width, height, FFramePicture.StripOf(border, element->Image),
                   style);
}

// Can be called without a full paint: it uses the size of the last ComposeFrame and copies only
// the title row. Right after a ComposeFrame with nothing changed, the second call finds the
// pictures valid and only the copy remains.
void TWinSkinForm::PaintTitleBar(HDC dc) {
    ComposeFrame(FWindowWidth, FWindowHeight);
    BitBlt(dc, 0, 0, FWindowWidth, FTitleHeight, FFramePicture[TFramePicture::Title].Dc(), 0, 0, SRCCOPY);
}

CaptionPlacement TWinSkinForm::TitlePlacement() const {
    const TDataSkinTitle* title = FSkinData->Title();
    CaptionPlacement placement;
    placement.TextShift = title->LeftWidth;
    placement.TextShiftVert = title->TopHeight;
    placement.TextRightClip = title->RightWidth;
    placement.TextAlignment = title->TextAlignment;
    placement.TextBackLeft = title->TextBackLeft;
    placement.TextBackRight = title->TextBackRight;
    placement.RightToLeft = FRightToLeft;
    placement.Popup = (FStyle & WS_POPUP) != 0;
    return placement;
}

// Draws the title's background bar under the placed rectangle, then the text over it. Font,
// background mode and colour are held by scope objects, so the DC gets its old ones back on every
// way out.
void TWinSkinForm::PaintCaptionText(TCanvas& canvas, const RECT& title, const PixelRect& placed) {
    UINT flags = DT_SINGLELINE | DT_END_ELLIPSIS;
    if (FRightToLeft) flags |= DT_RIGHT;
    FCaption = WindowText(FHandle);
    const HDC dc = canvas.Handle();
    ScopedSelectObject font(dc, FCaptionFont->Handle());
    // Without this, GDI would fill the text's cells with the background colour and cover the bar.
    ScopedBkMode transparent(dc, TRANSPARENT);
    const bool active = FActive != 0;
    ScopedTextColor colour(
        dc, ColorToRGB(active ? FSkinData->TitleTextActiveColor : FSkinData->TitleTextNoActiveColor));

    const std::wstring prefixed = Widen(FCaptionPrefix + FCaption);
    RECT text = ToRECT(placed);

    TDataSkinTitle* element = FSkinData->Title();
    const int barWidth = text.right - text.left;
    // The bar is as wide as the placed text but as high as the whole title row, not as high as the
    // text.
    const int barHeight = title.bottom - title.top;
    if (!element->Image.Empty() && barWidth > 0 && barHeight > 0) {
        // Composed opaque, then copied leaving the key colour out; the title is an off-screen picture,
        // so the copy is the engine's own pixel loop.
        TFramePart& bar = FFramePicture[TFramePicture::CaptionBar];
        bar.Reserve(barWidth, barHeight);
        DrawThreeSliceBar(bar.Dc(), {0, 0, barWidth, barHeight}, element->Image,
                          {element->TextBackLeft, 0, element->TextBackRight, 0},
                          WindowElementFrame(active, 2), 2, false, true);
        DrawTransparentBitmap(dc, {text.left, title.top, text.right, title.bottom},
                              {bar.Dc(), barWidth, barHeight}, SkinKeyColor);
    }
    if (BorderKind == TBorderKind::Dialog && element->TextAlignment == 0)
        text.left -= 16; // dialogs show no icon
    // The bar is already drawn, so these shifts move only the text. With a rectangle from 30 to
    // 200 and insets of 6 and 8, the text runs from 36 to 192; in a dialog with alignment 0 it
    // starts at 20.
    text.left += element->TextBackLeft;
    text.right -= element->TextBackRight;
    DrawTextWide(dc, prefixed, text, flags);
}

} // namespace veneer
