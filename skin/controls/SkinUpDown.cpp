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
#include <windowsx.h>

namespace veneer {

VENEER_PUBLISH(TSkinUpDown) {}

namespace {

TDataSkinBorder* StripOf(const TSkinData* skinData, bool horizontal) {
    if (!skinData) return nullptr;
    TDataSkinBorder* strip = horizontal ? skinData->UpDownHorz() : skinData->UpDownVert();
    return strip && !strip->Image.Empty() && strip->FrameCount > 0 ? strip : nullptr;
}

// The button face stretched whole from its frame, then the arrow glyph at its own size in the middle.
void DrawSkinButton(const ScratchPicture& picture, const UpDownButton& button, TDataSkinBorder& strip,
                    TColor face) {
    const int frame = UpDownFrame(button.Kind, button.Face);
    DrawGlyphFrameOnFace(picture, ToRECT(button.Rect), strip.Image, frame, strip.FrameCount, face);
    if (strip.Image2.Empty()) return;
    const int width = strip.Image2.Width() / strip.FrameCount;
    DrawGlyphFrameOver(picture, ToRECT(CentredBox(button.Rect, width, strip.Image2.Height())), strip.Image2,
                       frame, strip.FrameCount);
}

// A framed rectangle, darker while pressed, with a line arrow in the dark shadow colour.
void DrawPlainButton(HDC dc, const UpDownButton& button, const TSkinData* skinData) {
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
        MoveToEx(dc, segment.X1, segment.Y1, nullptr);
        LineTo(dc, segment.X2, segment.Y2);
    }
}

} // namespace

TSkinUpDown::TSkinUpDown(TComponent* owner) : TSkinControl(owner) {}

bool TSkinUpDown::Horizontal() const {
    return FHorizontal == 1 || (GetWindowLongPtrW(FHandle, GWL_STYLE) & UDS_HORZ) != 0;
}

bool TSkinUpDown::BeforeDefault(TMessage& message) {
    switch (message.Msg) {
    case WM_PAINT: HandlePaintMessage(message); return false;
    case WM_ERASEBKGND: message.Result = 1; return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const std::weak_ptr<const bool> alive = AliveToken();
        CallPrevious(message); // the control captures the mouse and steps its value
        if (alive.expired()) return false;
        RECT client;
        GetClientRect(FHandle, &client);
        SetPressedButton(UpDownButtonAt(ToPixelRect(client), Horizontal(), FInEdit,
                                        GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)));
        return false;
    }
    case WM_LBUTTONUP: {
        const std::weak_ptr<const bool> alive = AliveToken();
        FMouseState &= ~MouseState::Pressed;
        FPressedButton = -1;
        CallPrevious(message);
        if (!alive.expired()) PaintControl(nullptr);
        return false;
    }
    case WM_CAPTURECHANGED:
        // The control lets go of a button when it loses the mouse (a dialog box that opens meanwhile).
        SetPressedButton(-1);
        return true;
    default: return TSkinControl::BeforeDefault(message);
    }
}

void TSkinUpDown::SetPressedButton(int button) {
    if (button == FPressedButton) return;
    FPressedButton = button;
    FMouseState = button >= 0 ? FMouseState | MouseState::Pressed : FMouseState & ~MouseState::Pressed;
    PaintControl(nullptr);
}

void TSkinUpDown::DrawSkin(HDC dc, const RECT& rect) {
    RECT client;
    if (!GetClientRect(FHandle, &client) || client.right <= 0 || client.bottom <= 0) return;
    FEnabled = (GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_DISABLED) == 0;
    const bool horizontal = Horizontal();
    const auto buttons = LayOutUpDown(ToPixelRect(client), {horizontal, FEnabled, FInEdit, FPressedButton});
    TDataSkinBorder* strip = StripOf(FSkinData, horizontal);

    // The whole client area lands at once, over the face, so the one-pixel ring of an up-down in an edit
    // is the face too.
    OffscreenPicture picture(dc,
                             RECT{rect.left, rect.top, rect.left + client.right, rect.top + client.bottom});
    FillFace(picture.Dc(), client);
    for (const UpDownButton& button : buttons) {
        if (!button.Rect.HasArea()) continue;
        if (strip)
            DrawSkinButton(picture.Picture(), button, *strip, FaceColor());
        else
            DrawPlainButton(picture.Dc(), button, FSkinData);
    }
}

} // namespace veneer
