/*
 * Wraps the Win32 LISTBOX so that its settings, items and selected index survive the window being
 * destroyed and made again. The setters for creation styles store the field first and then call
 * RecreateWnd, since CreateParams turns the fields into window styles. DestroyWnd saves the index
 * and tells the item list that the window is going; CreateWnd refills the window and then restores
 * the index. WndProc takes the notification, draw and measure messages and leads them to Click,
 * DblClick, DrawItem and MeasureItem.
 */
#include "ui/controls/ListBoxes.h"

#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"

namespace veneer {

VENEER_PUBLISH(TCustomListBox) {
    published.Property("BorderStyle", &TCustomListBox::BorderStyle, &TCustomListBox::SetBorderStyle)
        .Default(bsSingle);
    published.Property("Columns", &TCustomListBox::Columns, &TCustomListBox::SetColumns).Default(0);
    published.Property("IntegralHeight", &TCustomListBox::IntegralHeight, &TCustomListBox::SetIntegralHeight)
        .Default(false);
    published.Property("ItemHeight", &TCustomListBox::ItemHeight, &TCustomListBox::SetItemHeight);
    published.Property("MultiSelect", &TCustomListBox::MultiSelect, &TCustomListBox::SetMultiSelect).Default(false);
    published.Property("Sorted", &TCustomListBox::Sorted, &TCustomListBox::SetSorted).Default(false);
    published.Property("Style", &TCustomListBox::Style, &TCustomListBox::SetStyle).Default(lbStandard);
    published.Property("Items", &TCustomListBox::Items, &TCustomListBox::SetItems);
    // SetItemIndex checks the value against the current item count, so Items has to be filled
    // before an index is assigned, or the index becomes -1.
    published.Property("ItemIndex", &TCustomListBox::ItemIndex, &TCustomListBox::SetItemIndex).Default(-1);
    published.Property("OnDrawItem", &TCustomListBox::OnDrawItem);
    published.Property("OnMeasureItem", &TCustomListBox::OnMeasureItem);
}

VENEER_PUBLISH(TListBox) {}

TCustomListBox::TCustomListBox(TComponent* owner)
    : TWinControl(owner), FItems(std::make_unique<TItemStrings>(*this, kListBoxMessages)),
      FCanvas(std::make_unique<TCanvas>()) {
    StoreBounds(0, 0, 121, 97);
    SetTabStop(true);
    FClickEvents = false; // LBN_SELCHANGE reports the clicks that select
}

// The window is destroyed here, while FItems and FCanvas still exist and the virtual call still
// reaches this class's DestroyWnd; in the base destructor neither would hold.
TCustomListBox::~TCustomListBox() {
    Destroying();
    DestroyHandle();
}

void TCustomListBox::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    CreateSubClass(params, L"LISTBOX");
    // Indexed by FStyle, so the entries must stay in the order of TListBoxStyle.
    static constexpr DWORD kStyles[] = {0, LBS_OWNERDRAWFIXED, LBS_OWNERDRAWVARIABLE};
    params.Style |= WS_VSCROLL | LBS_NOTIFY | kStyles[FStyle];
    // An owner-drawn LISTBOX keeps only item data unless LBS_HASSTRINGS is set; a standard one
    // stores strings anyway.
    if (FStyle != lbStandard) params.Style |= LBS_HASSTRINGS;
    if (FMultiSelect) params.Style |= LBS_EXTENDEDSEL;
    if (FSorted) params.Style |= LBS_SORT;
    if (FColumns > 0) params.Style |= LBS_MULTICOLUMN | WS_HSCROLL;
    if (!FIntegralHeight) params.Style |= LBS_NOINTEGRALHEIGHT;
    if (FBorderStyle != bsNone) params.ExStyle |= WS_EX_CLIENTEDGE;
}

// The items go in before the index is restored, because LB_SETCURSEL fails for an item that is not
// there yet.
void TCustomListBox::CreateWnd() {
    TWinControl::CreateWnd();
    FItems->WindowCreated();
    // Integer division: a width of 121 with 3 columns gives 40 pixels each.
    if (FColumns > 0) SendMessageW(FHandle, LB_SETCOLUMNWIDTH, static_cast<WPARAM>(Width() / FColumns), 0);
    if (FStyle == lbOwnerDrawFixed) SendMessageW(FHandle, LB_SETITEMHEIGHT, 0, FItemHeight);
    SetItemIndex(FItemIndex);
}

// The index must be read while the window can still answer; once it is gone, ItemIndex falls back
// to FItemIndex.
void TCustomListBox::DestroyWnd() {
    FItemIndex = ItemIndex();
    FItems->WindowDestroying();
    TWinControl::DestroyWnd();
}

void TCustomListBox::SetItems(const TStrings* value) {
    if (value)
        FItems->Assign(*value);
    else
        FItems->Clear();
}

