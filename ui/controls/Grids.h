// Grids: TCustomGrid (a table of cells over its own window: fixed rows and columns in FixedColor, the
// others scrolled with both bars and walked with the keyboard), TDrawGrid (the application draws the
// cells) and TStringGrid (the cells hold text).
#pragma once

#include "ui/controls/CustomControl.h"
#include "ui/controls/StdControlTypes.h"

#include <functional>
#include <map>
#include <utility>

namespace veneer {

// How a cell is drawn: fixed, the current cell, or neither.
struct TGridDrawState {
    bool Fixed = false;
    bool Selected = false;
};

class TCustomGrid : public TCustomControl {
    VENEER_CLASS(TCustomGrid, TCustomControl)
public:
    explicit TCustomGrid(TComponent* owner);

    int ColCount() const { return FColCount; }
    void SetColCount(int value);
    int RowCount() const { return FRowCount; }
    void SetRowCount(int value);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int value);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int value);
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int value);
    int DefaultRowHeight() const { return FDefaultRowHeight; }
    void SetDefaultRowHeight(int value);
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);

    // The current cell; never a fixed one while there are others.
    int Col() const { return FCol; }
    void SetCol(int value) { MoveTo(value, FRow); }
    int Row() const { return FRow; }
    void SetRow(int value) { MoveTo(FCol, value); }
    // The first scrolled row and column shown after the fixed ones.
    int TopRow() const { return FTopRow; }
    void SetTopRow(int value) { ScrollTo(FLeftCol, value); }
    int LeftCol() const { return FLeftCol; }
    void SetLeftCol(int value) { ScrollTo(value, FTopRow); }
    // Whole scrolled rows and columns the client area shows (at least one).
    int VisibleRowCount() const;
    int VisibleColCount() const;
    // The cell's rectangle in client coordinates; empty when it is scrolled out of sight.
    RECT CellRect(int col, int row) const;

    TNotifyEvent OnSelectCell;
    TNotifyEvent OnTopLeftChanged;

    void WndProc(TMessage& message) override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void Paint() override;
    // Draws one cell in `rect` of the canvas; the grid has filled it with its colour already.
    virtual void DrawCell(int col, int row, const RECT& rect, TGridDrawState state);

private:
    void WMScroll(int bar, unsigned code);
    void WMKeyDown(unsigned key);
    void WMLButtonDown(int x, int y);
    void MoveTo(int col, int row);
    void ScrollTo(int leftCol, int topRow);
    void UpdateScrollBars();
    void Changed();
    // The column (or row) at client offset `pixels`, or -1.
    int ColumnAt(int x) const;
    int RowAt(int y) const;
    int MaxTopRow() const;
    int MaxLeftCol() const;

    int FColCount = 5;
    int FRowCount = 5;
    int FFixedCols = 1;
    int FFixedRows = 1;
    int FDefaultColWidth = 64;
    int FDefaultRowHeight = 24;
    TColor FFixedColor = clBtnFace;
    TScrollStyle FScrollBars = ssBoth;
    int FCol = 1;
    int FRow = 1;
    int FTopRow = 1;
    int FLeftCol = 1;
};

class TDrawGrid : public TCustomGrid {
    VENEER_CLASS(TDrawGrid, TCustomGrid)
public:
    explicit TDrawGrid(TComponent* owner) : TCustomGrid(owner) {}

    std::function<void(TObject* sender, int col, int row, const RECT& rect, TGridDrawState state)> OnDrawCell;

protected:
    void DrawCell(int col, int row, const RECT& rect, TGridDrawState state) override;
};

class TStringGrid : public TDrawGrid {
    VENEER_CLASS(TStringGrid, TDrawGrid)
public:
    explicit TStringGrid(TComponent* owner) : TDrawGrid(owner) {}

    String Cells(int col, int row) const;
    void SetCells(int col, int row, const String& text);

protected:
    void DrawCell(int col, int row, const RECT& rect, TGridDrawState state) override;

private:
    std::map<std::pair<int, int>, String> FCells;
};

} // namespace veneer
