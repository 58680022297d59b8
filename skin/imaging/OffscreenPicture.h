// A picture composed off screen and copied to its place in one blit when the scope ends, so that what
// is drawn in layers never flickers. Leaving the scope by an exception copies nothing: half a picture
// is worse than the old one.
#pragma once

#include <windows.h>

#include <exception>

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
    ~OffscreenPicture() {
        if (std::uncaught_exceptions() == exceptions_) PutPicture(target_, rect_, picture_, transparent_);
    }
    OffscreenPicture(const OffscreenPicture&) = delete;
    OffscreenPicture& operator=(const OffscreenPicture&) = delete;

    HDC Dc() const { return picture_.Dc(); }
    int Width() const { return picture_.Width(); }
    int Height() const { return picture_.Height(); }
    const ScratchPicture& Picture() const { return picture_; }

private:
    HDC target_;
    RECT rect_;
    bool transparent_;
    ScratchPicture picture_;
    int exceptions_; // uncaught exceptions at construction: more at the end means unwinding
};

} // namespace veneer
