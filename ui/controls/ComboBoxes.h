// The COMBOBOX-class controls: TCustomComboBox / TComboBox with the drop-down, drop-down list,
// simple and owner-drawn styles, Items, ItemIndex and the height of the dropped list.
#pragma once

#include "ui/controls/ItemStrings.h"
#include "ui/controls/OwnerDraw.h"
#include "ui/controls/StdControlTypes.h"
#include "ui/controls/WinControl.h"

#include <memory>

namespace veneer {

class TCanvas;

VENEER_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable)

class TCustomComboBox : public TWinControl {
    VENEER_CLASS(TCustomComboBox, TWinControl)
public:
    explicit TCustomComboBox(TComponent* owner);
    ~TCustomComboBox() override;

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle value);
    TStrings* Items() const { return FItems.get(); }
    void SetItems(const TStrings* value);
    // -1: nothing selected.
    int ItemIndex() const;
    void SetItemIndex(int value);
    // How many items the dropped list shows before it scrolls.
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int value);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int value);
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase value);
    bool DroppedDown() const;
    void SetDroppedDown(bool value);
    // The text; a drop-down list can only show one of its items, so setting selects that item.
    String ComboText() const { return Text(); }
    void SetComboText(const String& value);
    // The canvas an owner-drawn item is painted on, bound while DrawItem runs.
    TCanvas* Canvas() const { return FCanvas.get(); }

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    void SetBounds(int left, int top, int width, int height) override;
    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    // Paints item index (owner-drawn styles): OnDrawItem, or its text.
    virtual void DrawItem(int index, const RECT& rect, TOwnerDrawState state);
    virtual void MeasureItem(int index, int& height);
    virtual void Change();
    virtual void Select();
    bool IsOwnerDrawn() const { return FStyle == csOwnerDrawFixed || FStyle == csOwnerDrawVariable; }
    // The extra window height that holds the dropped list.
    int DropDownHeight() const;

private:
    void CNCommand(TMessage& message);

    std::unique_ptr<TItemStrings> FItems;
    std::unique_ptr<TCanvas> FCanvas;
    TComboBoxStyle FStyle = csDropDown;
    int FItemIndex = -1; // while there is no window
    int FDropDownCount = 8;
    int FItemHeight = 16;
    bool FSorted = false;
    int FMaxLength = 0;
    TEditCharCase FCharCase = ecNormal;
};

class TComboBox : public TCustomComboBox {
    VENEER_CLASS(TComboBox, TCustomComboBox)
public:
    explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) {}
};

} // namespace veneer
