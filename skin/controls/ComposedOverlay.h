// A skin element laid over a control's own paint, composed once per size, frame and element and kept
// between paints: its pixels other than the key colour sit in a kept picture, and the rectangles of
// exactly those pixels are copied onto the control. Nothing is read back from the control, which costs
// a third of its own paint under Wine (bench/controls).
#pragma once

#include "skin/imaging/ScratchPicture.h"

#include <windows.h>

#include <memory>
#include <vector>

namespace veneer {

class TDataSkinObject;

class ComposedOverlay {
public:
    // The element's frame nine-sliced to `rect` with its key colour see-through, as DrawElementOver lays it
    // over a picture.
    void Draw(HDC dc, const RECT& rect, TDataSkinObject& element, int frameIndex, int frameCount);
    // Forgets the picture: the element it was made from may have changed (a new skin).
    void Clear();

private:
    void Compose(TDataSkinObject& element, int width, int height, int frameIndex, int frameCount);

    std::unique_ptr<ScratchSurface> FPicture;
    std::vector<RECT> FPieces; // the picture's pixels other than the key colour
    const TDataSkinObject* FElement = nullptr;
    int FWidth = 0, FHeight = 0, FFrameIndex = 0, FFrameCount = 0;
};

} // namespace veneer
