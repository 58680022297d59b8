/*
 * Wraps the system COMBOBOX window, with optional owner drawing. Items, selection and limits can
 * be set with or without a window: CreateWnd sends the kept values to a new window, and DestroyWnd
 * saves the selection before the old one goes, so both must stay in step when a setting is added.
 * Settings that are window styles (Style, Sorted, CharCase) take effect by recreating the window.
 * Notifications arrive in WndProc as CN_ messages and end in the virtual Change, Select, DrawItem
 * and MeasureItem or directly in an event.
 */
#include "ui/controls/ComboBoxes.h"

#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"

namespace veneer {

VENEER_PUBLISH(TCustomComboBox) {
    published.Property("Style", &TCustomComboBox::Style, &TCustomComboBox::SetStyle).Default(csDropDown);
    published.Property("CharCase", &TCustomComboBox::CharCase, &TCustomComboBox::SetCharCase).Default(ecNormal);
    published.Property("DropDownCount", &TCustomComboBox::DropDownCount, &TCustomComboBox::SetDropDownCount)
        .Default(8);
    published.Property("ItemHeight", &TCustomComboBox::ItemHeight, &TCustomComboBox::SetItemHeight);
    published.Property("MaxLength", &TCustomComboBox::MaxLength, &TCustomComboBox::SetMaxLength).Default(0);
    published.Property("Sorted", &TCustomComboBox::Sorted, &TCustomComboBox::SetSorted).Default(false);
    published.Property("Items", &TCustomComboBox::Items, &TCustomComboBox::SetItems);
    // Also after Items: in the list styles, setting Text looks the string up among the items.
    published.Property("Text", &TCustomComboBox::ComboText, &TCustomComboBox::SetComboText);
    // After Items, so that a description's selection finds its item.
    published.Property("ItemIndex", &TCustomComboBox::ItemIndex, &TCustomComboBox::SetItemIndex).Default(-1);
    published.Property("OnChange", &TCustomComboBox::OnChange);
    published.Property("OnSelect", &TCustomComboBox::OnSelect);
    published.Property("OnDropDown", &TCustomComboBox::OnDropDown);
    published.Property("OnCloseUp", &TCustomComboBox::OnCloseUp);
    published.Property("OnDrawItem", &TCustomComboBox::OnDrawItem);
    published.Property("OnMeasureItem", &TCustomComboBox::OnMeasureItem);
}

VENEER_PUBLISH(TComboBox) {}

TCustomComboBox::TCustomComboBox(TComponent* owner)
    : TWinControl(owner), FItems(std::make_unique<TItemStrings>(*this, kComboBoxMessages)),
      FCanvas(std::make_unique<TCanvas>()) {
    StoreBounds(0, 0, 145, 21);
    SetTabStop(true);
    FClickEvents = false;
}

TCustomComboBox::~TCustomComboBox() {
    // The window goes before the members it reads.
    Destroying();
    // Done here and not left to the base destructor, where virtual calls would no longer reach
    // this class's overrides.
    DestroyHandle();
}

void TCustomComboBox::CreateParams(TCreateParams& params) {
    TWinControl::CreateParams(params);
    CreateSubClass(params, L"COMBOBOX");
    // Both tables are indexed by enum value, so their entries must stay in the order of
    // TComboBoxStyle and TEditCharCase.
    static constexpr DWORD kStyles[] = {CBS_DROPDOWN, CBS_SIMPLE, CBS_DROPDOWNLIST,
                                        CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                                        CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE};
    static constexpr DWORD kCases[] = {0, CBS_UPPERCASE, CBS_LOWERCASE};
    params.Style |= kStyles[FStyle] | kCases[FCharCase] | WS_VSCROLL | CBS_AUTOHSCROLL;
    // Without CBS_HASSTRINGS an owner-drawn combo box keeps only a data value per item, not its
    // text.
    if (IsOwnerDrawn()) params.Style |= CBS_HASSTRINGS;
    if (FSorted) params.Style |= CBS_SORT;
    // The height given to a drop-down combo box includes its open list. csSimple shows its list
    // all the time, so its height is already the whole.
    if (FStyle != csSimple) params.Height += DropDownHeight();
}

int TCustomComboBox::DropDownHeight() const {
    // An item height of 16 and 8 rows give 16 * 8 + 2 = 130.
    return FItemHeight * FDropDownCount + 2;
}

void TCustomComboBox::CreateWnd() {
    TWinControl::CreateWnd();
    // The items go first, because the selection sent at the end is an index into the window's
    // list.
    FItems->WindowCreated();
    // 0 means no limit was asked for, so the window keeps its own.
    if (FMaxLength) SendMessageW(FHandle, CB_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
    if (FStyle == csOwnerDrawFixed) SendMessageW(FHandle, CB_SETITEMHEIGHT, 0, FItemHeight);
    SendMessageW(FHandle, CB_SETCURSEL, static_cast<WPARAM>(FItemIndex), 0);
}

void TCustomComboBox::DestroyWnd() {
    // Must run while the window still exists, since ItemIndex asks it; CreateWnd sends the value
    // to the next window.
    FItemIndex = ItemIndex();
    FItems->WindowDestroying();
    TWinControl::DestroyWnd();
}

void TCustomComboBox::SetBounds(int left, int top, int width, int height) {
    if (HandleAllocated() && FStyle != csSimple) {
        // The window's height includes the dropped list; the control reports the closed height.
        SetWindowPos(FHandle, nullptr, left, top, width, height + DropDownHeight(), SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    TWinControl::SetBounds(left, top, width, height);
}

void TCustomComboBox::SetStyle(TComboBoxStyle value) {
    if (value == FStyle) return;
    FStyle = value;
    RecreateWnd();
}

void TCustomComboBox::SetItems(const TStrings* value) {
    if (value)
        FItems->Assign(*value);
    else
        FItems->Clear();
}

int TCustomComboBox::ItemIndex() const {
    // While there is a window it holds the true selection; FItemIndex stands in for it otherwise.
    // CB_GETCURSEL gives -1 when nothing is selected.
    if (!FHandle) return FItemIndex;
    return static_cast<int>(SendMessageW(FHandle, CB_GETCURSEL, 0, 0));
}

void TCustomComboBox::SetItemIndex(int value) {
    // An index outside the list clears the selection: with 3 items, 3 and -2 both become -1.
    // CB_SETCURSEL sends no CBN_SELCHANGE, so OnSelect and OnChange do not run for a change made
    // here.
    if (value < -1 || value >= FItems->Count()) value = -1;
    FItemIndex = value;
    if (FHandle) SendMessageW(FHandle, CB_SETCURSEL, static_cast<WPARAM>(value), 0);
}

void TCustomComboBox::SetDropDownCount(int value) {
    FDropDownCount = value < 1 ? 1 : value;
    // Setting the same bounds again makes SetBounds work out the window height with the new list
    // height.
    if (HandleAllocated()) SetBounds(Left(), Top(), Width(), Height());
}

void TCustomComboBox::SetItemHeight(int value) {
    FItemHeight = value < 1 ? 1 : value;
    if (FHandle && FStyle == csOwnerDrawFixed) SendMessageW(FHandle, CB_SETITEMHEIGHT, 0, FItemHeight);
}

void TCustomComboBox::SetSorted(bool value) {
    if (value == FSorted) return;
    FSorted = value;
    FItems->SetSorted(value);
    // CBS_SORT is fixed when the window is made, so a new window is needed besides sorting FItems.
    RecreateWnd();
}

void TCustomComboBox::SetMaxLength(int value) {
    FMaxLength = value < 0 ? 0 : value;
    if (FHandle) SendMessageW(FHandle, CB_LIMITTEXT, static_cast<WPARAM>(FMaxLength), 0);
}

void TCustomComboBox::SetCharCase(TEditCharCase value) {
    if (value == FCharCase) return;
    FCharCase = value;
    RecreateWnd();
}

bool TCustomComboBox::DroppedDown() const {
    return FHandle && SendMessageW(FHandle, CB_GETDROPPEDSTATE, 0, 0) != 0;
}

void TCustomComboBox::SetDroppedDown(bool value) {
    SendMessageW(Handle(), CB_SHOWDROPDOWN, value, 0);
}

void TCustomComboBox::SetComboText(const String& value) {
    // Only these two styles have an edit field that can hold free text; the others can only select
    // an existing item.
    if (FStyle == csSimple || FStyle == csDropDown) {
        SetText(value);
        return;
    }
    SetItemIndex(FItems->IndexOf(value));
}

void TCustomComboBox::Change() {
    if (OnChange) OnChange(this);
}

void TCustomComboBox::Select() {
    if (OnSelect) OnSelect(this);
}

void TCustomComboBox::DrawItem(int index, const RECT& rect, TOwnerDrawState state) {
    if (OnDrawItem) {
        OnDrawItem(this, index, rect, state);
        return;
    }
    // The default drawing, used only when no OnDrawItem handler is assigned.
    DrawItemText(*FCanvas, rect, FItems->Get(index));
}

void TCustomComboBox::MeasureItem(int index, int& height) {
    if (OnMeasureItem) OnMeasureItem(this, index, height);
}

void TCustomComboBox::WndProc(TMessage& message) {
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
        // itemID is unsigned, and -1 stands for the selection field, not an item; the cast makes
        // it negative so that MeasureItem never gets it. The field, and every item of the other
        // styles, takes FItemHeight.
        if (FStyle == csOwnerDrawVariable && static_cast<int>(item->itemID) >= 0)
            MeasureItem(static_cast<int>(item->itemID), height);
        item->itemHeight = static_cast<UINT>(height);
        message.Result = TRUE;
        return;
    }
    default: TWinControl::WndProc(message); return;
    }
}

void TCustomComboBox::CNCommand(TMessage& message) {
    switch (HIWORD(message.WParam)) {
    case CBN_EDITCHANGE: Change(); break;
    case CBN_SELCHANGE:
        // Saved before the handlers run. A selection by the user then raises Select first and
        // Change second, while typing in the edit field raises only Change.
        FItemIndex = ItemIndex();
        Select();
        Change();
        break;
    case CBN_DROPDOWN:
        if (OnDropDown) OnDropDown(this);
        break;
    case CBN_CLOSEUP:
        if (OnCloseUp) OnCloseUp(this);
        break;
    default: break;
    }
}

} // namespace veneer
