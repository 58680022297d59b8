// What owner-drawn list and combo boxes share: the item state set, the draw and measure events,
// and the painting of one item around the application's handler.
#pragma once

#include "ui/core/TypeInfo.h"

#include <windows.h>

#include <functional>

namespace veneer {

class TCanvas;
class TWinControl;

VENEER_ENUM(TOwnerDrawStateFlag, odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault, odHotLight,
            odInactive, odNoAccel, odNoFocusRect, odReserved1, odReserved2, odComboBoxEdit)
using TOwnerDrawState = TSet<TOwnerDrawStateFlag>;

using TDrawItemEvent = TEvent<void(TWinControl* control, int index, const RECT& rect, TOwnerDrawState state)>;
using TMeasureItemEvent = TEvent<void(TWinControl* control, int index, int& height)>;

// The ODS_* bits of a DRAWITEMSTRUCT as a set.
TOwnerDrawState OwnerDrawStateOf(UINT itemState);

// Paints one item of a WM_DRAWITEM on canvas: prepares the selection colours and the control's font,
// calls draw (the control's DrawItem) with the canvas bound to the item's DC, then the focus rectangle.
void PaintOwnerDrawItem(TCanvas& canvas, TWinControl& control, const DRAWITEMSTRUCT& item,
                        const std::function<void(int index, const RECT& rect, TOwnerDrawState state)>& draw);

// The default look of an item: the canvas brush behind, the text two pixels in.
void DrawItemText(TCanvas& canvas, const RECT& rect, const String& text);

} // namespace veneer
