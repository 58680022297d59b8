/*
 * Computes the mark's box and the strip to fill from the control's rectangle alone, mirroring the
 * horizontal placement when the mark is on the right.
 */
#include "skin/controls/CheckMarkLayout.h"

namespace veneer {

namespace {
constexpr int SystemMarkBox = 14; // the square the system draws its mark in
} // namespace

CheckMarkPlacement PlaceCheckMark(MarkKind kind, const PixelRect& control, int frameWidth, int frameHeight,
                                  int systemMarkWidth, bool markOnRight) {
    CheckMarkPlacement placement;
    placement.Mark.Top = control.Top + (control.Height() - frameHeight) / 2;
    placement.Mark.Bottom = placement.Mark.Top + frameHeight;
    placement.Fill = control;

    const bool wide = frameWidth > SystemMarkBox;
    // A frame 10 wide gets 2 pixels each side. For a frame 20 wide this is -3, which would push it
    // past the control's edge, so wide frames ignore it.
    const int centring = (SystemMarkBox - frameWidth) / 2;
    if (markOnRight) {
        placement.Mark.Right = wide ? control.Right - 1 : control.Right - centring;
        placement.Mark.Left = placement.Mark.Right - frameWidth;
        // Fill still spans the whole control here, so its right edge is the control's.
        placement.Fill.Left = placement.Fill.Right - systemMarkWidth - 3;
    } else {
        const int inset = kind == MarkKind::Check ? 2 : 0;
        placement.Mark.Left = control.Left + (wide ? 0 : centring) + inset;
        placement.Mark.Right = placement.Mark.Left + frameWidth;
        placement.Fill.Right = placement.Fill.Left + systemMarkWidth + 3;
    }
    return placement;
}

} // namespace veneer
