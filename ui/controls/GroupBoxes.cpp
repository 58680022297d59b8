/*
 * Paints an etched frame with its caption set into the top line, and keeps a column of radio
 * buttons in step with a list of lines. A change to the list rebuilds the buttons, which restores
 * the checked index and then lays them out. While the component is loading, values are only
 * stored; Loaded then builds the buttons from them. FUpdating separates checks made by code from
 * clicks by the user, so only the latter reach Changed.
 */
#include "ui/controls/GroupBoxes.h"

#include "ui/controls/Buttons.h"
#include "ui/core/AutoReset.h"
#include "ui/graphics/GdiHandles.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"

#include <algorithm>

namespace veneer {

VENEER_PUBLISH(TCustomGroupBox) {}

VENEER_PUBLISH(TGroupBox) {}

VENEER_PUBLISH(TCustomRadioGroup) {
    published.Property("Columns", &TCustomRadioGroup::Columns, &TCustomRadioGroup::SetColumns).Default(1);
    published.Property("Items", &TCustomRadioGroup::Items, &TCustomRadioGroup::SetItems);
    published.Property("ItemIndex", &TCustomRadioGroup::ItemIndex, &TCustomRadioGroup::SetItemIndex)
        .Default(-1);
}

VENEER_PUBLISH(TRadioGroup) {}

// --- TCustomGroupBox

TCustomGroupBox::TCustomGroupBox(TComponent* owner) : TCustomControl(owner) {
    StoreBounds(0, 0, 185, 105);
    SetColor(clBtnFace);
}

int TCustomGroupBox::CaptionHeight() const {
    HDC screen = GetDC(nullptr);
    SIZE size{};
    {
        // The inner scope puts the old font back before the DC is released.
        ScopedSelectObject font(screen, Font()->Handle());
        GetTextExtentPoint32W(screen, L"0", 1, &size);
    }
    ReleaseDC(nullptr, screen);
    return size.cy;
}

void TCustomGroupBox::AdjustClientRect(RECT& rect) const {
    // Children start below the caption line and 2 pixels inside the rest: with a 13 pixel line,
    // 185 x 105 becomes (2, 15)-(183, 103).
    rect.top += CaptionHeight();
    InflateRect(&rect, -2, -2);
}

void TCustomGroupBox::WndProc(TMessage& message) {
    if (message.Msg == CM_DIALOGKEY) {
        // Only this message goes to the children; it returns here, so the inherited handler does
        // not see it.
        Broadcast(message);
        return;
    }
    TCustomControl::WndProc(message);
}

void TCustomGroupBox::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Font().Assign(*Font());
    canvas.Brush().SetColor(Color());
    const int textHeight = canvas.TextHeight("0");
    RECT frame = ClientRect();
    // The line runs through the middle of the caption: a text height of 16 puts it at 7.
    frame.top = textHeight / 2 - 1;
    HDC dc = canvas.Handle();
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);

    const std::wstring caption = Widen(Caption());
    if (caption.empty()) return;
    RECT box{8, 0, 0, textHeight};
    // DT_CALCRECT draws nothing; it sets the right and bottom of box, which the fill below needs.
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &box, DT_CALCRECT | DT_SINGLELINE);
    // The caption sits on an opaque band of the group's colour that cuts the line.
    canvas.FillRect(box);
    ScopedBkMode transparent(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(Enabled() ? Font()->Color() : clGrayText));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &box, DT_SINGLELINE);
}

// --- TCustomRadioGroup

TCustomRadioGroup::TCustomRadioGroup(TComponent* owner)
    : TCustomGroupBox(owner), FItems(std::make_unique<TStringList>()) {
    FItems->OnChange = TNotifyEvent([this](TObject*) {
        if (!IsLoading()) UpdateButtons();
    });
}

TCustomRadioGroup::~TCustomRadioGroup() {
    // The list outlives this body, so a late change to it must not call UpdateButtons on a
    // half-destroyed group.
    FItems->OnChange = nullptr;
}

