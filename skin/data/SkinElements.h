// The element records of a skin: a frame strip with its margins, flags and text colours
// (TDataSkinObject), and the records with a little more — the borders and two-picture elements, the
// caption, the push buttons with their marks, the group-box label and the caption buttons.
#pragma once

#include "skin/imaging/FrameGeometry.h"
#include "ui/graphics/Bitmap.h"

namespace veneer {

class TDataSkinObject {
public:
    explicit TDataSkinObject(String name);
    virtual ~TDataSkinObject();
    TDataSkinObject(const TDataSkinObject&) = delete;
    TDataSkinObject& operator=(const TDataSkinObject&) = delete;

    // The four margins, in the order of a rectangle's fields, for the drawing primitives.
    PixelRect Margins() const { return {LeftWidth, TopHeight, RightWidth, BottomHeight}; }

    int LeftWidth = 0;
    int TopHeight = 0;
    int RightWidth = 0;
    int BottomHeight = 0;
    TBitmap Image; // the frame strip; empty when the skin names no usable bitmap
    int Trans = 0; // non-zero: the key colour is transparent
    int Tile = 0;  // 1: tile the centre, 0: stretch it
    String Name;   // the section it was read from
    int FrameCount = 0;
    int Style = 0;
    int NormalColour = 0;
    int MouseOverColour = 0;
    int PressedColour = 0;
    TColor NormalColour2 = 0;
    TColor MouseOverColour2 = 0;
    TColor PressedColour2 = 0;
};

// The window borders, and the elements with a second picture: the tab page border, the progress
// chunk, the mirrored combo button, the up-down arrows.
class TDataSkinBorder : public TDataSkinObject {
public:
    using TDataSkinObject::TDataSkinObject;
    TBitmap Image2;
};

class TDataSkinTitle : public TDataSkinObject {
public:
    using TDataSkinObject::TDataSkinObject;
    int TextAlignment = 0;
    int TextBackground = 0;
    int FontHeight = 0;
    int TextBackLeft = 0;
    int TextBackRight = 0;
    TColor ActiveTextColor = 0;
    TColor InactiveTextColor = 0;
};

// Push buttons, with the check-box and radio-button marks.
class TDataSkinButton : public TDataSkinObject {
public:
    using TDataSkinObject::TDataSkinObject;
    TBitmap CheckImage;
    TBitmap RadioImage;
    int RadioFrameCount = 0;
    int CheckFrameCount = 0;
    bool HasNormalColour2 = false;
    bool HasMouseOverColour2 = false;
    bool HasPressedColour2 = false;
};

// The plate behind a group-box caption.
class TDataSkinBoxLabel : public TDataSkinObject {
public:
    using TDataSkinObject::TDataSkinObject;
    int BackgroundLeftShift = 0;
    int BackgroundRightShift = 0;
    int BackgroundAlignment = 0;
};

// One caption button of the title bar (or of the menu bar, for the three MDI buttons).
class TDataSkinSysButton : public TDataSkinObject {
public:
    using TDataSkinObject::TDataSkinObject;
    int Action = 0; // 0 close, 1 maximize, 2 minimize, 3 system menu ...; negative: never reacts
    int Align = 0;
    int XCoord = 0;
    int YCoord = 0;
    int CombineOp = 0;
    int Visibility = 0;
    int Visibility1 = 0;
};

} // namespace veneer
