/*
 * Paints a panel from the outside in and keeps the room its frame takes away from child controls.
 * Paint passes one rectangle through the outer bevel, the border and the inner bevel; each step
 * shrinks it, and the face and caption go into what is left. AdjustClientRect computes the same
 * inset by sums, so the two must change together. Setters that alter the inset go through Changed,
 * while the border style needs a new window.
 */
#include "ui/controls/Panels.h"

#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/GdiHandles.h"

namespace veneer {

// The defaults equal the field initializers in Panels.h; keep both in step.
VENEER_PUBLISH(TCustomPanel) {
    published.Property("Alignment", &TCustomPanel::Alignment, &TCustomPanel::SetAlignment).Default(taCenter);
    published.Property("BevelInner", &TCustomPanel::BevelInner, &TCustomPanel::SetBevelInner).Default(bvNone);
    published.Property("BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter)
        .Default(bvRaised);
    published.Property("BevelWidth", &TCustomPanel::BevelWidth, &TCustomPanel::SetBevelWidth).Default(1);
    published.Property("BorderWidth", &TCustomPanel::BorderWidth, &TCustomPanel::SetBorderWidth).Default(0);
    published.Property("BorderStyle", &TCustomPanel::BorderStyle, &TCustomPanel::SetBorderStyle)
        .Default(bsNone);
}

VENEER_PUBLISH(TPanel) {}

// Draws one-pixel rings, moving inward each time. The light edges stop one pixel short, so the top
// right and bottom left corners take the bottomRight colour. With rect 0,0,10,10 and width 2, the
// first top line covers x 0 to 8, and rect ends as 2,2,8,8. A width of 0 leaves rect as it was.
void Frame3D(HDC dc, RECT& rect, TColor topLeft, TColor bottomRight, int width) {
    for (int i = 0; i < width; ++i) {
        const RECT top{rect.left, rect.top, rect.right - 1, rect.top + 1};
        const RECT left{rect.left, rect.top, rect.left + 1, rect.bottom - 1};
        const RECT bottom{rect.left, rect.bottom - 1, rect.right, rect.bottom};
        const RECT right{rect.right - 1, rect.top, rect.right, rect.bottom};
        ScopedBrush light(CreateSolidBrush(ColorToRGB(topLeft)));
        ScopedBrush dark(CreateSolidBrush(ColorToRGB(bottomRight)));
        FillRect(dc, &top, light.get());
        FillRect(dc, &left, light.get());
        FillRect(dc, &bottom, dark.get());
        FillRect(dc, &right, dark.get());
        InflateRect(&rect, -1, -1);
    }
}

namespace {

void DrawBevel(HDC dc, RECT& rect, TBevelCut cut, int width) {
    if (cut == bvNone) return;
    // A space bevel takes up its width without drawing, which is why BevelSize counts it like a
    // visible one.
    if (cut == bvSpace) {
        InflateRect(&rect, -width, -width);
        return;
    }
    const bool raised = cut == bvRaised;
    Frame3D(dc, rect, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight, width);
}

int BevelSize(TBevelCut cut, int width) {
    return cut == bvNone ? 0 : width;
}

} // namespace

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
    StoreBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TCustomPanel::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    if (FBorderStyle == bsSingle) params.Style |= WS_BORDER;
    params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

// A new inset moves the area that aligned children share, so they are laid out again before the
// repaint.
void TCustomPanel::Changed() {
    Realign();
    Invalidate();
}

void TCustomPanel::SetBevelOuter(TBevelCut value) {
    FBevelOuter = value;
    Changed();
}

void TCustomPanel::SetBevelInner(TBevelCut value) {
    FBevelInner = value;
    Changed();
}

void TCustomPanel::SetBevelWidth(int value) {
    FBevelWidth = value < 1 ? 1 : value;
    Changed();
}

void TCustomPanel::SetBorderWidth(int value) {
    FBorderWidth = value < 0 ? 0 : value;
    Changed();
}

void TCustomPanel::SetBorderStyle(TFormBorderStyle value) {
    // Values other than bsSingle are folded into bsNone before the comparison, so they do not
    // rebuild a panel that has no border.
    value = value == bsSingle ? bsSingle : bsNone;
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateWnd();
}

void TCustomPanel::SetAlignment(TAlignment value) {
    FAlignment = value;
    Invalidate();
}

// A raised outer bevel of width 2, a border of 3 and no inner bevel give 2 + 3 + 0 = 5 pixels on
// each side.
void TCustomPanel::AdjustClientRect(RECT& rect) const {
    const int inset =
        BevelSize(FBevelOuter, FBevelWidth) + FBorderWidth + BevelSize(FBevelInner, FBevelWidth);
    InflateRect(&rect, -inset, -inset);
}

void TCustomPanel::WndProc(TMessage& message) {
    if (message.Msg == CM_DIALOGKEY) {
        Broadcast(message); // a default button inside the panel answers Enter
        return;
    }
    TCustomControl::WndProc(message);
}

void TCustomPanel::Paint() {
    TCanvas& canvas = *Canvas();
    HDC dc = canvas.Handle();
    RECT r = ClientRect();
    DrawBevel(dc, r, FBevelOuter, FBevelWidth);
    // With the same colour on all four sides this fills the border ring with the panel's own
    // colour.
    Frame3D(dc, r, Color(), Color(), FBorderWidth);
    DrawBevel(dc, r, FBevelInner, FBevelWidth);
    canvas.Brush().SetColor(Color());
    canvas.FillRect(r);

    const std::wstring caption = Widen(Caption());
    if (caption.empty()) return;
    canvas.Font().Assign(*Font());
    dc = canvas.Handle();
    ScopedBkMode transparent(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(Font()->Color()));
    // DT_VCENTER works only together with DT_SINGLELINE, so a caption stays on one line.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &r,
              DT_EXPANDTABS | DT_VCENTER | DT_SINGLELINE | AlignmentToDrawText(FAlignment));
}

} // namespace veneer
