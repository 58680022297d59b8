// The skinned frame of a form skin's window: how thick it is (from the border pictures), the pictures it
// is composed in and kept between paints, its painting and hit rule, the window region cut from the same
// pictures, and the resizes that keep the client area when the skin's frame replaces the system's and
// when the system's comes back.
#pragma once

#include "skin/forms/FormSkinTypes.h"
#include "skin/forms/FramePicture.h"
#include "skin/frame/FrameLayout.h"

#include <windows.h>

namespace veneer {

class TWinSkinForm;

class TFormFrame {
public:
    explicit TFormFrame(TWinSkinForm& skin) : FSkin(skin) {}
    TFormFrame(const TFormFrame&) = delete;
    TFormFrame& operator=(const TFormFrame&) = delete;

    // The thickness of each side from the skin data's border pictures (none for a window without a
    // border); the composed pictures are made again.
    void LoadMetrics();
    FrameMetrics Metrics() const {
        return {FBorderLeft, FTitleHeight, FBorderRight, FBorderBottom, FMenuBarHeight};
    }
    void SetMenuBarHeight(int height) { FMenuBarHeight = height; }
    // A screen point in window coordinates (the frame's origin).
    POINT ScreenToFrame(POINT screen) const;
    // The client size and the system's frame as the window has them when the skin is attached.
    void MeasureSystemFrame();

    // The non-client messages of the frame: after the previous procedure, which was given `proposed`
    // (WM_NCCALCSIZE) or answered `systemAnswer` (WM_NCHITTEST).
    LRESULT WMNCCalcSize(bool validRects, const RECT& proposed, NCCALCSIZE_PARAMS& params);
    LRESULT WMNCHitTest(POINT screen, LRESULT systemAnswer);
    THandled WMNCPaint(HRGN update);

    // Paints borders, title bar and menu bar into `dc` (nullptr: the window DC).
    void PaintNonClient(HDC dc);
    // Paints `border` as `rect`'s size with its top-left at `rect`'s on `dc`.
    void PaintFramePart(TFrameBorder border, const RECT& rect, HDC dc);
    void PaintTitleBar(HDC dc);
    // The title as last composed, when it was composed for the window's size as it is now; else nullptr.
    const TFramePart* CurrentTitle() const;
    // The title is composed again on the next paint (caption buttons changed state, icon changed).
    void InvalidateTitle() { FPicture.InvalidateTitle(); }
    // The whole frame is composed again on the next paint, in the pictures it has.
    void InvalidateFrame() { FPicture.Invalidate(); }
    // The composed pictures are freed: the next paint makes them again at the window's size.
    void FreeFramePictures() { FPicture.Clear(); }
    // The skin's pictures changed: the border strips are read again and everything is composed again.
    void ReloadPictures();

    // The window's outline from the key-colour pixels of the frame pictures; cut again at a new size,
    // or at the same size after ForgetRegionSize.
    void UpdateWindowRegion();
    void DropWindowRegion();
    bool HasRegion() const { return FHasRegion; }
    void ForgetRegionSize() { FRegionWidth = FRegionHeight = 0; }
    // Resizes the window so that its client area keeps its size inside the skin's frame: the client size
    // measured at attach, or the current one.
    void ResizeToSkinFrame(bool useCurrentClient);
    // The skin is switched off: the system's frame comes back around an unchanged client area and the
    // region goes. `resize` is false for a window being destroyed or a plain child.
    void GiveSystemFrameBack(bool resize);

private:
    void ComposeFrame(int width, int height);

    TWinSkinForm& FSkin;
    int FBorderLeft = 0;
    int FTitleHeight = 0;
    int FBorderRight = 0;
    int FBorderBottom = 0;
    int FMenuBarHeight = 0;
    TFramePicture FPicture;
    int FWindowWidth = 0; // the size the pictures were last composed for
    int FWindowHeight = 0;
    bool FHasRegion = false;
    int FRegionWidth = 0; // the size the region was last cut for
    int FRegionHeight = 0;
    // The window was resized to take the skin's frame around its client area; detaching takes that back.
    bool FSizedToSkinFrame = false;
    RECT FClientRect{};  // the client area at attach
    RECT FSystemFrame{}; // the system frame's extra width and height at attach (right, bottom)
};

} // namespace veneer
