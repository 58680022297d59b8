/*
 * Draws and runs a button that has no window of its own. FDown is the lasting state of a grouped
 * button, while FState is the look that Paint uses. MouseDown and MouseUp change only FState;
 * Click toggles FDown through SetDown, which then has UpdateExclusive raise the other down button
 * of the group among the parent's controls.
 */
#include "ui/controls/SpeedButton.h"

#include "ui/controls/WinControl.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/GdiHandles.h"

namespace veneer {

VENEER_PUBLISH(TSpeedButton) {
    published.Property("AllowAllUp", &TSpeedButton::AllowAllUp, &TSpeedButton::SetAllowAllUp).Default(false);
    published.Property("GroupIndex", &TSpeedButton::GroupIndex, &TSpeedButton::SetGroupIndex).Default(0);
    // SetDown turns true into false while GroupIndex is 0, so the group has to be set before Down.
    published.Property("Down", &TSpeedButton::Down, &TSpeedButton::SetDown).Default(false);
    published.Property("Flat", &TSpeedButton::Flat, &TSpeedButton::SetFlat).Default(false);
    published.Property("Glyph", &TSpeedButton::Glyph, &TSpeedButton::SetGlyph);
    published.Property("Layout", &TSpeedButton::Layout, &TSpeedButton::SetLayout).Default(blGlyphLeft);
    published.Property("Margin", &TSpeedButton::Margin, &TSpeedButton::SetMargin).Default(-1);
    published.Property("NumGlyphs", &TSpeedButton::NumGlyphs, &TSpeedButton::SetNumGlyphs).Default(1);
    published.Property("Spacing", &TSpeedButton::Spacing, &TSpeedButton::SetSpacing).Default(4);
    published.Property("Transparent", &TSpeedButton::Transparent, &TSpeedButton::SetTransparent)
        .Default(true);
}

TSpeedButton::TSpeedButton(TComponent* owner) : TGraphicControl(owner) {
    StoreBounds(0, 0, 23, 22);
    SetParentColor(true);
    // Glyph() hands out the button's own bitmap, so callers can edit it in place; this handler
    // repaints when they do.
    FGlyph.Glyph()->OnChange = TNotifyEvent([this](TObject*) { Invalidate(); });
}

TSpeedButton::~TSpeedButton() = default;

void TSpeedButton::SetGlyph(TBitmap* value) {
    // The image is assigned into the button's own bitmap, which is never replaced, so the OnChange
    // handler set in the constructor stays attached. Null empties it.
    if (value)
        FGlyph.Glyph()->Assign(*value);
    else
        FGlyph.Glyph()->Clear();
    Invalidate();
}

void TSpeedButton::SetNumGlyphs(int value) {
    FGlyph.SetNumGlyphs(value);
    Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout value) {
    FLayout = value;
    Invalidate();
}

void TSpeedButton::SetMargin(int value) {
    FMargin = value < -1 ? -1 : value;
    Invalidate();
}

void TSpeedButton::SetSpacing(int value) {
    FSpacing = value < -1 ? -1 : value;
    Invalidate();
}

void TSpeedButton::SetFlat(bool value) {
    FFlat = value;
    Invalidate();
}

void TSpeedButton::SetTransparent(bool value) {
    FTransparent = value;
    Invalidate();
}

void TSpeedButton::SetAllowAllUp(bool value) {
    FAllowAllUp = value;
}

void TSpeedButton::SetGroupIndex(int value) {
    FGroupIndex = value;
    // A button outside a group cannot stay down. The fields are written directly because
    // SetDown(false) would return early without AllowAllUp.
    if (FGroupIndex == 0 && FDown) {
        FDown = false;
        FState = TButtonState::Up;
        Invalidate();
    }
    // A down button that moves into another group wins there: the one already down in that group
    // is raised.
    UpdateExclusive();
}

void TSpeedButton::SetDown(bool value) {
    if (FGroupIndex == 0) value = false;
    if (value == FDown) return;
    // The one down button of a group is raised only by another going down, unless AllowAllUp.
    if (FDown && !FAllowAllUp && !IsLoading()) return;
    FDown = value;
    FState = value ? TButtonState::Exclusive : TButtonState::Up;
    Invalidate();
    // FDown must be set by now, since UpdateExclusive returns at once for a button that is not
    // down.
    if (value) UpdateExclusive();
}

void TSpeedButton::UpdateExclusive() {
    if (FGroupIndex == 0 || !FDown || !Parent()) return;
    for (int index = 0; index < Parent()->ControlCount(); ++index) {
        auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(index));
        if (!other || other == this || other->FGroupIndex != FGroupIndex || !other->FDown) continue;
        // Written directly, not through SetDown, which would refuse to raise a down button without
        // AllowAllUp. If A is down and B of the same group goes down, A is raised here.
        other->FDown = false;
        other->FState = TButtonState::Up;
        other->Invalidate();
    }
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && Enabled()) {
        // A button that is already down keeps its Exclusive look during the press.
        if (!FDown) {
            FState = TButtonState::Down;
            Invalidate();
        }
        FDragging = true;
    }
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // FDragging limits this to a press that began on the button while it was enabled.
    if (button == mbLeft && FDragging) {
        FDragging = false;
        // Released outside: the button pops back up without a click.
        if (!FDown) FState = TButtonState::Up;
        Invalidate();
    }
    TGraphicControl::MouseUp(button, shift, x, y);
}

void TSpeedButton::Click() {
    // Toggled before the base Click, so code run from there sees the new Down. For the down button
    // of a group without AllowAllUp, SetDown(false) returns early and it stays down.
    if (FGroupIndex != 0) SetDown(!FDown);
    TGraphicControl::Click();
}

void TSpeedButton::WndProc(TMessage& message) {
    switch (message.Msg) {
    case CM_MOUSEENTER:
        FMouseInControl = true;
        // Only the flat look depends on the mouse, so other buttons need no repaint.
        if (FFlat && Enabled()) Invalidate();
        break;
    case CM_MOUSELEAVE:
        FMouseInControl = false;
        if (FFlat && Enabled()) Invalidate();
        break;
    case CM_ENABLEDCHANGED:
        // The look is worked out again from FDown, so a button that was down when disabled returns
        // as Exclusive, not Up.
        FState = Enabled() ? (FDown ? TButtonState::Exclusive : TButtonState::Up) : TButtonState::Disabled;
        break;
    default: break;
    }
    TGraphicControl::WndProc(message);
}

void TSpeedButton::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Font().Assign(*Font());
    HDC dc = canvas.Handle();
    RECT r = ClientRect();
    const bool pushed = FState == TButtonState::Down || FState == TButtonState::Exclusive;

    if (!FFlat) {
        DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));
        InflateRect(&r, -1, -1);
    } else {
        if (!FTransparent) {
            canvas.Brush().SetColor(Color());
            canvas.FillRect(r);
        }
        // A flat button gets a sunken edge while pushed, a raised one under the mouse when
        // enabled, and otherwise none.
        if (pushed || (FMouseInControl && Enabled()))
            DrawEdge(dc, &r, pushed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        InflateRect(&r, -1, -1);
    }
    ScopedTextColor textColor(dc, ColorToRGB(Font()->Color()));
    // Enabled() is asked again because SetDown can set FState to Up or Exclusive on a disabled
    // button.
    const TButtonState state = Enabled() ? FState : TButtonState::Disabled;
    // The content moves one pixel right and down while pushed, to follow the sunken frame.
    FGlyph.Draw(dc, r, pushed ? POINT{1, 1} : POINT{0, 0}, Caption(), FLayout, FMargin, FSpacing, state);
}

} // namespace veneer