int TCustomListBox::ItemIndex() const {
    if (!FHandle) return FItemIndex;
    // LB_GETCURSEL below returns LB_ERR, which is -1, when nothing is selected, so it needs no
    // translation.
    if (FMultiSelect) return static_cast<int>(SendMessageW(FHandle, LB_GETCARETINDEX, 0, 0));
    return static_cast<int>(SendMessageW(FHandle, LB_GETCURSEL, 0, 0));
}

void TCustomListBox::SetItemIndex(int value) {
    // An index out of range clears the selection instead of failing: with 3 items, 3 becomes -1.
    if (value < -1 || value >= FItems->Count()) value = -1;
    FItemIndex = value;
    if (!FHandle) return;
    if (FMultiSelect)
        SendMessageW(FHandle, LB_SETCARETINDEX, static_cast<WPARAM>(value), FALSE);
    else
        SendMessageW(FHandle, LB_SETCURSEL, static_cast<WPARAM>(value), 0);
}

bool TCustomListBox::Selected(int index) const {
    if (!FHandle) return index == FItemIndex;
    // LB_GETSEL gives a positive value for a selected item, 0 for an unselected one and -1 for a
    // bad index, hence the test for more than 0.
    return SendMessageW(FHandle, LB_GETSEL, static_cast<WPARAM>(index), 0) > 0;
}

void TCustomListBox::SetSelected(int index, bool value) {
    // LB_SETSEL takes the flag in WPARAM and the index in LPARAM, the reverse of what the
    // single-selection messages suggest.
    if (FMultiSelect)
        SendMessageW(Handle(), LB_SETSEL, value, index);
    else
        SetItemIndex(value ? index : -1);
}

int TCustomListBox::SelCount() const {
    // Without a window or without MultiSelect the count can only be 0 or 1, taken from ItemIndex.
    if (!FHandle || !FMultiSelect) return ItemIndex() >= 0 ? 1 : 0;
    return static_cast<int>(SendMessageW(FHandle, LB_GETSELCOUNT, 0, 0));
}

void TCustomListBox::SetStyle(TListBoxStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    RecreateWnd();
}

void TCustomListBox::SetMultiSelect(bool value) {
    if (value == FMultiSelect) return;
    FMultiSelect = value;
    RecreateWnd();
}

void TCustomListBox::SetSorted(bool value) {
    if (value == FSorted) return;
    FSorted = value;
    // The item list learns the new order before RecreateWnd, which refills the window from it.
    FItems->SetSorted(value);
    RecreateWnd();
}

void TCustomListBox::SetColumns(int value) {
    // Clamped before the comparison, so -3 on a box with 0 columns does not recreate the window.
    value = value < 0 ? 0 : value;
    if (value == FColumns) return;
    FColumns = value;
    RecreateWnd();
}

void TCustomListBox::SetItemHeight(int value) {
    FItemHeight = value < 1 ? 1 : value;
    // Only the fixed style has one height for the whole box; with lbOwnerDrawVariable heights are
    // asked for item by item in CN_MEASUREITEM.
    if (FHandle && FStyle == lbOwnerDrawFixed) SendMessageW(FHandle, LB_SETITEMHEIGHT, 0, FItemHeight);
}

void TCustomListBox::SetIntegralHeight(bool value) {
    if (value == FIntegralHeight) return;
    FIntegralHeight = value;
    RecreateWnd();
}

void TCustomListBox::SetBorderStyle(TFormBorderStyle value) {
    // Any style other than bsNone counts as bsSingle, and the comparison that follows sees the
    // reduced value.
    value = value == bsNone ? bsNone : bsSingle;
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    RecreateWnd();
}

// A handler replaces the default text drawing completely.
void TCustomListBox::DrawItem(int index, const RECT& rect, TOwnerDrawState state) {
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    DrawItemText(*FCanvas, rect, FItems->Get(index));
}

// The height arrives preset by the caller and stays as it is without a handler.
void TCustomListBox::MeasureItem(int index, int& height) {
    if (OnMeasureItem) OnMeasureItem(this, index, height);
}

void TCustomListBox::WndProc(TMessage& message) {
    switch (message.Msg) {
    case CN_COMMAND: CNCommand(message); return;
    case CN_DRAWITEM:
        PaintOwnerDrawItem(*FCanvas, *this, *reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam),
                           [this](int index, const RECT& rect, TOwnerDrawState state) { DrawItem(index, rect, state); });
        message.Result = TRUE;
        return;
    case CN_MEASUREITEM: {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(message.LParam);
        int height = FItemHeight;
        // The fixed style reports FItemHeight without consulting MeasureItem.
        if (FStyle == lbOwnerDrawVariable) MeasureItem(static_cast<int>(item->itemID), height);
        item->itemHeight = static_cast<UINT>(height);
        message.Result = TRUE;
        return;
    }
    default: TWinControl::WndProc(message); return;
    }
}

void TCustomListBox::CNCommand(TMessage& message) {
    // The high word of WParam holds the notification code; codes not listed here are ignored.
    switch (HIWORD(message.WParam)) {
    case LBN_SELCHANGE: Click(); break;
    case LBN_DBLCLK: DblClick(); break;
    default: break;
    }
}

} // namespace veneer
