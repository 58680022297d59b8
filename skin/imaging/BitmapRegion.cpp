/*
 * Turns the opaque pixels of a picture into a GDI region. Each row is scanned for runs, each run
 * becomes a rectangle one pixel high in the builder's block, and full blocks are merged into the
 * result. Finish comes last, since it merges the remainder and moves the region out.
 */
#include "skin/imaging/BitmapRegion.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "skin/imaging/BitmapEffects.h"
#include "skin/imaging/RegionRuns.h"

namespace veneer {

namespace {

// Collects run rectangles in one RGNDATA block and turns them into a region every 2000 rectangles:
// some Windows versions refuse ExtCreateRegion for much larger blocks. The block grows by 500
// rectangles at a time and keeps its size across pieces.
class RunRegionBuilder {
public:
    // Growing at once leaves room for the header even if Finish merges without a single Add.
    RunRegionBuilder() { Grow(); }

    void Add(const RECT& run) {
        if (count_ == capacity_) Grow();
        // The address is worked out afresh on each call because Grow may have moved the block.
        std::memcpy(Data() + sizeof(RGNDATAHEADER) + count_ * sizeof(RECT), &run, sizeof(RECT));
        bound_.left = std::min(bound_.left, run.left);
        bound_.top = std::min(bound_.top, run.top);
        bound_.right = std::max(bound_.right, run.right);
        bound_.bottom = std::max(bound_.bottom, run.bottom);
        // For 4500 runs, merges happen at 2000 and 4000, and Finish adds the last 500.
        if (++count_ == kMergeEvery) Merge();
    }

    // The union of every rectangle added; an empty region when there was none.
    ScopedRegion Finish() {
        // The second test creates the empty region when nothing was added. After exactly 2000 runs
        // neither test holds, so no needless empty piece is merged.
        if (count_ > 0 || !result_) Merge();
        return std::move(result_);
    }

private:
    static constexpr std::size_t kGrowBy = 500;
    static constexpr std::size_t kMergeEvery = 2000;

    unsigned char* Data() { return block_.data(); }

    void Grow() {
        capacity_ += kGrowBy;
        block_.resize(sizeof(RGNDATAHEADER) + capacity_ * sizeof(RECT));
    }

    void Merge() {
        RGNDATAHEADER header{};
        header.dwSize = sizeof(RGNDATAHEADER);
        header.iType = RDH_RECTANGLES;
        header.nCount = static_cast<DWORD>(count_);
        // With no rectangles bound_ still holds its inverted start values, which are no valid
        // bounds.
        header.rcBound = count_ > 0 ? bound_ : RECT{0, 0, 0, 0};
        std::memcpy(Data(), &header, sizeof header);
        // The whole block is passed, spare room included; nCount says how many rectangles count.
        ScopedRegion piece(ExtCreateRegion(nullptr, static_cast<DWORD>(block_.size()),
                                           reinterpret_cast<const RGNDATA*>(Data())));
        if (!piece) throw std::runtime_error("ExtCreateRegion refused a window region");
        if (!result_)
            result_ = std::move(piece);
        else if (CombineRgn(result_.get(), result_.get(), piece.get(), RGN_OR) == ERROR)
            throw std::runtime_error("CombineRgn failed on a window region");
        count_ = 0;
        bound_ = kNoBound;
    }

    // Inverted extremes let the first run's edges win every min and max.
    static constexpr RECT kNoBound{LONG_MAX, LONG_MAX, LONG_MIN, LONG_MIN};
    std::vector<unsigned char> block_;
    std::size_t capacity_ = 0;
    std::size_t count_ = 0;
    RECT bound_ = kNoBound;
    ScopedRegion result_;
};

} // namespace

ScopedRegion CreateRegionFromPixels(const PixelRows& pixels, int xOffset, int yOffset, TColor keyColor,
                                    int redTolerance, int greenTolerance, int blueTolerance) {
    const KeyColorRange range(keyColor, redTolerance, greenTolerance, blueTolerance);
    RunRegionBuilder builder;
    for (int y = 0; y < pixels.Height; ++y)
        ForEachOpaqueRun(pixels.Row(y), pixels.Width, pixels.BytesPerPixel, range, [&](int x0, int x1) {
            // Right and bottom are exclusive: a run from 3 to 7 on row 2 with offsets 10 and 20
            // becomes {13, 22, 17, 23}.
            builder.Add({x0 + xOffset, y + yOffset, x1 + xOffset, y + yOffset + 1});
        });
    return builder.Finish();
}

ScopedRegion CreateRegionFromBitmap(TBitmap& bitmap, int xOffset, int yOffset, TColor keyColor,
                                    int redTolerance, int greenTolerance, int blueTolerance) {
    const TPixelFormat format = bitmap.PixelFormat();
    // These are the formats RowsOf leaves alone. It would convert any other in place, so those go
    // through a copy.
    if (format == pf24bit || format == pf32bit || format == pfDevice)
        return CreateRegionFromPixels(RowsOf(bitmap), xOffset, yOffset, keyColor, redTolerance,
                                      greenTolerance, blueTolerance);
    TBitmap copy;
    copy.Assign(bitmap);
    copy.SetPixelFormat(pf32bit);
    return CreateRegionFromPixels(RowsOf(copy), xOffset, yOffset, keyColor, redTolerance, greenTolerance,
                                  blueTolerance);
}

} // namespace veneer
