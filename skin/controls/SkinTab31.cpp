/*
 * Paints the whole row of a tab set from a flipped copy of the skin's Tabs strip, which is made
 * when the window is attached and again at each skin change. An empty copy switches the skin off:
 * the erase and paint handlers then give no answer and the tab set does its own work. Otherwise
 * WMPaint leads to DrawSkin, which takes each tab's place from the tab set and its frame from
 * TabFrame. DrawSkin also keeps the scroller's skin attached to the scroller's current window.
 */
#include "skin/controls/SkinTab31.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/controls/SkinUpDown.h"
#include "skin/controls/TabLayout.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/BitmapEffects.h"
#include "skin/imaging/NineSlice.h"
#include "skin/imaging/OffscreenPicture.h"
#include "ui/controls/RangeControls.h"
#include "ui/controls/TabSet.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/Text.h"
#include "ui/graphics/Font.h"
#include "ui/graphics/GdiHandles.h"

#include <algorithm>

namespace veneer {

VENEER_PUBLISH(TSkinTab31) {}

TSkinTab31::TSkinTab31(TComponent* owner) : TSkinControl(owner) {}

TTabSet* TSkinTab31::TabSet() const {
    return dynamic_cast<TTabSet*>(Control());
}

void TSkinTab31::WindowAttached() {
    PrepareTabBitmap();
}

void TSkinTab31::SkinChanged() {
    PrepareTabBitmap();
    // The flipped copy is renewed first, so a repaint started by the base class finds the new
    // picture.
    TSkinControl::SkinChanged();
    // The form does not know this skin, so the change has to be passed on by hand.
    if (FScrollerSkin) FScrollerSkin->SkinChanged();
}

void TSkinTab31::SkinScroller() {
    TUpDown* scroller = TabSet()->Scroller();
    // Runs at each paint, so a scroller already skinned under the same window handle ends here.
    if (!scroller || !scroller->HandleAllocated() || scroller->Handle() == FScroller) return;
    delete FScrollerSkin; // its window was made anew
    FScrollerSkin = new TSkinUpDown(this);
    FScrollerSkin->SetHorizontal(1);
    // Off the form's list: this skin is its one owner.
    TSkinAttachment attachment = Attachment();
    attachment.Host = nullptr;
    FScrollerSkin->AttachHandle(scroller->Handle(), attachment);
    FScroller = scroller->Handle();
}

void TSkinTab31::PrepareTabBitmap() {
    // Emptied first, so both early ways out leave the bitmap empty, which is what the handlers and
    // DrawSkin test.
    FBitmap.SetSize(0, 0);
    TDataSkinBorder* tabs = SkinData() ? SkinData()->Tabs() : nullptr;
    if (!tabs || tabs->Image.Empty()) return;
    FBitmap.Assign(tabs->Image);
    FBitmap.SetPixelFormat(pf24bit);
    // The tabs hang from the top edge: the strip's tabs stand on the page, so they are turned over.
    FlipBitmap(FBitmap);
}

TSkinControl::THandled TSkinTab31::WMEraseBkgnd(HDC) {
    if (FBitmap.Empty() || !TabSet()) return std::nullopt;
    // Tells Windows the background is done; DrawSkin fills the face itself, and erasing first
    // would flicker.
    return 1;
}

TSkinControl::THandled TSkinTab31::WMPaint(HDC dc) {
    if (FBitmap.Empty() || !TabSet()) return std::nullopt;
    return PaintWholeWindow(dc);
}

void TSkinTab31::DrawSkin(HDC dc, const RECT& rect) {
    TDataSkinBorder* tabs = SkinData() ? SkinData()->Tabs() : nullptr;
    TTabSet* tabSet = TabSet();
    if (!tabSet || !tabs || FBitmap.Empty()) return;
    // The scroller's window can appear or be replaced after attaching, so it is looked up at each
    // paint.
    SkinScroller();
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return;
    // The row, then as many spare rows for the tab faces below it.
    OffscreenPicture picture(dc, rect, SIZE{width, 2 * height});
    // The scroller paints itself, over the row.
    TUpDown* scroller = tabSet->Scroller();
    if (scroller && scroller->Visible() && scroller->HandleAllocated())
        picture.LeaveOutChild(Handle(), scroller->Handle());
    HDC work = picture.Dc();
    FillFace(work, RECT{0, 0, width, height});
    const ScopedSelectObject font(work, tabSet->Font()->Handle());
    // A strip with no frame count is taken as one single frame.
    const int frameCount = std::max(tabs->FrameCount, 1);
    const bool enabled = IsWindowEnabled(Handle()) != FALSE;
    for (const TTabSetTab& tab : tabSet->VisibleTabs()) {
        const RECT face{tab.Left, 0, tab.Right, height};
        NineSliceStyle style;
        style.Margins = tabs->Margins();
        // Hot is passed as false, so no tab lights up under the mouse. In a disabled tab set the
        // selected tab gets frame 2 and the others 3, or 1 when the strip has only two frames.
        style.FrameIndex = TabFrame({tab.Index == tabSet->TabIndex(), false, enabled}, frameCount);
        style.FrameCount = frameCount;
        style.Tile = tabs->Tile == 1;
        const auto paint = [&](HDC target, POINT origin) {
            PaintNineSlice(target, origin, face.right - face.left, height, FBitmap, style);
        };
        // The see-through face gets the spare rows to work in: with a row 21 high they start at y
        // 21.
        if (tabs->Trans == 1)
            DrawOver(picture.Picture(), face, POINT{0, height}, paint);
        else
            paint(work, POINT{face.left, face.top});
        // Taken from the frame really shown, not from the tab: in a one-frame strip the selected
        // tab shows frame 1 and keeps the normal text colour.
        const bool selected = style.FrameIndex == static_cast<int>(TabFace::Selected);
        const ScopedTextColor colour(work,
                                     SkinColorRef(selected ? tabs->MouseOverColour2 : tabs->NormalColour2));
        DrawCaption(work, face, DT_CENTER, Widen(tabSet->Tabs()->Strings(tab.Index)));
    }
}

} // namespace veneer
