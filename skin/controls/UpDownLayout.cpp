/*
 * Splits an up-down's client area into two buttons and gives their frames and arrow lines, by
 * arithmetic alone. LayOutUpDown and UpDownButtonAt each work out the inset and the midpoint for
 * themselves, so a change to the split in one must be made in the other, or a press would light
 * the wrong button.
 */
#include "skin/controls/UpDownLayout.h"

namespace veneer {

namespace {

PixelRect Inside(const PixelRect& client, bool inEdit) {
    if (!inEdit) return client;
    return {client.Left + 1, client.Top + 1, client.Right - 1, client.Bottom - 1};
}

} // namespace

std::array<UpDownButton, 2> LayOutUpDown(const PixelRect& client, const UpDownLook& look) {
    const PixelRect c = Inside(client, look.InEdit);
    const auto face = [&](int button) {
        // Disabled comes before pressed, so a button held while the control is disabled does not
        // look pressed.
        if (!look.Enabled) return UpDownFace::Disabled;
        return look.PressedButton == button ? UpDownFace::Pressed : UpDownFace::Normal;
    };
    if (look.Horizontal) {
        // A width of 17 gives a middle of 8: the first button is 8 wide, the second 9.
        const int middle = c.Left + c.Width() / 2;
        return {{{{c.Left, c.Top, middle, c.Bottom}, ArrowKind::Left, face(0)},
                 {{middle, c.Top, c.Right, c.Bottom}, ArrowKind::Right, face(1)}}};
    }
    const int middle = c.Top + c.Height() / 2;
    return {{{{c.Left, c.Top, c.Right, middle}, ArrowKind::Up, face(0)},
             {{c.Left, middle, c.Right, c.Bottom}, ArrowKind::Down, face(1)}}};
}

int UpDownButtonAt(const PixelRect& client, bool horizontal, bool inEdit, int x, int y) {
    const PixelRect c = Inside(client, inEdit);
    // The point is not checked against the area: one on the ring or outside still gives 0 or 1.
    if (horizontal) return x < c.Left + c.Width() / 2 ? 0 : 1;
    return y < c.Top + c.Height() / 2 ? 0 : 1;
}

int UpDownFrame(ArrowKind kind, UpDownFace face) {
    const int second = kind == ArrowKind::Down || kind == ArrowKind::Right ? 1 : 0;
    // A pressed down button gives 4 * 1 + 2 = 6.
    return UpDownFacesPerButton * second + static_cast<int>(face);
}

void PlainArrowPoint(const PixelRect& button, ArrowKind kind, int& x, int& y) {
    x = button.Left + button.Width() / 2;
    y = button.Top + button.Height() / 2;
    // Up and down arrows fill the rows y to y + 3, so starting 2 higher centres them: in a button
    // 10 high, y is 5 - 2 = 3 and the rows are 3 to 6.
    if (kind == ArrowKind::Up || kind == ArrowKind::Down) y -= 2;
}

std::vector<ArrowSegment> PlainArrowSegments(ArrowKind kind, int x, int y) {
    switch (kind) {
    case ArrowKind::Up:
        // The tip is a single pixel; the lines fanning out below it fill the body.
        return {{x, y, x, y - 1},         {x + 1, y + 1, x + 4, y + 4}, {x, y + 1, x + 3, y + 4},
                {x, y + 2, x + 2, y + 4}, {x - 1, y + 1, x - 4, y + 4}, {x, y + 2, x - 3, y + 4},
                {x, y + 1, x - 2, y + 4}};
    case ArrowKind::Down:
        return {{x, y + 3, x, y + 4}, {x + 1, y + 2, x + 4, y - 1}, {x, y + 2, x + 3, y - 1},
                {x, y + 1, x + 2, y}, {x - 1, y + 2, x - 4, y - 1}, {x, y + 2, x - 3, y - 1},
                {x, y + 1, x - 2, y}};
    // A polyline: each corner is the end of one segment and the start of the next.
    case ArrowKind::Left:
        return {{x, y, x + 1, y + 2},
                {x + 1, y + 2, x + 1, y - 2},
                {x + 1, y - 2, x - 1, y},
                {x - 1, y, x + 1, y + 2}};
    case ArrowKind::Right:
        return {{x, y, x - 1, y + 2},
                {x - 1, y + 2, x - 1, y - 2},
                {x - 1, y - 2, x + 1, y},
                {x + 1, y, x - 1, y + 2}};
    }
    // Reached only by a value outside the four kinds; nothing is drawn then.
    return {};
}

} // namespace veneer
