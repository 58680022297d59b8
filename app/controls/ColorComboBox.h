// Colour pickers of the demonstration form: a drop-down list of colour swatches with their names, the
// standard and system colours, and optional "no colour", default and custom entries.
#pragma once

#include "ui/controls/ComboBoxes.h"
#include "ui/graphics/Color.h"

#include <vector>

namespace veneer {

class TColorComboBox : public TCustomComboBox {
    VENEER_CLASS(TColorComboBox, TCustomComboBox)
public:
    explicit TColorComboBox(TComponent* owner);

    bool ShowSysColors() const { return FShowSysColors; }
    void SetShowSysColors(bool value) { Change(FShowSysColors, value); }
    bool ShowColorNames() const { return FShowColorNames; }
    void SetShowColorNames(bool value);
    bool ShowDefaultColor() const { return FShowDefaultColor; }
    void SetShowDefaultColor(bool value) { Change(FShowDefaultColor, value); }
    bool ShowCustomColor() const { return FShowCustomColor; }
    void SetShowCustomColor(bool value) { Change(FShowCustomColor, value); }
    bool ShowNoColor() const { return FShowNoColor; }
    void SetShowNoColor(bool value) { Change(FShowNoColor, value); }
    TColor DefaultColor() const { return FDefaultColor; }
    void SetDefaultColor(TColor value);
    TColor CustomColor() const { return FCustomColor; }
    void SetCustomColor(TColor value);

    // The colour of the selected entry (clNone when nothing is selected); selecting a colour that has no
    // entry of its own makes it the custom colour.
    TColor SelectedColor() const;
    void SetSelectedColor(TColor value);
    TColor ColorOf(int index) const;

protected:
    void DrawItem(int index, const RECT& rect, TOwnerDrawState state) override;
    void Select() override;

private:
    enum class TEntry { Color, NoColor, Default, Custom };
    void Change(bool& field, bool value);
    void Rebuild();
    std::vector<std::pair<TEntry, TColor>> FEntries; // parallel to Items
    bool FShowSysColors = true;
    bool FShowColorNames = true;
    bool FShowDefaultColor = true;
    bool FShowCustomColor = true;
    bool FShowNoColor = false;
    TColor FDefaultColor = clBlack;
    TColor FCustomColor = clWhite;
};

// The colour edit: the same picker that also offers "no colour".
class TColorEdit : public TColorComboBox {
    VENEER_CLASS(TColorEdit, TColorComboBox)
public:
    explicit TColorEdit(TComponent* owner);
};

} // namespace veneer
