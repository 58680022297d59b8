// The skinned frame: its thickness from the border pictures, the client area and hit-testing inside it,
// and the painting of borders, title bar and caption, composed off screen and kept between paints.
#include "skin/forms/FormFrame.h"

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

int FrameSize(int pictureSize, int frameCount) {
    return pictureSize / (frameCount > 0 ? frameCount : 1);
}

} // namespace

void TFormFrame::LoadMetrics() {
    TSkinData& skin = *FSkin.SkinData();
    if (FSkin.Border() == TBorderKind::None) {
        FBorderLeft = FTitleHeight = FBorderRight = FBorderBottom = FMenuBarHeight = 0;
    } else {
        // The margins play no part: a frame is as thick as one frame of its strip.
        FTitleHeight = FrameSize(skin.BorderTop()->Image.Height(), skin.BorderTop()->FrameCount);
        FBorderLeft = FrameSize(skin.BorderLeft()->Image.Width(), skin.BorderLeft()->FrameCount);
        FBorderRight = FrameSize(skin.BorderRight()->Image.Width(), skin.BorderRight()->FrameCount);
        FBorderBottom = FrameSize(skin.BorderBottom()->Image.Height(), skin.BorderBottom()->FrameCount);
    }
    ReloadPictures();
}

void TFormFrame::ReloadPictures() {
    FPicture.Invalidate();
    FPicture.ForgetStrips();
}

POINT TFormFrame::ScreenToFrame(POINT screen) const {
    POINT point{static_cast<short>(screen.x), static_cast<short>(screen.y)};
    ScreenToClient(FSkin.Handle(), &point);
    if (FSkin.WindowState() != TSkinWindowState::Minimized) {
        point.x += FBorderLeft;
        point.y += FTitleHeight + FMenuBarHeight;
    }
    return point;
}

void TFormFrame::MeasureSystemFrame() {
    const HWND handle = FSkin.Handle();
    RECT window{};
    GetWindowRect(handle, &window);
    GetClientRect(handle, &FClientRect);
    FSystemFrame = {0, 0, (window.right - window.left) - FClientRect.right,
                    (window.bottom - window.top) - FClientRect.bottom};
    if (IsIconic(handle)) {
        // An iconic window's rectangles say nothing of its frame: the system's metrics for its style do.
        RECT frame{};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_STYLE)),
                           GetMenu(handle) != nullptr,
                           static_cast<DWORD>(GetWindowLongPtrW(handle, GWL_EXSTYLE)));
        FSystemFrame = {0, 0, frame.right - frame.left, frame.bottom - frame.top};
    }
}

LRESULT TFormFrame::WMNCCalcSize(bool validRects, const RECT& proposed, NCCALCSIZE_PARAMS& params) {
    if (!validRects) return 0;
    if (!FSkin.IsMdiChildNotNormal() && FSkin.Border() != TBorderKind::None)
        params.rgrc[0] = ToRECT(ClientInside(Metrics(), ToPixelRect(proposed)));
    params.rgrc[1] = params.rgrc[0];
    return WVR_VALIDRECTS;
}

LRESULT TFormFrame::WMNCHitTest(POINT screen, LRESULT systemAnswer) {
    const POINT point = ScreenToFrame(screen);
    return FrameHitTest(static_cast<int>(systemAnswer), point.y, FTitleHeight);
}

THandled TFormFrame::WMNCPaint(HRGN update) {
    if (!FSkin.SkinData()->NCPaintEnabled) return 0;
    if (FSkin.IsMdiChildNotNormal() || FSkin.Border() == TBorderKind::None) return std::nullopt;
    // wParam 1 stands for the whole window; any other region belongs to the system, so the DC gets a copy.
    if (reinterpret_cast<UINT_PTR>(update) > 1) {
        ScopedRegion clip(CreateRectRgn(0, 0, 0, 0));
        if (clip && CombineRgn(clip.get(), update, nullptr, RGN_COPY) != ERROR) {
            DCFromGetDCEx dc(FSkin.Handle(), std::move(clip), DCX_WINDOW | DCX_INTERSECTRGN);
            PaintNonClient(dc.get());
            return 0;
        }
    }
    PaintNonClient(nullptr);
    return 0;
}

