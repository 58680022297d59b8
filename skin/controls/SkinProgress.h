// Progress bars: the skin's track with a stretched bar over it, or with a row of chunk pictures (the
// Progress element's Style 1), in both orientations. A change of position repaints only the part of the
// bar that changed. The skin fills the client area; the bar's own edge stays around it. Without the
// Progress picture the bar paints itself.
#pragma once

#include "skin/controls/SkinControl.h"
#include "ui/graphics/GdiHandles.h"

#include <optional>

namespace veneer {

class ScratchPicture;
class TDataSkinBorder;
struct PixelRect;
struct ProgressRange;

class TSkinProgress : public TSkinControl {
    VENEER_CLASS(TSkinProgress, TSkinControl)
public:
    explicit TSkinProgress(TComponent* owner);

protected:
    THandled WMPaint(HDC dc) override;
    THandled WMEraseBkgnd(HDC dc) override;
    // PBM_SETPOS, PBM_DELTAPOS, PBM_STEPIT: the bar's own procedure moves the position and repaints (Wine
    // repaints the whole bar); the skin narrows that paint to what was already waiting and what changed.
    THandled OtherMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OtherMessageDone(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void DrawSkin(HDC dc, const RECT& rect) override;

private:
    // The element when it has what a paint needs (the chunk picture too in chunk mode), else nullptr.
    TDataSkinBorder* Element() const;
    ProgressRange Range() const;
    bool Vertical() const;
    void NarrowRepaint();
    // Invalidates what differs between the bar at `before` and the bar as it is now.
    void InvalidateChange(int before);
    // The picture lying down (length x thickness) into `picture` with its top-left corner at `origin`; the
    // picture's rows from `spareTop` down are the layers' workspace (as many as above it).
    void ComposeLying(const ScratchPicture& picture, POINT origin, int spareTop, int length, int thickness,
                      TDataSkinBorder& element, const ProgressRange& range);

    // A change of position whose paint has not come yet.
    struct PendingChange {
        int Before = 0;       // the position before it
        ScopedRegion Waiting; // what was waiting to be painted before it
    };
    std::optional<PendingChange> FChange;
};

} // namespace veneer
