// The composed pictures of a skinned frame kept between paints: the two side borders, the bottom border
// and the title bar (with caption text and buttons). A paint at an unchanged size, look and caption
// only copies them to the screen; the window region is cut from the same pictures.
#pragma once

#include "skin/imaging/PixelEffects.h"
#include "skin/imaging/FrameStrip.h"
#include "skin/imaging/ScratchPicture.h"
#include "ui/core/Text.h"

#include <cstdint>
#include <memory>

namespace veneer {

// One part's picture: a colour surface at least as large as the part, grown in steps so that resizing a
// window does not make a new bitmap on every paint (a new DIB section costs milliseconds under Wine).
class TFramePart {
public:
    // Makes room for width x height; the content is undefined afterwards when the surface was replaced.
    void Reserve(int width, int height);
    void Release() { FSurface.reset(); }
    bool Empty() const { return !FSurface; }
    HDC Dc() const { return FSurface->Dc(); }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // The used part's pixels, for cutting a region.
    PixelRows Pixels() const;
    // Whether `rect` has area and lies inside the used part.
    bool Covers(const RECT& rect) const {
        return FSurface && rect.left >= 0 && rect.top >= 0 && rect.left < rect.right &&
               rect.top < rect.bottom && rect.right <= FWidth && rect.bottom <= FHeight;
    }

private:
    std::unique_ptr<ScratchSurface> FSurface;
    int FWidth = 0;
    int FHeight = 0;
};

// The four borders of a frame: which skin element paints a band, and which cached strip it is drawn from.
enum class TFrameBorder : std::uint8_t { Left, Right, Top, Bottom, Count };

class TFramePicture {
public:
    // CaptionBar holds the caption's background bar before its key-coloured pixels are left out.
    enum Part { Left, Right, Bottom, Title, CaptionBar, PartCount };

    TFramePart& operator[](Part part) { return FParts[part]; }
    const TFramePart& operator[](Part part) const { return FParts[part]; }

    // Whether the borders must be painted again for a width x height window in that look.
    bool BordersStale(int width, int height, bool active) const {
        return !FBordersValid || width != FWidth || height != FHeight || active != FActive;
    }
    void BordersPainted(int width, int height, bool active) {
        FBordersValid = true;
        FWidth = width;
        FHeight = height;
        FActive = active;
        FTitleValid = false; // the title's corners come from the side borders
    }
    // `look` stands for what else the title shows (the window state decides which buttons are visible).
    bool TitleStale(const String& caption, int look) const {
        return !FTitleValid || caption != FCaption || look != FTitleLook;
    }
    void TitlePainted(const String& caption, int look) {
        FTitleValid = true;
        FCaption = caption;
        FTitleLook = look;
    }
    bool TitleComposed() const { return FTitleValid && !FParts[Title].Empty(); }

    // The strip of `border` as a 32-bit copy: painting from a strip of the pictures' own format takes the
    // fast copying path (a 24-bit strip is converted on every stretch). Copied from `image` on first use
    // after ForgetStrips.
    FrameStrip StripOf(TFrameBorder border, TBitmap& image);

    // The skin, the metrics or the style changed: everything is painted again.
    void Invalidate() { FBordersValid = FTitleValid = false; }
    // A new skin: the strips are copied again too.
    void ForgetStrips() {
        for (auto& strip : FStrips)
            strip.reset();
    }
    void InvalidateTitle() { FTitleValid = false; }
    // Frees the pictures (detach, region dropped).
    void Clear();

private:
    TFramePart FParts[PartCount];
    std::unique_ptr<ScratchSurface> FStrips[static_cast<int>(TFrameBorder::Count)];
    bool FBordersValid = false;
    bool FTitleValid = false;
    int FWidth = 0;
    int FHeight = 0;
    bool FActive = false;
    String FCaption;
    int FTitleLook = 0;
};

} // namespace veneer