TStrings* TCustomRadioGroup::Items() const {
    return FItems.get();
}

void TCustomRadioGroup::SetItems(const TStrings* value) {
    if (value)
        FItems->Assign(*value);
    else
        FItems->Clear();
}

TRadioButton* TCustomRadioGroup::Buttons(int index) const {
    if (index < 0 || index >= ButtonCount()) throw EListError("radio group button index out of bounds");
    return FButtons[static_cast<size_t>(index)];
}

void TCustomRadioGroup::SetColumns(int value) {
    // At least 1, because ArrangeButtons divides by FColumns.
    FColumns = std::clamp(value, 1, 16);
    ArrangeButtons();
}

void TCustomRadioGroup::SetItemIndex(int value) {
    if (IsLoading()) {
        FItemIndex = value; // the buttons exist once everything is read
        return;
    }
    // An index with no button means none checked: with 3 buttons, 3 becomes -1.
    if (value < -1 || value >= ButtonCount()) value = -1;
    FItemIndex = value;
    // SetChecked can raise a button's OnClick; the flag makes ButtonClicked ignore it.
    AutoReset updating(FUpdating, true);
    for (int i = 0; i < ButtonCount(); ++i)
        FButtons[static_cast<size_t>(i)]->SetChecked(i == value);
}

void TCustomRadioGroup::Loaded() {
    TCustomGroupBox::Loaded();
    // Needs loading to be over, or SetItemIndex would store the index and check nothing.
    UpdateButtons();
}

void TCustomRadioGroup::Resize() {
    TCustomGroupBox::Resize();
    ArrangeButtons();
}

void TCustomRadioGroup::UpdateButtons() {
    // Fewer lines: drop the last buttons; more: add buttons. Every button takes its line's caption.
    while (ButtonCount() > FItems->Count()) {
        delete FButtons.back();
        FButtons.pop_back();
    }
    while (ButtonCount() < FItems->Count()) {
        auto* button = new TRadioButton(this);
        button->OnClick = TNotifyEvent(this, &TCustomRadioGroup::ButtonClicked);
        button->SetParent(this);
        FButtons.push_back(button);
    }
    for (int i = 0; i < ButtonCount(); ++i) {
        TRadioButton* button = FButtons[static_cast<size_t>(i)];
        button->SetCaption(FItems->Get(i));
        button->SetEnabled(Enabled());
    }
    // Checks the index again against the new count: going from 5 lines to 3 with index 4 leaves
    // -1.
    SetItemIndex(FItemIndex);
    ArrangeButtons();
}

void TCustomRadioGroup::ArrangeButtons() {
    if (FButtons.empty()) return;
    const int count = ButtonCount();
    // Rounded up, so 7 buttons in 3 columns give 3 per column, and button 4 lands in column 1, row
    // 1.
    const int perColumn = (count + FColumns - 1) / FColumns;
    const int buttonWidth = (Width() - 10) / FColumns;
    const int fontHeight = CaptionHeight();
    const int usable = Height() - fontHeight - 5;
    const int buttonHeight = usable / perColumn;
    // Half of the pixels left over by the division goes above the first row: 87 usable pixels for
    // 4 rows give a height of 21 and 1 extra pixel on top.
    const int topMargin = fontHeight + 1 + (usable % perColumn) / 2;
    for (int i = 0; i < count; ++i) {
        const int column = i / perColumn, row = i % perColumn;
        FButtons[static_cast<size_t>(i)]->SetBounds(column * buttonWidth + 8, row * buttonHeight + topMargin,
                                                    buttonWidth, buttonHeight);
    }
}

void TCustomRadioGroup::ButtonClicked(TObject* sender) {
    if (FUpdating) return;
    const auto found = std::find(FButtons.begin(), FButtons.end(), sender);
    if (found == FButtons.end()) return;
    // Set before Changed, so an OnClick handler reads the new index.
    FItemIndex = static_cast<int>(found - FButtons.begin());
    Changed();
}

void TCustomRadioGroup::Changed() {
    Click();
}

} // namespace veneer
