// A picture composed off screen and copied to its place in one blit when the scope ends, so that what
// is drawn in layers never flickers. Leaving the scope by an exception copies nothing: half a picture
// is worse than the old one.
#pragma once

#include <windows.h>

#include <exception>
#include <optional>

#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/ScratchPicture.h"

namespace veneer {

class OffscreenPicture {
public:
    // A picture the size of `rect`, to land at rect's top-left corner in `target`; `transparent` leaves
    // out the skin's key colour on the way.
    OffscreenPicture(HDC target, const RECT& rect, bool transparent = false)
        : target_(target), rect_(rect), transparent_(transparent),
          picture_(rect.right - rect.left, rect.bottom - rect.top), exceptions_(std::uncaught_exceptions()) {}
    // An opaque picture with room beyond what lands: `surface` (at least rect's size) holds layers composed
    // below or beside the part that lands, or that part turned.
    OffscreenPicture(HDC target, const RECT& rect, SIZE surface)
        : target_(target), rect_(rect), transparent_(false), picture_(surface.cx, surface.cy),
          exceptions_(std::uncaught_exceptions()) {}
    ~OffscreenPicture() {
        if (std::uncaught_exceptions() == exceptions_) Land();
    }
    OffscreenPicture(const OffscreenPicture&) = delete;
    OffscreenPicture& operator=(const OffscreenPicture&) = delete;

    HDC Dc() const { return picture_.Dc(); }
    // The size of what lands.
    int Width() const { return rect_.right - rect_.left; }
    int Height() const { return rect_.bottom - rect_.top; }
    const ScratchPicture& Picture() const { return picture_; }

    // What lands is the part of the picture at `source` (its top-left corner unless said).
    void LandFrom(POINT source) { source_ = source; }
    // The picture starts as what the target shows at rect: a layer drawn over the target's own paint.
    void StartFromTarget() const {
        BitBlt(Dc(), source_.x, source_.y, Width(), Height(), target_, rect_.left, rect_.top, SRCCOPY);
    }
    // `hole` (target coordinates, inside rect) keeps what the target shows: the pieces around it land.
    void LeaveOut(const RECT& hole) { hole_ = hole; }
    // A child window keeps its own look; the target is a DC of `parent`'s whole window.
    void LeaveOutChild(HWND parent, HWND child) {
        parent_ = parent;
        child_ = child;
    }

private:
    void Land() const {
        if (hole_) {
            for (const PixelRect& piece : PiecesAround(ToPixelRect(rect_), ToPixelRect(*hole_)))
                if (piece.HasArea())
                    BitBlt(target_, piece.Left, piece.Top, piece.Width(), piece.Height(), Dc(),
                           source_.x + piece.Left - rect_.left, source_.y + piece.Top - rect_.top, SRCCOPY);
            return;
        }
        const int saved = child_ ? SaveDC(target_) : 0;
        if (child_) ExcludeChild();
        if (transparent_)
            PutPicture(target_, rect_, picture_, true);
        else
            BitBlt(target_, rect_.left, rect_.top, Width(), Height(), Dc(), source_.x, source_.y, SRCCOPY);
        if (saved) RestoreDC(target_, saved);
    }
    void ExcludeChild() const {
        RECT childRect, parentRect;
        if (!GetWindowRect(child_, &childRect) || !GetWindowRect(parent_, &parentRect)) return;
        ExcludeClipRect(target_, childRect.left - parentRect.left, childRect.top - parentRect.top,
                        childRect.right - parentRect.left, childRect.bottom - parentRect.top);
    }

    HDC target_;
    RECT rect_;
    bool transparent_;
    ScratchPicture picture_;
    int exceptions_; // uncaught exceptions at construction: more at the end means unwinding
    POINT source_{0, 0};
    std::optional<RECT> hole_;
    HWND parent_ = nullptr;
    HWND child_ = nullptr;
};

} // namespace veneer
