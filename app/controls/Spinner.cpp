/*
 * Draws a whole number between two buttons and steps it by mouse or keyboard. Mouse and key
 * handlers only compute a candidate; SetValue clamps it, requests a repaint and fires OnChange.
 * Painting and hit testing take the button rectangles from the same two functions, so what is
 * drawn is what can be clicked.
 */
#include "app/controls/Spinner.h"

#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"

#include <algorithm>

namespace veneer {

// These defaults equal the field initialisers in the header; change both together.
VENEER_PUBLISH(TSpinner) {
    published.Property("Min", &TSpinner::Min, &TSpinner::SetMin).Default(0);
    published.Property("Max", &TSpinner::Max, &TSpinner::SetMax).Default(100);
    published.Property("Increment", &TSpinner::Increment, &TSpinner::SetIncrement).Default(1);
    published.Property("Value", &TSpinner::Value, &TSpinner::SetValue).Default(0);
    published.Property("OnChange", &TSpinner::OnChange);
}

TSpinner::TSpinner(TComponent* owner) : TCustomControl(owner) {
    SetBounds(0, 0, 65, 21);
    SetTabStop(true);
}

void TSpinner::SetValue(int value) {
    value = std::clamp(value, FMin, std::max(FMin, FMax));
    // An unchanged value causes neither a repaint nor an event, so stepping at a limit is silent.
    if (value == FValue) return;
    FValue = value;
    Invalidate();
    // Comes last, so a handler already reads the new value.
    if (OnChange) OnChange(this);
}

void TSpinner::SetMin(int value) {
    FMin = value;
    // Clamps the value to the new limit, which may fire OnChange.
    SetValue(FValue);
}

void TSpinner::SetMax(int value) {
    FMax = value;
    SetValue(FValue);
}

RECT TSpinner::DownButtonRect() const {
    const RECT client = ClientRect();
    // Square, but never wider than half the client area: 61 by 17 gives a button from 0 to 17,
    // while 20 by 17 gives 0 to 10.
    return {0, 0, std::min(client.bottom, client.right / 2), client.bottom};
}

RECT TSpinner::UpButtonRect() const {
    const RECT client = ClientRect();
    // Mirrors the down button: 44 to 61 in a client area of 61 by 17.
    return {std::max(client.right - client.bottom, client.right / 2), 0, client.right, client.bottom};
}

void TSpinner::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TSpinner::Paint() {
    TCanvas& canvas = *Canvas();
    HDC dc = canvas.Handle();
    const RECT client = ClientRect();
    canvas.Brush().SetColor(clWindow);
    canvas.FillRect(client);
    for (const RECT& button : {DownButtonRect(), UpButtonRect()}) {
        RECT face = button;
        DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (Enabled() ? 0 : DFCS_INACTIVE));
    }
    // A small triangle on each button: pointing left on the down button, right on the up button.
    canvas.Brush().SetColor(Enabled() ? clBtnText : clGrayText);
    canvas.Pen().SetColor(Enabled() ? clBtnText : clGrayText);
    // The tip lies on the side opposite to the sign of direction. For a button from 0 to 17 both
    // ways, direction 1 puts the tip at (6, 8) and the base at x 10, from y 4 to 12.
    const auto arrow = [&](const RECT& button, int direction) {
        const int cx = (button.left + button.right) / 2, cy = (button.top + button.bottom) / 2;
        const POINT points[3] = {
            {cx - 2 * direction, cy}, {cx + 2 * direction, cy - 4}, {cx + 2 * direction, cy + 4}};
        Polygon(canvas.Handle(), points, 3);
    };
    arrow(DownButtonRect(), 1);
    arrow(UpButtonRect(), -1);

    // The arrows left the brush in the text colour.
    canvas.Brush().SetColor(clWindow);
    canvas.Font().Assign(*Font());
    const String text = std::to_string(FValue);
    const RECT down = DownButtonRect(), up = UpButtonRect();
    const RECT middle{down.right, 0, up.left, client.bottom};
    const SIZE extent = canvas.TextExtent(text);
    canvas.TextRect(middle, (middle.left + middle.right - extent.cx) / 2, (client.bottom - extent.cy) / 2,
                    text);
    if (Focused()) {
        RECT focus{middle.left + 1, 1, middle.right - 1, client.bottom - 1};
        // DrawFocusRect inverts pixels, so it relies on the background having been filled afresh
        // above.
        DrawFocusRect(dc, &focus);
    }
}

void TSpinner::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomControl::MouseDown(button, shift, x, y);
    if (button != mbLeft) return;
    // A click on the number itself also takes the focus.
    if (CanFocus()) SetFocus();
    const POINT point{x, y};
    const RECT down = DownButtonRect(), up = UpButtonRect();
    // PtInRect leaves out the right edge, so where narrow buttons touch, the shared edge belongs
    // to the up button.
    if (PtInRect(&down, point))
        SetValue(FValue - FIncrement);
    else if (PtInRect(&up, point))
        SetValue(FValue + FIncrement);
}

void TSpinner::WndProc(TMessage& message) {
    switch (message.Msg) {
    // Without this, dialog navigation would use the arrow keys to move the focus.
    case WM_GETDLGCODE: message.Result = DLGC_WANTARROWS; return;
    case WM_KEYDOWN:
        if (message.WParam == VK_UP || message.WParam == VK_RIGHT) {
            SetValue(FValue + FIncrement);
            return;
        }
        if (message.WParam == VK_DOWN || message.WParam == VK_LEFT) {
            SetValue(FValue - FIncrement);
            return;
        }
        break;
    case WM_SETFOCUS:
    // The focus rectangle has to appear or vanish.
    case WM_KILLFOCUS: Invalidate(); break;
    }
    TCustomControl::WndProc(message);
}

} // namespace veneer
