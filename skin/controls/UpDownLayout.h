// The two buttons of an up-down control: where each lies, which way its arrow points, which frame of the
// skin's UpDown strips it shows, and the line segments of the plain arrows drawn when the skin has no
// strips. Pure rules and geometry.
#pragma once

#include "skin/imaging/FrameGeometry.h"

#include <array>
#include <vector>

namespace veneer {

enum class ArrowKind { Up, Down, Left, Right };

// The faces within each half of an UpDown strip, numbered from 1.
enum class UpDownFace : int { Normal = 1, Pressed = 2, Disabled = 3, Hot = 4 };
inline constexpr int UpDownFacesPerButton = 4;

struct UpDownButton {
    PixelRect Rect;
    ArrowKind Kind;
    UpDownFace Face;
};

struct UpDownLook {
    bool Horizontal = false;
    bool Enabled = true;
    bool InEdit = false;    // inside an edit: drawn one pixel in from every side
    int PressedButton = -1; // 0 the first (up or left) button, 1 the second, -1 none
};

// The first (up or left) and second (down or right) button of an up-down whose client area is `client`.
// The first half is the smaller one when the length is odd.
std::array<UpDownButton, 2> LayOutUpDown(const PixelRect& client, const UpDownLook& look);

// Which button (0 first, 1 second) a point of the client area falls on; the same split as LayOutUpDown.
int UpDownButtonAt(const PixelRect& client, bool horizontal, bool inEdit, int x, int y);

// The frame (from 1) of the 8-frame UpDown strips: 1-4 the first button, 5-8 the second.
int UpDownFrame(ArrowKind kind, UpDownFace face);

// The plain arrow: one-pixel pen segments, each from its first point to its second point left out (as
// LineTo draws), around the point (x, y) of the button that the arrow is centred on.
struct ArrowSegment {
    int X1, Y1, X2, Y2;
};
std::vector<ArrowSegment> PlainArrowSegments(ArrowKind kind, int x, int y);
// The point the plain arrow of a button is drawn around: its centre, 2 higher for up and down arrows.
void PlainArrowPoint(const PixelRect& button, ArrowKind kind, int& x, int& y);

} // namespace veneer