void TFormFrame::PaintNonClient(HDC dc) {
    if (FSkin.State() != TFormSkinState::Ready && FSkin.State() != TFormSkinState::Reskinning) return;
    if (FSkin.Border() == TBorderKind::None || FSkin.IsMdiChildNotNormal()) return;
    std::optional<WindowDC> ownDc;
    if (!dc) {
        ownDc.emplace(FSkin.Handle());
        dc = ownDc->get();
    }
    if (!dc) return;
    try {
        RECT window{};
        GetWindowRect(FSkin.Handle(), &window);
        const int width = window.right - window.left;
        const int height = window.bottom - window.top;
        ComposeFrame(width, height);
        const FrameLayout layout = LayOutFrame(Metrics(), width, height);
        // The side borders below the title, the bottom border, then the whole title row in one copy.
        BitBlt(dc, 0, FTitleHeight, FBorderLeft, height - FTitleHeight, FPicture[TFramePicture::Left].Dc(), 0,
               FTitleHeight, SRCCOPY);
        BitBlt(dc, layout.RightBorder.Left, FTitleHeight, FBorderRight, height - FTitleHeight,
               FPicture[TFramePicture::Right].Dc(), 0, FTitleHeight, SRCCOPY);
        BitBlt(dc, layout.BottomBorder.Left, layout.BottomBorder.Top, layout.BottomBorder.Width(),
               FBorderBottom, FPicture[TFramePicture::Bottom].Dc(), 0, 0, SRCCOPY);
        PaintTitleBar(dc);
        FSkin.MenuBar().Paint(dc, ToRECT(layout.MenuBar));
    } catch (...) {
        // A paint that fails leaves the frame as it was; the next one tries again.
    }
    FSkin.Title().ClearHotObject();
}

void TFormFrame::ComposeFrame(int width, int height) {
    FWindowWidth = width;
    FWindowHeight = height;
    const bool active = FSkin.Active();
    if (FPicture.BordersStale(width, height, active)) {
        const int middle = width - FBorderLeft - FBorderRight;
        TFramePart& left = FPicture[TFramePicture::Left];
        TFramePart& right = FPicture[TFramePicture::Right];
        TFramePart& bottom = FPicture[TFramePicture::Bottom];
        left.Reserve(FBorderLeft, height);
        PaintFramePart(TFrameBorder::Left, {0, 0, FBorderLeft, height}, left.Dc());
        right.Reserve(FBorderRight, height);
        PaintFramePart(TFrameBorder::Right, {0, 0, FBorderRight, height}, right.Dc());
        bottom.Reserve(middle, FBorderBottom);
        PaintFramePart(TFrameBorder::Bottom, {0, 0, middle, FBorderBottom}, bottom.Dc());
        FPicture.BordersPainted(width, height, active);
    }
    const String caption = WindowText(FSkin.Handle());
    const int look = static_cast<int>(FSkin.WindowState());
    if (!FPicture.TitleStale(caption, look)) return;
    TFramePart& title = FPicture[TFramePicture::Title];
    title.Reserve(width, FTitleHeight);
    // The corners above the side borders are the side borders' own top rows.
    BitBlt(title.Dc(), 0, 0, FBorderLeft, FTitleHeight, FPicture[TFramePicture::Left].Dc(), 0, 0, SRCCOPY);
    BitBlt(title.Dc(), width - FBorderRight, 0, FBorderRight, FTitleHeight,
           FPicture[TFramePicture::Right].Dc(), 0, 0, SRCCOPY);
    const RECT titleRect{FBorderLeft, 0, width - FBorderRight, FTitleHeight};
    PaintFramePart(TFrameBorder::Top, titleRect, title.Dc());
    FSkin.Title().PaintOnTitle(title.Dc(), titleRect, width, FPicture[TFramePicture::CaptionBar]);
    FPicture.TitlePainted(caption, look);
}

void TFormFrame::PaintFramePart(TFrameBorder border, const RECT& rect, HDC dc) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width < 0 || height < 0) return;
    TSkinData& skin = *FSkin.SkinData();
    TDataSkinBorder* element = nullptr;
    switch (border) {
    case TFrameBorder::Left: element = skin.BorderLeft(); break;
    case TFrameBorder::Right: element = skin.BorderRight(); break;
    case TFrameBorder::Top: element = skin.BorderTop(); break;
    case TFrameBorder::Bottom: element = skin.BorderBottom(); break;
    default: return;
    }
    if (!element || element->Image.Empty() || width == 0 || height == 0) return;
    NineSliceStyle style;
    style.Margins = element->Margins();
    style.FrameCount = element->FrameCount > 0 ? element->FrameCount : 1;
    style.FrameIndex = WindowElementFrame(FSkin.Active(), style.FrameCount);
    // For the borders this field holds the skin's Stretch value: 1 stretches the centre, others tile it.
    style.Tile = element->Tile != 1;
    style.Vertical = border == TFrameBorder::Top || border == TFrameBorder::Bottom;
    // Straight into `dc`: every caller paints into an off-screen picture. Border pictures are opaque; the
    // key colour only shapes the region.
    PaintNineSlice(dc, {rect.left, rect.top}, width, height, FPicture.StripOf(border, element->Image), style);
}

void TFormFrame::PaintTitleBar(HDC dc) {
    ComposeFrame(FWindowWidth, FWindowHeight);
    BitBlt(dc, 0, 0, FWindowWidth, FTitleHeight, FPicture[TFramePicture::Title].Dc(), 0, 0, SRCCOPY);
}

const TFramePart* TFormFrame::CurrentTitle() const {
    if (!FPicture.TitleComposed()) return nullptr;
    RECT window{};
    GetWindowRect(FSkin.Handle(), &window);
    if (window.right - window.left != FWindowWidth || window.bottom - window.top != FWindowHeight)
        return nullptr;
    return &FPicture[TFramePicture::Title];
}

} // namespace veneer
