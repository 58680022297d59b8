/*
 * Shows colours in an owner-drawn combo box, as a swatch with an optional name. FEntries holds the
 * kind and colour of each row and Items its text; Rebuild fills both in the same order, so one
 * index serves for both. Changes to what is listed go through Rebuild, which carries the selection
 * over by colour, as row numbers may shift. Select opens the system colour dialog for the custom
 * row, and DrawItem paints from FEntries and Items.
 */
#include "app/controls/ColorComboBox.h"

#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"

#include <commdlg.h>

#include <array>

namespace veneer {

VENEER_PUBLISH(TColorComboBox) {
    published.Property("ShowSysColors", &TColorComboBox::ShowSysColors, &TColorComboBox::SetShowSysColors)
        .Default(true);
    published.Property("ShowColorNames", &TColorComboBox::ShowColorNames, &TColorComboBox::SetShowColorNames)
        .Default(true);
    published
        .Property("ShowDefaultColor", &TColorComboBox::ShowDefaultColor, &TColorComboBox::SetShowDefaultColor)
        .Default(true);
    published
        .Property("ShowCustomColor", &TColorComboBox::ShowCustomColor, &TColorComboBox::SetShowCustomColor)
        .Default(true);
    published.Property("ShowNoColor", &TColorComboBox::ShowNoColor, &TColorComboBox::SetShowNoColor)
        .Default(false);
    published.Property("DefaultColor", &TColorComboBox::DefaultColor, &TColorComboBox::SetDefaultColor)
        .Idents(ColorIdents());
    published.Property("CustomColor", &TColorComboBox::CustomColor, &TColorComboBox::SetCustomColor)
        .Idents(ColorIdents());
    published.Property("SelectedColor", &TColorComboBox::SelectedColor, &TColorComboBox::SetSelectedColor)
        .Idents(ColorIdents());
}

// Adds no properties of its own to those of TColorComboBox.
VENEER_PUBLISH(TColorEdit) {}

namespace {

struct NamedColor {
    TColor Color;
    const char* Name;
};

// Used twice by Rebuild: for the rows themselves, in this order, and to find the name of a colour.
constexpr std::array<NamedColor, 16> kStandardColors{{{clBlack, "Black"},
                                                      {clMaroon, "Maroon"},
                                                      {clGreen, "Green"},
                                                      {clOlive, "Olive"},
                                                      {clNavy, "Navy"},
                                                      {clPurple, "Purple"},
                                                      {clTeal, "Teal"},
                                                      {clGray, "Gray"},
                                                      {clSilver, "Silver"},
                                                      {clRed, "Red"},
                                                      {clLime, "Lime"},
                                                      {clYellow, "Yellow"},
                                                      {clBlue, "Blue"},
                                                      {clFuchsia, "Fuchsia"},
                                                      {clAqua, "Aqua"},
                                                      {clWhite, "White"}}};

constexpr int kSystemColorCount = 31; // COLOR_SCROLLBAR .. COLOR_MENUBAR

// "clBtnFace" reads "BtnFace" in the list.
String SystemColorName(TColor color) {
    // Dropping two characters relies on every identifier starting with "cl". A colour without an
    // identifier is named by its low byte, so one ending in 25 reads "System colour 25".
    const auto ident = ColorToIdent(color);
    if (!ident) return "System colour " + std::to_string(color & 0xFF);
    return String(ident->substr(2));
}

} // namespace

TColorComboBox::TColorComboBox(TComponent* owner) : TCustomComboBox(owner) {
    SetStyle(csOwnerDrawFixed);
    SetDropDownCount(12);
    // There are no entries yet, so the selected colour reads as clNone and the new list starts
    // with nothing selected by Rebuild.
    Rebuild();
}

// Sets one of the flags that decide which rows exist. An unchanged value returns at once and
// spares the list a rebuild.
void TColorComboBox::Change(bool& field, bool value) {
    if (field == value) return;
    field = value;
    Rebuild();
}

void TColorComboBox::SetShowColorNames(bool value) {
    FShowColorNames = value;
    // Names affect only the drawing, so the rows stay as they are and a repaint is enough.
    Invalidate();
}

void TColorComboBox::SetDefaultColor(TColor value) {
    FDefaultColor = value;
    Rebuild();
}

void TColorComboBox::SetCustomColor(TColor value) {
    FCustomColor = value;
    Rebuild();
}

void TColorComboBox::Rebuild() {
    // Must be read before the entries are cleared, since it is looked up in them.
    const TColor selected = SelectedColor();
    FEntries.clear();
    if (FShowNoColor) FEntries.push_back({TEntry::NoColor, clNone});
    if (FShowDefaultColor) FEntries.push_back({TEntry::Default, FDefaultColor});
    for (const NamedColor& named : kStandardColors)
        FEntries.push_back({TEntry::Color, named.Color});
    if (FShowSysColors)
        for (int index = 0; index < kSystemColorCount; ++index)
            FEntries.push_back({TEntry::Color, SystemColor(index)});
    // The custom row has to stay last: SetSelectedColor reaches it through FEntries.back(). With
    // the default, system and custom rows shown and no "None", there are 1 + 16 + 31 + 1 = 49
    // rows, and custom is row 48.
    if (FShowCustomColor) FEntries.push_back({TEntry::Custom, FCustomColor});

    Items()->Clear();
    // Every entry must add exactly one text, or the rows and FEntries would no longer match.
    for (const auto& [entry, color] : FEntries) {
        switch (entry) {
        case TEntry::NoColor: Items()->Add("None"); break;
        case TEntry::Default: Items()->Add("Default"); break;
        case TEntry::Custom: Items()->Add("Custom..."); break;
        case TEntry::Color: {
            String name = IsSystemColor(color) ? SystemColorName(color) : String();
            for (const NamedColor& named : kStandardColors)
                if (named.Color == color) name = named.Name;
            Items()->Add(name);
            break;
        }
        }
    }
    // Selects by colour, not by old index. If "None" is switched on above "Default", Maroon moves
    // from row 2 to row 3 and is still the one selected, unless it is also the default colour.
    if (selected != clNone) SetSelectedColor(selected);
}

TColor TColorComboBox::ColorOf(int index) const {
    // Covers an index of -1, which stands for no selection, so callers need no check of their own.
    // The "None" row gives clNone as well.
    if (index < 0 || index >= static_cast<int>(FEntries.size())) return clNone;
    return FEntries[index].second;
}

TColor TColorComboBox::SelectedColor() const {
    return ColorOf(ItemIndex());
}

// Looks for the first row of exactly this colour. If there is none, the custom row takes the
// colour over and is selected; without a custom row the selection stays as it was.
void TColorComboBox::SetSelectedColor(TColor value) {
    // The default entry wins over a standard entry of the same colour: that is what the form asked for.
    for (std::size_t index = 0; index < FEntries.size(); ++index)
        if (FEntries[index].second == value && FEntries[index].first != TEntry::Custom) {
            SetItemIndex(static_cast<int>(index));
            return;
        }
    if (!FShowCustomColor) return;
    FCustomColor = value;
    FEntries.back().second = value;
    SetItemIndex(static_cast<int>(FEntries.size()) - 1);
}

// Picking the custom row asks for a colour before the inherited step, so whatever that step sets
// off already sees the new one. Cancelling the dialog keeps the old colour, and the inherited step
// still runs.
void TColorComboBox::Select() {
    const int index = ItemIndex();
    if (index >= 0 && FEntries[index].first == TEntry::Custom && HandleAllocated()) {
        // The dialog needs room for 16 colours of the user's own. Being static, they last from one
        // opening to the next and are shared by all these boxes.
        static COLORREF customColors[16] = {};
        CHOOSECOLORW choose{};
        choose.lStructSize = sizeof(choose);
        choose.hwndOwner = Handle();
        // The dialog takes plain RGB only, while the custom colour may be a system colour.
        // CC_RGBINIT makes it start from this value.
        choose.rgbResult = ColorToRGB(FCustomColor);
        choose.lpCustColors = customColors;
        choose.Flags = CC_RGBINIT | CC_FULLOPEN;
        if (ChooseColorW(&choose)) {
            FCustomColor = choose.rgbResult;
            // The entry keeps its own copy of the colour, which the drawing and SelectedColor
            // read, so both are updated.
            FEntries[index].second = FCustomColor;
            Invalidate();
        }
    }
    TCustomComboBox::Select();
}

void TColorComboBox::DrawItem(int index, const RECT& rect, TOwnerDrawState) {
    TCanvas& canvas = *Canvas();
    // Kept because the swatch changes the brush; it is put back before the text, which then stands
    // on the row's own background.
    const TColor background = canvas.Brush().Color();
    canvas.FillRect(rect);

    // With names, the swatch is twice as wide as the row is high. A row 16 high at left 0 has its
    // swatch from 2 to 34 and its text from 38. Without names, the swatch fills the row but for 2
    // pixels at each side.
    const int swatchRight = FShowColorNames ? rect.left + 2 + 2 * (rect.bottom - rect.top) : rect.right - 2;
    const RECT swatch{rect.left + 2, rect.top + 2, swatchRight, rect.bottom - 2};
    const TColor color = ColorOf(index);
    canvas.Pen().SetColor(clBlack);
    canvas.Brush().SetColor(color == clNone ? clWhite : color);
    canvas.Rectangle(swatch);
    if (color == clNone) { // a struck-out box says "no colour"
        canvas.Pen().SetColor(clRed);
        canvas.MoveTo(swatch.left, swatch.bottom - 1);
        canvas.LineTo(swatch.right - 1, swatch.top);
    }
    canvas.Brush().SetColor(background);
    if (!FShowColorNames) return;
    const RECT text{swatchRight + 4, rect.top, rect.right, rect.bottom};
    // Centres the text: a height of 13 in a row of 16 starts 1 pixel down.
    const int y = rect.top + (rect.bottom - rect.top - canvas.TextHeight("Wg")) / 2;
    canvas.TextRect(text, text.left, y, Items()->Get(index));
}

// Differs from its base only in offering the "None" row from the start.
TColorEdit::TColorEdit(TComponent* owner) : TColorComboBox(owner) {
    SetShowNoColor(true);
}

} // namespace veneer
