/*
 * Draws a caption without a window of its own and, with AutoSize on, fits the bounds to the text.
 * AdjustBounds and Paint share DrawTextFlags, so the measured size matches what is drawn. Changes
 * of caption, font, wrapping or accelerator display measure again, but not during loading; Loaded
 * does it once at the end. The label can also hand the focus to another control when its
 * accelerator is typed.
 */
#include "ui/controls/Label.h"

#include "ui/controls/WinControl.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/GdiHandles.h"

namespace veneer {

VENEER_PUBLISH(TCustomLabel) {
    published.Property("Alignment", &TCustomLabel::Alignment, &TCustomLabel::SetAlignment)
        .Default(taLeftJustify);
    published.Property("AutoSize", &TCustomLabel::AutoSize, &TCustomLabel::SetAutoSize).Default(true);
    published.Property("FocusControl", &TCustomLabel::FocusControl, &TCustomLabel::SetFocusControl);
    published.Property("Layout", &TCustomLabel::Layout, &TCustomLabel::SetLayout).Default(tlTop);
    published.Property("ShowAccelChar", &TCustomLabel::ShowAccelChar, &TCustomLabel::SetShowAccelChar)
        .Default(true);
    published.Property("Transparent", &TCustomLabel::Transparent, &TCustomLabel::SetTransparent)
        .Default(false);
    published.Property("WordWrap", &TCustomLabel::WordWrap, &TCustomLabel::SetWordWrap).Default(false);
}

VENEER_PUBLISH(TLabel) {}

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
    StoreBounds(0, 0, 65, 17);
    SetParentColor(true);
}

void TCustomLabel::SetAlignment(TAlignment value) {
    FAlignment = value;
    Invalidate();
}

void TCustomLabel::SetLayout(TTextLayout value) {
    FLayout = value;
    Invalidate();
}

void TCustomLabel::SetAutoSize(bool value) {
    FAutoSize = value;
    // Turning it off leaves the bounds as they are, since AdjustBounds then returns at once.
    AdjustBounds();
}

void TCustomLabel::SetWordWrap(bool value) {
    FWordWrap = value;
    AdjustBounds();
    // Needed as well, because the lines can break differently while the bounds come out the same.
    Invalidate();
}

void TCustomLabel::SetTransparent(bool value) {
    FTransparent = value;
    Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool value) {
    FShowAccelChar = value;
    // Whether '&' is a prefix or a plain character changes the width of the text, so it is
    // measured again.
    AdjustBounds();
    Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* value) {
    // The old control must stop notifying before the new one starts; Notification relies on this
    // to clear the pointer when the control goes away.
    if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
    FFocusControl = value;
    if (value) value->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == FFocusControl) FFocusControl = nullptr;
}

void TCustomLabel::Loaded() {
    TGraphicControl::Loaded();
    AdjustBounds();
}

UINT TCustomLabel::DrawTextFlags() const {
    UINT flags = DT_EXPANDTABS | AlignmentToDrawText(FAlignment);
    flags |= FWordWrap ? DT_WORDBREAK : DT_SINGLELINE;
    // Without prefix handling '&' is drawn as an ordinary character.
    if (!FShowAccelChar) flags |= DT_NOPREFIX;
    return flags;
}

void TCustomLabel::AdjustBounds() {
    if (!FAutoSize || IsLoading()) return;
    HDC screen = GetDC(nullptr);
    // Wrapped text is measured within the current width and grows in height; a single line starts
    // from 0 and takes the width it needs.
    RECT r{0, 0, FWordWrap ? Width() : 0, 0};
    {
        ScopedSelectObject font(screen, Font()->Handle());
        String text = Caption();
        if (text.empty()) text = " "; // an empty label keeps the height of one line
        const std::wstring wide = Widen(text);
        DrawTextW(screen, wide.c_str(), static_cast<int>(wide.size()), &r, DrawTextFlags() | DT_CALCRECT);
    }
    ReleaseDC(nullptr, screen);
    int left = Left();
    // Keeps the right edge in place: at left 100 and width 65, a text 40 wide moves left to 125,
    // and the edge stays at 165.
    if (FAlignment == taRightJustify && !FWordWrap) left += Width() - r.right;
    SetBounds(left, Top(), r.right, r.bottom);
}

void TCustomLabel::WndProc(TMessage& message) {
    switch (message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
        // The inherited handling comes first, then the bounds are fitted to the new text or font.
        TGraphicControl::WndProc(message);
        AdjustBounds();
        return;
    case CM_DIALOGCHAR: {
        // Alt + the accelerator of the caption focuses FocusControl.
        const String caption = Caption();
        // Only the first '&' counts, and one at the very end has no accelerator. For "&File" both
        // 'f' and 'F' match. The casts keep toupper within its valid range, as a negative char
        // would be undefined.
        const auto amp = caption.find('&');
        if (FFocusControl && FShowAccelChar && amp != String::npos && amp + 1 < caption.size() &&
            std::toupper(static_cast<unsigned char>(caption[amp + 1])) ==
                std::toupper(static_cast<int>(message.WParam & 0xFF)) &&
            FFocusControl->CanFocus()) {
            FFocusControl->SetFocus();
            // Marks the key as handled; without a match the message goes on to the inherited
            // handler.
            message.Result = 1;
            return;
        }
        break;
    }
    default: break;
    }
    TGraphicControl::WndProc(message);
}

void TCustomLabel::Paint() {
    TCanvas& canvas = *Canvas();
    const RECT client = ClientRect();
    if (!FTransparent) {
        canvas.Brush().SetColor(Color());
        canvas.FillRect(client);
    }
    canvas.Font().Assign(*Font());
    HDC dc = canvas.Handle();
    const std::wstring text = Widen(Caption());
    RECT r = client;
    // DrawText aligns vertically only for single lines, so the offset is worked out here to serve
    // wrapped text too: 16 pixels of text in 40 leave 24, which puts the top at 12 for tlCenter
    // and 24 otherwise.
    if (FLayout != tlTop) {
        RECT measured = client;
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &measured, DrawTextFlags() | DT_CALCRECT);
        const int free = (client.bottom - client.top) - (measured.bottom - measured.top);
        r.top += FLayout == tlCenter ? free / 2 : free;
    }
    // Keeps the second pass of disabled text from painting a background over the first.
    ScopedBkMode transparent(dc, TRANSPARENT);
    if (!Enabled()) {
        // Disabled text looks engraved: a light copy one pixel down and right goes first, then the
        // shadow colour is drawn over it at the normal place.
        RECT shifted = r;
        OffsetRect(&shifted, 1, 1);
        SetTextColor(dc, ColorToRGB(clBtnHighlight));
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &shifted, DrawTextFlags());
        SetTextColor(dc, ColorToRGB(clBtnShadow));
    } else {
        SetTextColor(dc, ColorToRGB(Font()->Color()));
    }
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DrawTextFlags());
}

} // namespace veneer
