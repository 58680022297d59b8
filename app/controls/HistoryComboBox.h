// A combo box that remembers what was typed into it: the most recently used entries come first.
#pragma once

#include "ui/controls/ComboBoxes.h"

namespace veneer {

class THistoryComboBox : public TCustomComboBox {
    VENEER_CLASS(THistoryComboBox, TCustomComboBox)
public:
    explicit THistoryComboBox(TComponent* owner);

    // Where another program would keep the list between runs; this one keeps it for the session.
    String MruSection;
    String MruId;
    String RemoveItemCaption;
    int MaxHistory() const { return FMaxHistory; }
    void SetMaxHistory(int value);

    // Moves text to the top of the list (adding it when new); blank text is not remembered.
    void AddToHistory(const String& text);

protected:
    void WndProc(TMessage& message) override;

private:
    void TrimHistory();
    int FMaxHistory = 10;
};

} // namespace veneer
