/*
 * Draws a push button as an owner-drawn window: a CN_DRAWITEM message reaches WndProc, goes
 * through CNDrawItem to DrawItem, and the glyph and caption are left to the shared TButtonGlyph.
 * The setters for glyph, layout, margin and spacing store a value and end in Changed, which only
 * invalidates, so the new look appears at the next paint. Clicks, modal result and dialog keys
 * stay with TButton.
 */
#include "ui/controls/BitBtn.h"

#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Bitmap.h"
#include "ui/graphics/Font.h"

namespace veneer {

// The defaults repeat the members' initial values in the headers; change both together.
VENEER_PUBLISH(TBitBtn) {
    published.Property("Glyph", &TBitBtn::Glyph, &TBitBtn::SetGlyph);
    published.Property("Kind", &TBitBtn::Kind, &TBitBtn::SetKind).Default(bkCustom);
    published.Property("Layout", &TBitBtn::Layout, &TBitBtn::SetLayout).Default(blGlyphLeft);
    published.Property("Margin", &TBitBtn::Margin, &TBitBtn::SetMargin).Default(-1);
    published.Property("NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs).Default(1);
    published.Property("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing).Default(4);
}

namespace {

struct TKindInfo {
    const char* Caption;
    TModalResult Result;
};

constexpr TModalResult mrAll = 8;

// The table is indexed by the enum value with no range check, so its rows must stay in the order
// of TBitBtnKind.
const TKindInfo& KindInfo(TBitBtnKind kind) {
    static const TKindInfo table[] = {{"", mrNone},          {"OK", mrOk},       {"Cancel", mrCancel},
                                      {"&Help", mrNone},     {"&Yes", mrYes},    {"&No", mrNo},
                                      {"&Close", mrNone},    {"Abort", mrAbort}, {"&Retry", mrRetry},
                                      {"&Ignore", mrIgnore}, {"&All", mrAll}};
    return table[kind];
}

} // namespace

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {
    // The bitmap can be edited directly through Glyph(), so its own change event must also repaint
    // the button.
    FGlyph.Glyph()->OnChange = TNotifyEvent([this](TObject*) { Changed(); });
}

TBitBtn::~TBitBtn() = default;

void TBitBtn::Changed() {
    Invalidate();
}

void TBitBtn::SetGlyph(TBitmap* value) {
    if (value)
        FGlyph.Glyph()->Assign(*value);
    else
        FGlyph.Glyph()->Clear();
    Changed();
}

void TBitBtn::SetNumGlyphs(int value) {
    FGlyph.SetNumGlyphs(value);
    Changed();
}

void TBitBtn::SetLayout(TButtonLayout value) {
    FLayout = value;
    Changed();
}

void TBitBtn::SetMargin(int value) {
    // -1 is the lowest value with a meaning, so -5 is stored as -1.
    FMargin = value < -1 ? -1 : value;
    Changed();
}

void TBitBtn::SetSpacing(int value) {
    FSpacing = value < -1 ? -1 : value;
    Changed();
}

void TBitBtn::SetKind(TBitBtnKind value) {
    FKind = value;
    // A custom kind keeps the caption and modal result the button already has; other kinds
    // overwrite both.
    if (value == bkCustom) return;
    const TKindInfo& info = KindInfo(value);
    SetCaption(info.Caption);
    SetModalResult(info.Result);
    if (value == bkOK || value == bkYes) SetDefault(true);
    if (value == bkCancel || value == bkNo) SetCancel(true);
}

void TBitBtn::WndProc(TMessage& message) {
    switch (message.Msg) {
    case CN_DRAWITEM: CNDrawItem(message); return;
    case WM_LBUTTONDBLCLK:
        // An owner-drawn BUTTON reports a double click instead of a second click: make it a press.
        message.Msg = WM_LBUTTONDOWN;
        break;
    default: break;
    }
    TButton::WndProc(message);
}

void TBitBtn::CNDrawItem(TMessage& message) {
    DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam));
    message.Result = TRUE;
}

void TBitBtn::DrawItem(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool pressed = item.itemState & ODS_SELECTED;
    const bool focused = item.itemState & ODS_FOCUS;
    const bool disabled = item.itemState & ODS_DISABLED;

    // A default (or focused) button wears a dark outline around its face.
    if (Default() || focused) {
        // The outline takes one pixel on each side, so a focused 75 x 25 button has 73 x 23 left
        // for its face.
        FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&r, -1, -1);
    }
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED | DFCS_FLAT : 0));
    // Keeps the contents off the two-pixel frame edge: 73 x 23 becomes 69 x 19.
    InflateRect(&r, -2, -2);

    // Must be in place before FGlyph.Draw, which measures and draws the caption in the font it
    // finds in dc.
    ScopedSelectObject font(dc, Font()->Handle());
    ScopedTextColor textColor(dc, ColorToRGB(clBtnText));
    // Disabled wins over pressed when both bits are set.
    const TButtonState state = disabled  ? TButtonState::Disabled
                               : pressed ? TButtonState::Down
                                         : TButtonState::Up;
    FGlyph.Draw(dc, r, pressed ? POINT{1, 1} : POINT{0, 0}, Caption(), FLayout, FMargin, FSpacing, state);

    if (focused) {
        InflateRect(&r, -1, -1);
        DrawFocusRect(dc, &r);
    }
}

} // namespace veneer
