/*
 * Converts the item state Windows passes in a DRAWITEMSTRUCT into a set and paints one item from
 * it. PaintOwnerDrawItem puts font and brush on the canvas and then calls the given handler.
 * DrawItemText suits such a handler: it fills with whatever brush the canvas already holds.
 */
#include "ui/controls/OwnerDraw.h"

#include "ui/controls/GraphicControl.h"
#include "ui/controls/WinControl.h"
#include "ui/graphics/Canvas.h"

namespace veneer {

TOwnerDrawState OwnerDrawStateOf(UINT itemState) {
    TOwnerDrawState state;
    if (itemState & ODS_SELECTED) state.Include(odSelected);
    if (itemState & ODS_GRAYED) state.Include(odGrayed);
    if (itemState & ODS_DISABLED) state.Include(odDisabled);
    if (itemState & ODS_CHECKED) state.Include(odChecked);
    if (itemState & ODS_FOCUS) state.Include(odFocused);
    if (itemState & ODS_DEFAULT) state.Include(odDefault);
    if (itemState & ODS_HOTLIGHT) state.Include(odHotLight);
    if (itemState & ODS_INACTIVE) state.Include(odInactive);
    if (itemState & ODS_NOACCEL) state.Include(odNoAccel);
    if (itemState & ODS_NOFOCUSRECT) state.Include(odNoFocusRect);
    if (itemState & ODS_COMBOBOXEDIT) state.Include(odComboBoxEdit);
    return state;
}

void PaintOwnerDrawItem(TCanvas& canvas, TWinControl& control, const DRAWITEMSTRUCT& item,
                        const std::function<void(int index, const RECT& rect, TOwnerDrawState state)>& draw) {
    const TOwnerDrawState state = OwnerDrawStateOf(item.itemState);
    PaintOnCanvas(canvas, item.hDC, [&] {
        // The font is assigned first because the selected branch then overrides the colour that
        // came with it.
        canvas.Font().Assign(*control.Font());
        if (state.Contains(odSelected)) {
            canvas.Brush().SetColor(clHighlight);
            canvas.Font().SetColor(clHighlightText);
        } else {
            canvas.Brush().SetColor(control.Color());
        }
        // An empty list or combo box sends itemID 0xFFFFFFFF, which the cast turns into -1: there
        // is no item to draw, so only the background is filled, and a focus rectangle can still
        // follow.
        if (static_cast<int>(item.itemID) >= 0)
            draw(static_cast<int>(item.itemID), item.rcItem, state);
        else
            canvas.FillRect(item.rcItem);
        if (state.Contains(odFocused) && !state.Contains(odNoFocusRect)) DrawFocusRect(canvas.Handle(), &item.rcItem);
    });
}

void DrawItemText(TCanvas& canvas, const RECT& rect, const String& text) {
    canvas.FillRect(rect);
    canvas.TextRect(rect, rect.left + 2, rect.top, text);
}

} // namespace veneer
