#include "app/controls/HistoryComboBox.h"

#include "ui/controls/Messages.h"
#include "ui/core/ClassBuilder.h"

#include <algorithm>

namespace veneer {

VENEER_PUBLISH(THistoryComboBox) {
    published.Property("MaxHistory", &THistoryComboBox::MaxHistory, &THistoryComboBox::SetMaxHistory)
        .Default(10);
    published.Property("MruSection", &THistoryComboBox::MruSection);
    published.Property("MruId", &THistoryComboBox::MruId);
    published.Property("RemoveItemCaption", &THistoryComboBox::RemoveItemCaption);
}

THistoryComboBox::THistoryComboBox(TComponent* owner) : TCustomComboBox(owner) {}

void THistoryComboBox::SetMaxHistory(int value) {
    FMaxHistory = std::max(1, value);
    TrimHistory();
}

void THistoryComboBox::AddToHistory(const String& text) {
    if (text.find_first_not_of(" \t") == String::npos) return;
    const int existing = Items()->IndexOf(text);
    if (existing == 0) return;
    if (existing > 0) Items()->Delete(existing);
    Items()->Insert(0, text);
    TrimHistory();
    SetItemIndex(0);
}

void THistoryComboBox::TrimHistory() {
    while (Items()->Count() > FMaxHistory)
        Items()->Delete(Items()->Count() - 1);
}

void THistoryComboBox::WndProc(TMessage& message) {
    // Enter in the edit part commits the entry, and so does leaving the box (the edit part has the focus,
    // so the box hears of it through CBN_KILLFOCUS).
    if (message.Msg == CN_KEYDOWN && message.WParam == VK_RETURN) AddToHistory(Text());
    if (message.Msg == CN_COMMAND && HIWORD(message.WParam) == CBN_KILLFOCUS) AddToHistory(Text());
    TCustomComboBox::WndProc(message);
}

} // namespace veneer
