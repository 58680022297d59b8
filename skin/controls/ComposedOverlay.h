// A skin element laid over a control's own paint, composed once per size, frame and element and kept
// between paints: its pixels other than the key colour sit in a kept picture, and a region of exactly
// those pixels clips the one copy onto the control. Nothing is read back from the window, which costs
// as much as the control's own paint under Wine (bench/controls).
#pragma once

#include "skin/imaging/ScratchPicture.h"
#include "ui/graphics/GdiHandles.h"

#include <windows.h>

#include <memory>

namespace veneer {

class TDataSkinObject;

class ComposedOverlay {
public:
    // What DrawElementOver(dc, rect, element, frameIndex, frameCount) draws, pixel for pixel.
    void Draw(HDC dc, const RECT& rect, TDataSkinObject& element, int frameIndex, int frameCount);
    // Forgets the picture: the element it was made from may have changed (a new skin).
    void Clear();

private:
    void Compose(TDataSkinObject& element, int width, int height, int frameIndex, int frameCount);

    std::unique_ptr<ScratchSurface> FPicture;
    ScopedRegion FShape; // the picture's pixels other than the key colour; null: none
    const TDataSkinObject* FElement = nullptr;
    int FWidth = 0, FHeight = 0, FFrameIndex = 0, FFrameCount = 0;
};

} // namespace veneer
