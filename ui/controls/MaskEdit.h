// TMaskEdit: an edit whose text follows an edit mask ("#,###.##;1;0"): literals stay in place, each
// typed character goes into the next input position that accepts it, deleting leaves blanks.
#pragma once

#include "ui/controls/EditMask.h"
#include "ui/controls/Edits.h"

namespace veneer {

class TCustomMaskEdit : public TCustomEdit {
    VENEER_CLASS(TCustomMaskEdit, TCustomEdit)
public:
    explicit TCustomMaskEdit(TComponent* owner);

    const String& EditMask() const { return FEditMask; }
    void SetEditMask(const String& value);
    // The value: the edit text without blanks (and without literals unless the mask keeps them).
    String MaskedText() const;
    void SetMaskedText(const String& value);
    // What the window shows, literals and blanks included.
    String EditText() const { return Text(); }
    bool IsMasked() const { return !FMask.Empty(); }
    const TEditMask& Mask() const { return FMask; }

    void WndProc(TMessage& message) override;

protected:
    void Loaded() override;
    // A typed character: placed in the next input position that accepts it.
    void TypeChar(wchar_t ch);
    // Backspace (backward) or Delete: blanks the selection or the input position beside the caret.
    void EraseAtCaret(bool backward);

private:
    void ReplaceAt(int position, wchar_t ch);

    String FEditMask;
    TEditMask FMask;
};

class TMaskEdit : public TCustomMaskEdit {
    VENEER_CLASS(TMaskEdit, TCustomMaskEdit)
public:
    explicit TMaskEdit(TComponent* owner) : TCustomMaskEdit(owner) {}
};

} // namespace veneer
