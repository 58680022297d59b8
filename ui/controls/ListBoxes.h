// The LISTBOX-class controls: TCustomListBox / TListBox with Items, ItemIndex, multiple selection,
// sorting, columns and owner-drawn items.
#pragma once

#include "ui/controls/ItemStrings.h"
#include "ui/controls/OwnerDraw.h"
#include "ui/controls/WinControl.h"

#include <memory>

namespace veneer {

class TCanvas;

// The order matters: CreateParams uses the value as an index into its table of window styles.
VENEER_ENUM(TListBoxStyle, lbStandard, lbOwnerDrawFixed, lbOwnerDrawVariable)

class TCustomListBox : public TWinControl {
    VENEER_CLASS(TCustomListBox, TWinControl)
public:
    explicit TCustomListBox(TComponent* owner);
    ~TCustomListBox() override;

    // The list box owns the returned list; callers change its contents but must not delete it.
    TStrings* Items() const { return FItems.get(); }
    void SetItems(const TStrings* value);
    // The selected item (the focused one with MultiSelect); -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int value);
    bool Selected(int index) const;
    // With MultiSelect this changes one item and leaves the others; otherwise it goes through
    // SetItemIndex.
    void SetSelected(int index, bool value);
    int SelCount() const;
    TListBoxStyle Style() const { return FStyle; }
    // Recreates the window if the style changes, so a window handle kept by a caller becomes
    // stale.
    void SetStyle(TListBoxStyle value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool value);
    // 0: one column scrolled vertically; more: that many columns scrolled sideways.
    int Columns() const { return FColumns; }
    void SetColumns(int value);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int value);
    bool IntegralHeight() const { return FIntegralHeight; }
    void SetIntegralHeight(bool value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value);
    TCanvas* Canvas() const { return FCanvas.get(); }

    TDrawItemEvent OnDrawItem;
    TMeasureItemEvent OnMeasureItem;

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    // Called for each CN_DRAWITEM that needs painting; an override that skips the inherited method
    // also skips OnDrawItem.
    virtual void DrawItem(int index, const RECT& rect, TOwnerDrawState state);
    // Called only for lbOwnerDrawVariable, with height already set to ItemHeight.
    virtual void MeasureItem(int index, int& height);

private:
    void CNCommand(TMessage& message);

    // Built with a reference to this control, so it must not outlive it.
    std::unique_ptr<TItemStrings> FItems;
    std::unique_ptr<TCanvas> FCanvas;
    // SetItemIndex also writes it while a window exists, but ItemIndex then asks the window, as
    // the user may have moved the selection since.
    int FItemIndex = -1; // while there is no window
    TListBoxStyle FStyle = lbStandard;
    bool FMultiSelect = false;
    bool FSorted = false;
    int FColumns = 0;
    // In pixels and at least 1; standard-style boxes do not apply it to the window.
    int FItemHeight = 16;
    bool FIntegralHeight = false;
    // Holds only bsNone or bsSingle, as the setter reduces everything else.
    TFormBorderStyle FBorderStyle = bsSingle;
};

class TListBox : public TCustomListBox {
    VENEER_CLASS(TListBox, TCustomListBox)
public:
    explicit TListBox(TComponent* owner) : TCustomListBox(owner) {}
};

} // namespace veneer
