/*
 * An edit control that, once a mask is set, takes over typing and erasing so that the text keeps
 * the mask's shape. The window text is the formatted picture, while MaskedText and SetMaskedText
 * convert between it and the plain value through FMask. WndProc sends characters, Backspace and
 * Delete to TypeChar and EraseAtCaret, which overwrite single positions through ReplaceAt. Without
 * a mask everything passes to the base edit.
 */
#include "ui/controls/MaskEdit.h"

#include "ui/core/ClassBuilder.h"

namespace veneer {

VENEER_PUBLISH(TCustomMaskEdit) {
    published.Property("EditMask", &TCustomMaskEdit::EditMask, &TCustomMaskEdit::SetEditMask);
    // Published as the value without the mask's formatting, not as the text on screen.
    published.Property("Text", &TCustomMaskEdit::MaskedText, &TCustomMaskEdit::SetMaskedText);
}

VENEER_PUBLISH(TMaskEdit) {}

TCustomMaskEdit::TCustomMaskEdit(TComponent* owner) : TCustomEdit(owner) {}

void TCustomMaskEdit::SetEditMask(const String& value) {
    // Read while the old mask is still in force, since only that one can unformat the current
    // text; it is formatted again by the new mask below.
    const String value_ = MaskedText();
    FEditMask = value;
    FMask = TEditMask(Widen(value));
    // While loading, the length is left to Loaded, which can see whether a MaxLength was stored.
    if (IsMasked() && !IsLoading()) SetMaxLength(FMask.Length());
    SetMaskedText(value_);
}

String TCustomMaskEdit::MaskedText() const {
    if (!IsMasked()) return Text();
    return Narrow(FMask.Unformat(Widen(Text())));
}

void TCustomMaskEdit::SetMaskedText(const String& value) {
    if (!IsMasked()) {
        SetText(value);
        return;
    }
    SetText(Narrow(FMask.Format(Widen(value))));
}

void TCustomMaskEdit::Loaded() {
    TCustomEdit::Loaded();
    // A stored MaxLength wins over the mask's length, as a description states both.
    if (IsMasked() && MaxLength() == 0) SetMaxLength(FMask.Length());
}

// Overwrites one character by selecting it first, so the text length and later positions stay
// fixed. TRUE makes the replacement undoable.
void TCustomMaskEdit::ReplaceAt(int position, wchar_t ch) {
    const wchar_t text[2] = {ch, 0};
    SendMessageW(FHandle, EM_SETSEL, position, position + 1);
    SendMessageW(FHandle, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
}

void TCustomMaskEdit::TypeChar(wchar_t ch) {
    if (ReadOnly()) return;
    const int position = FMask.NextInput(SelStart());
    // A position at or past the mask's end means that no input place is left.
    if (position >= FMask.Length() || !FMask.Accepts(position, ch)) {
        MessageBeep(0);
        return;
    }
    ReplaceAt(position, FMask.ApplyCase(position, ch));
    // Moves the caret past any literals to the next input place.
    const int caret = FMask.NextInput(position + 1);
    SendMessageW(FHandle, EM_SETSEL, caret, caret);
}

void TCustomMaskEdit::EraseAtCaret(bool backward) {
    if (ReadOnly()) return;
    int start = SelStart();
    int end = start + SelLength();
    // Without a selection, one input place is chosen. For position 1 the range is 1 to 2, and the
    // caret ends at 1 after Backspace or at 2 after Delete.
    if (start == end) {
        const int position = backward ? FMask.PreviousInput(start) : FMask.NextInput(start);
        if (position < 0 || position >= FMask.Length()) return;
        start = position, end = position + 1;
    }
    for (int i = start; i < end; ++i)
        if (!FMask.IsLiteral(i)) ReplaceAt(i, FMask.Blank());
    const int caret = backward ? start : end;
    SendMessageW(FHandle, EM_SETSEL, caret, caret);
}

void TCustomMaskEdit::WndProc(TMessage& message) {
    if (IsMasked() && FHandle) {
        switch (message.Msg) {
        case WM_CHAR: {
            const auto ch = static_cast<wchar_t>(message.WParam);
            if (ch == VK_BACK) {
                EraseAtCaret(true);
                return;
            }
            // Control characters below the space, such as those from Ctrl shortcuts, go on to the
            // base edit.
            if (ch >= L' ') {
                TypeChar(ch);
                return;
            }
            break;
        }
        case WM_KEYDOWN:
            // Delete produces no WM_CHAR, so it has to be caught as a key press.
            if (message.WParam == VK_DELETE) {
                EraseAtCaret(false);
                return;
            }
            break;
        case WM_PASTE:
        case WM_CUT:
        case WM_CLEAR: return; // would break the picture; typing goes through the mask instead
        default: break;
        }
    }
    TCustomEdit::WndProc(message);
}

} // namespace veneer
