// The item views of the common controls: TListView (SysListView32: icons, a list or a report with
// column headers) and TTreeView (SysTreeView32). Thin wrappers: the lines of Items (and Columns) are
// kept here and put into the window whenever it is made or they change.
#pragma once

#include "ui/controls/WinControl.h"
#include "ui/core/Strings.h"

#include <memory>
#include <string>
#include <vector>

namespace veneer {

VENEER_ENUM(TViewStyle, vsIcon, vsSmallIcon, vsList, vsReport)

class TCustomListView : public TWinControl {
    VENEER_CLASS(TCustomListView, TWinControl)
public:
    explicit TCustomListView(TComponent* owner);
    ~TCustomListView() override;

    TViewStyle ViewStyle() const { return FViewStyle; }
    void SetViewStyle(TViewStyle value);
    // Item captions, one per line.
    TStrings* Items() const { return FItems.get(); }
    void SetItems(const TStrings* value);
    // Column captions of the report view, one per line; every column ColumnWidth wide.
    TStrings* Columns() const { return FColumns.get(); }
    void SetColumns(const TStrings* value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool value);
    bool ShowColumnHeaders() const { return FShowColumnHeaders; }
    void SetShowColumnHeaders(bool value);
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value);

    static constexpr int ColumnWidth = 80;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;

private:
    void SyncWindow();
    void SyncColumns();
    void SyncItems();

    std::unique_ptr<TStringList> FItems;
    std::unique_ptr<TStringList> FColumns;
    // The item texts the window holds, so that a change sends only what differs (an item added at the
    // end is one insert, and the items before it keep their selection and focus).
    std::vector<std::wstring> FShownItems;
    TViewStyle FViewStyle = vsIcon;
    bool FReadOnly = false;
    bool FMultiSelect = false;
    bool FShowColumnHeaders = true;
    bool FRowSelect = false;
    TFormBorderStyle FBorderStyle = bsSingle;
};

class TListView : public TCustomListView {
    VENEER_CLASS(TListView, TCustomListView)
public:
    explicit TListView(TComponent* owner) : TCustomListView(owner) {}
};

class TCustomTreeView : public TWinControl {
    VENEER_CLASS(TCustomTreeView, TWinControl)
public:
    explicit TCustomTreeView(TComponent* owner);
    ~TCustomTreeView() override;

    // Node captions, one per line; each leading tab puts a node one level below the last node of the
    // level above (a line indented deeper than that is placed one level down).
    TStrings* Items() const { return FItems.get(); }
    void SetItems(const TStrings* value);
    bool ShowLines() const { return FShowLines; }
    void SetShowLines(bool value);
    bool ShowButtons() const { return FShowButtons; }
    void SetShowButtons(bool value);
    bool ShowRoot() const { return FShowRoot; }
    void SetShowRoot(bool value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool value);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle value);

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;

private:
    void SyncWindow();
    void SetStyleFlag(bool& flag, bool value);

    std::unique_ptr<TStringList> FItems;
    bool FShowLines = true;
    bool FShowButtons = true;
    bool FShowRoot = true;
    bool FReadOnly = false;
    bool FHideSelection = true;
    TFormBorderStyle FBorderStyle = bsSingle;
};

class TTreeView : public TCustomTreeView {
    VENEER_CLASS(TTreeView, TCustomTreeView)
public:
    explicit TTreeView(TComponent* owner) : TCustomTreeView(owner) {}
};

} // namespace veneer
