// A drop-down list of the installed font families, each name drawn in its own face.
#pragma once

#include "ui/controls/ComboBoxes.h"

namespace veneer {

class TFontComboBox : public TCustomComboBox {
    VENEER_CLASS(TFontComboBox, TCustomComboBox)
public:
    explicit TFontComboBox(TComponent* owner);

    String FontName() const { return Text(); }
    void SetFontName(const String& value);

protected:
    void CreateWnd() override;
    void DrawItem(int index, const RECT& rect, TOwnerDrawState state) override;

private:
    void ListFonts();
};

} // namespace veneer
