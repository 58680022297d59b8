/*
 * Paints the two arrow buttons of an up-down control and remembers which one is held down.
 * MouseDone records a press after the control has handled it, while WMMouse ends the press before
 * the control sees the release. DrawSkin lays out both buttons for that state, composes them in
 * one off-screen picture and uses either the skin's strip or plain drawing. FPressedButton and the
 * Pressed mouse bit must change together, with -1 standing for no button.
 */
#include "skin/controls/SkinUpDown.h"

#include "skin/controls/ControlDrawing.h"
#include "skin/controls/ComboBoxLayout.h"
#include "skin/controls/UpDownLayout.h"
#include "skin/data/SkinData.h"
#include "skin/imaging/FrameBlit.h"
#include "skin/imaging/OffscreenPicture.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/GdiHandles.h"

#include <commctrl.h>

namespace veneer {

VENEER_PUBLISH(TSkinUpDown) {}

namespace {

// Gives a strip only when it has a picture and a positive frame count; DrawSkinButton divides by
// that count and relies on this.
TDataSkinBorder* StripOf(const TSkinData* skinData, bool horizontal) {
    if (!skinData) return nullptr;
    TDataSkinBorder* strip = horizontal ? skinData->UpDownHorz() : skinData->UpDownVert();
    return strip && !strip->Image.Empty() && strip->FrameCount > 0 ? strip : nullptr;
}

// The button face stretched whole from its frame, then the arrow glyph at its own size in the middle.
void DrawSkinButton(const ScratchPicture& picture, const UpDownButton& button, TDataSkinBorder& strip,
                    TColor face) {
    // One frame number serves both the face and the glyph picture, so the two must hold their
    // frames in the same order.
    const int frame = UpDownFrame(button.Kind, button.Face);
    DrawGlyphFrameOnFace(picture, ToRECT(button.Rect), strip.Image, frame, strip.FrameCount, face);
    if (strip.Image2.Empty()) return;
    // The glyphs lie side by side: a picture 56 wide with 8 frames gives glyphs 7 wide.
    const int width = strip.Image2.Width() / strip.FrameCount;
    DrawGlyphFrameOver(picture, ToRECT(CentredBox(button.Rect, width, strip.Image2.Height())), strip.Image2,
                       frame, strip.FrameCount);
}

// A framed rectangle, darker while pressed, with a line arrow in the dark shadow colour.
void DrawPlainButton(HDC dc, const UpDownButton& button, const TSkinData* skinData) {
    // Hot shares the darker fill with Pressed; a disabled button looks like a normal one here.
    const bool pressed = button.Face == UpDownFace::Pressed || button.Face == UpDownFace::Hot;
    const TColor fill = skinData ? (pressed ? skinData->ButtonShadowColor : skinData->ButtonFaceColor)
                                 : (pressed ? clBtnShadow : clBtnFace);
    const TColor ink = skinData ? skinData->ButtonDkShadowColor : cl3DDkShadow;
    const ScopedBrush brush(CreateSolidBrush(SkinColorRef(fill)));
    const ScopedPen pen(CreatePen(PS_SOLID, 1, SkinColorRef(ink)));
    const ScopedSelectObject selectedBrush(dc, brush.get());
    const ScopedSelectObject selectedPen(dc, pen.get());
    const PixelRect& r = button.Rect;
    Rectangle(dc, r.Left, r.Top, r.Right, r.Bottom);
    int x = 0, y = 0;
    PlainArrowPoint(r, button.Kind, x, y);
    for (const ArrowSegment& segment : PlainArrowSegments(button.Kind, x, y)) {
        // The pen is moved for each segment, since the lines of an up or down arrow do not join
        // end to end.
        MoveToEx(dc, segment.X1, segment.Y1, nullptr);
        LineTo(dc, segment.X2, segment.Y2);
    }
}

} // namespace

TSkinUpDown::TSkinUpDown(TComponent* owner) : TSkinControl(owner) {}

bool TSkinUpDown::Horizontal() const {
    // A value of 1 settles it; otherwise the window's current style decides at each call.
    return FHorizontal == 1 || (GetWindowLongPtrW(Handle(), GWL_STYLE) & UDS_HORZ) != 0;
}

TSkinControl::THandled TSkinUpDown::WMPaint(HDC dc) {
    return PaintWholeWindow(dc);
}

TSkinControl::THandled TSkinUpDown::WMEraseBkgnd(HDC) {
    return 1;
}

TSkinControl::THandled TSkinUpDown::WMMouse(TMouseAction event, POINT) {
    switch (event) {
    case TMouseAction::LeftUp:
        // Cleared without painting: MouseDone repaints once the control has finished with the
        // release.
        SetMouseBit(MouseState::Pressed, false);
        FPressedButton = -1;
        break;
    // The control lets go of a button when it loses the mouse (a dialog box that opens meanwhile).
    case TMouseAction::CaptureLost: SetPressedButton(-1); break;
    default: break;
    }
    return std::nullopt;
}

void TSkinUpDown::MouseDone(TMouseAction event, POINT client) {
    switch (event) {
    case TMouseAction::LeftDown:
    // Windows can send a double click in place of the second of two quick presses; without this
    // case that press would not show.
    case TMouseAction::LeftDoubleClick: {
        RECT area;
        GetClientRect(Handle(), &area);
        // Uses the same orientation and inset as DrawSkin, so the button that lights up is the one
        // under the mouse.
        SetPressedButton(UpDownButtonAt(ToPixelRect(area), Horizontal(), FInEdit, client.x, client.y));
        break;
    }
    case TMouseAction::LeftUp: PaintControl(nullptr); break;
    default: break;
    }
}

void TSkinUpDown::SetPressedButton(int button) {
    // The capture's loss after a normal release finds -1 already set and causes no further paint.
    if (button == FPressedButton) return;
    FPressedButton = button;
    SetMouseBit(MouseState::Pressed, button >= 0);
    PaintControl(nullptr);
}

void TSkinUpDown::DrawSkin(HDC dc, const RECT& rect) {
    RECT client;
    // The client area starts at 0, 0, so its right and bottom are its width and height.
    if (!GetClientRect(Handle(), &client) || client.right <= 0 || client.bottom <= 0) return;
    const bool enabled = (GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_DISABLED) == 0;
    const bool horizontal = Horizontal();
    const auto buttons = LayOutUpDown(ToPixelRect(client), {horizontal, enabled, FInEdit, FPressedButton});
    TDataSkinBorder* strip = StripOf(SkinData(), horizontal);

    // The whole client area lands at once, over the face, so the one-pixel ring of an up-down in an edit
    // is the face too.
    OffscreenPicture picture(dc,
                             RECT{rect.left, rect.top, rect.left + client.right, rect.top + client.bottom});
    FillFace(picture.Dc(), client);
    for (const UpDownButton& button : buttons) {
        // In a horizontal control one pixel wide the middle is 1 / 2 = 0, so the first button has
        // no width and is left out.
        if (!button.Rect.HasArea()) continue;
        if (strip)
            DrawSkinButton(picture.Picture(), button, *strip, FaceColor());
        else
            DrawPlainButton(picture.Dc(), button, SkinData());
    }
}

} // namespace veneer
