/*
 * Paints a size box whole from the skin, and hands any other scroll bar window back to its own
 * procedure. Both message handlers and DrawSkin test the window's style afresh, so the answer
 * follows a style changed while the skin is attached.
 */
#include "skin/controls/SkinSizer.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/OffscreenPicture.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/GdiHandles.h"

namespace veneer {

VENEER_PUBLISH(TSkinSizer) {}

TSkinSizer::TSkinSizer(TComponent* owner) : TSkinControl(owner) {}

bool TSkinSizer::IsSizeBox() const {
    // SBS_SIZEGRIP implies SBS_SIZEBOX in the style bits a dialog gives.
    return (GetWindowLongPtrW(Handle(), GWL_STYLE) & (SBS_SIZEBOX | SBS_SIZEGRIP)) != 0;
}

TSkinControl::THandled TSkinSizer::WMPaint(HDC dc) {
    if (!IsSizeBox()) return std::nullopt;
    return PaintWholeWindow(dc);
}

TSkinControl::THandled TSkinSizer::WMEraseBkgnd(HDC) {
    if (!IsSizeBox()) return std::nullopt;
    // A nonzero result tells the system that the background is done, so the face is not erased
    // separately before the paint.
    return 1;
}

void TSkinSizer::DrawSkin(HDC dc, const RECT& rect) {
    if (!IsSizeBox() || rect.right <= rect.left || rect.bottom <= rect.top) return;
    // The inside is painted too: a window that never erases would otherwise show what lay under it.
    OffscreenPicture picture(dc, rect);
    FillFace(picture.Dc(), rect);
    TDataSkinObject* grip = SkinData() ? SkinData()->ExtraImages() : nullptr;
    if (grip && !grip->Image.Empty() && grip->FrameCount > 0) {
        DrawSizeGrip(picture.Picture(), rect, *grip);
    } else {
        // The system's grip stays one pixel inside, because FrameRect draws last over the outer
        // ring: a 16 by 16 box leaves it 14 by 14.
        RECT inside{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
        DrawFrameControl(picture.Dc(), &inside, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
    }
    const ScopedBrush shadow(
        CreateSolidBrush(SkinColorRef(SkinData() ? SkinData()->ButtonShadowColor : clBtnShadow)));
    FrameRect(picture.Dc(), &rect, shadow.get());
}

} // namespace veneer
