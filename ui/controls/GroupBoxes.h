// TCustomGroupBox / TGroupBox: an etched frame with its caption set into the top line; and
// TCustomRadioGroup / TRadioGroup, a group box whose Items are shown as child TRadioButtons laid
// out in Columns, one of them checked (ItemIndex).
#pragma once

#include "ui/controls/CustomControl.h"

#include <memory>
#include <vector>

namespace veneer {

class TRadioButton;
class TStringList;
class TStrings;

class TCustomGroupBox : public TCustomControl {
    VENEER_CLASS(TCustomGroupBox, TCustomControl)
public:
    explicit TCustomGroupBox(TComponent* owner);

    void WndProc(TMessage& message) override;

protected:
    void Paint() override;
    void AdjustClientRect(RECT& rect) const override;
    // The height of a line of the caption font.
    int CaptionHeight() const;
};

class TGroupBox : public TCustomGroupBox {
    VENEER_CLASS(TGroupBox, TCustomGroupBox)
public:
    explicit TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
};

class TCustomRadioGroup : public TCustomGroupBox {
    VENEER_CLASS(TCustomRadioGroup, TCustomGroupBox)
public:
    explicit TCustomRadioGroup(TComponent* owner);
    ~TCustomRadioGroup() override;

    // One radio button per line; changing the lines makes the buttons again.
    TStrings* Items() const;
    void SetItems(const TStrings* value);
    // 1 to 16 columns, filled top to bottom.
    int Columns() const { return FColumns; }
    void SetColumns(int value);
    // The checked button; -1 for none.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    int ButtonCount() const { return static_cast<int>(FButtons.size()); }
    TRadioButton* Buttons(int index) const;

protected:
    void Loaded() override;
    void Resize() override;
    // Called after the user checks a button (ItemIndex already set); fires OnClick.
    virtual void Changed();

private:
    void UpdateButtons();
    void ArrangeButtons();
    void ButtonClicked(TObject* sender);

    std::unique_ptr<TStringList> FItems;
    std::vector<TRadioButton*> FButtons; // children owned by this group
    int FColumns = 1;
    int FItemIndex = -1;
    bool FUpdating = false;
};

class TRadioGroup : public TCustomRadioGroup {
    VENEER_CLASS(TRadioGroup, TCustomRadioGroup)
public:
    explicit TRadioGroup(TComponent* owner) : TCustomRadioGroup(owner) {}
};

} // namespace veneer
