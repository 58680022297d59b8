/*
 * Keeps a grid of equally sized cells whose leading rows and columns stay fixed while the rest
 * scroll by whole cells. The state shared by all paths is the current cell (FCol, FRow) and the
 * first scrolled cell in sight (FLeftCol, FTopRow). Size and count changes run through Changed,
 * which clamps that state again; keys and clicks go through MoveTo, and MoveTo and the scroll bars
 * both end in ScrollTo. Paint asks CellRect where each cell lies and hands its inside to the
 * virtual DrawCell, which the draw grid turns into an event and the string grid into text.
 */
#include "ui/controls/Grids.h"

#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"

#include <algorithm>
#include <windowsx.h>

namespace veneer {

VENEER_PUBLISH(TCustomGrid) {
    published.Property("ColCount", &TCustomGrid::ColCount, &TCustomGrid::SetColCount).Default(5);
    published.Property("RowCount", &TCustomGrid::RowCount, &TCustomGrid::SetRowCount).Default(5);
    published.Property("FixedCols", &TCustomGrid::FixedCols, &TCustomGrid::SetFixedCols).Default(1);
    published.Property("FixedRows", &TCustomGrid::FixedRows, &TCustomGrid::SetFixedRows).Default(1);
    published.Property("DefaultColWidth", &TCustomGrid::DefaultColWidth, &TCustomGrid::SetDefaultColWidth)
        .Default(64);
    published.Property("DefaultRowHeight", &TCustomGrid::DefaultRowHeight, &TCustomGrid::SetDefaultRowHeight)
        .Default(24);
    published.Property("FixedColor", &TCustomGrid::FixedColor, &TCustomGrid::SetFixedColor)
        .Idents(ColorIdents());
    published.Property("ScrollBars", &TCustomGrid::ScrollBars, &TCustomGrid::SetScrollBars).Default(ssBoth);
}
VENEER_PUBLISH(TDrawGrid) {}
VENEER_PUBLISH(TStringGrid) {}

namespace {
constexpr TColor GridLineColor = clSilver;
} // namespace

TCustomGrid::TCustomGrid(TComponent* owner) : TCustomControl(owner) {
    StoreBounds(0, 0, 320, 120);
    SetColor(clWindow);
    SetTabStop(true);
}

void TCustomGrid::CreateParams(TCreateParams& params) {
    TCustomControl::CreateParams(params);
    params.Style |= ScrollStyleBits(FScrollBars) | WS_TABSTOP;
    params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomGrid::CreateWnd() {
    TCustomControl::CreateWnd();
    // Counts set before the window existed could not reach its scroll bars, since UpdateScrollBars
    // returns early without a handle.
    UpdateScrollBars();
}

void TCustomGrid::SetColCount(int value) {
    FColCount = std::max(1, value);
    // At least one column always scrolls: SetColCount(0) gives one column and no fixed ones.
    // Changed relies on this, because std::clamp needs a lower bound no greater than the upper.
    FFixedCols = std::min(FFixedCols, FColCount - 1);
    Changed();
}

void TCustomGrid::SetRowCount(int value) {
    FRowCount = std::max(1, value);
    FFixedRows = std::min(FFixedRows, FRowCount - 1);
    Changed();
}

void TCustomGrid::SetFixedCols(int value) {
    FFixedCols = std::clamp(value, 0, FColCount - 1);
    Changed();
}

void TCustomGrid::SetFixedRows(int value) {
    FFixedRows = std::clamp(value, 0, FRowCount - 1);
    Changed();
}

void TCustomGrid::SetDefaultColWidth(int value) {
    // The width is a divisor in VisibleColCount and ColumnAt, so it must not reach zero.
    FDefaultColWidth = std::max(1, value);
    Changed();
}

void TCustomGrid::SetDefaultRowHeight(int value) {
    FDefaultRowHeight = std::max(1, value);
    Changed();
}

void TCustomGrid::SetFixedColor(TColor value) {
    FFixedColor = value;
    Invalidate();
}

void TCustomGrid::SetScrollBars(TScrollStyle value) {
    if (value == FScrollBars) return;
    FScrollBars = value;
    // The bars are window styles chosen in CreateParams, so an existing window is made again;
    // without one the new value simply waits for creation.
    if (HandleAllocated()) RecreateWnd();
}

// Every setter that alters counts or cell sizes ends here, as does WM_SIZE. The fixed counts must
// already be valid. It moves the current cell and the top-left cell without raising OnSelectCell
// or OnTopLeftChanged.
void TCustomGrid::Changed() {
    // The current cell and the top-left cell stay among the scrolled ones.
    FCol = std::clamp(FCol, FFixedCols, FColCount - 1);
    FRow = std::clamp(FRow, FFixedRows, FRowCount - 1);
    FLeftCol = std::clamp(FLeftCol, FFixedCols, MaxLeftCol());
    FTopRow = std::clamp(FTopRow, FFixedRows, MaxTopRow());
    UpdateScrollBars();
    Invalidate();
}

// Counts only whole rows below the fixed ones. With a client height of 116, one fixed row and rows
// of 24, (116 - 24) / 24 gives 3. The result is at least 1 even when nothing fits, so paging
// always moves.
int TCustomGrid::VisibleRowCount() const {
    const int room = (ClientHeight() - FFixedRows * FDefaultRowHeight) / FDefaultRowHeight;
    return std::max(1, std::min(room, FRowCount - FFixedRows));
}

int TCustomGrid::VisibleColCount() const {
    const int room = (ClientWidth() - FFixedCols * FDefaultColWidth) / FDefaultColWidth;
    return std::max(1, std::min(room, FColCount - FFixedCols));
}

// The furthest top row that still fills the view: 5 rows with 3 visible give 2, which shows rows 2
// to 4. It never falls below FFixedRows, as the clamps require.
int TCustomGrid::MaxTopRow() const {
    return std::max(FFixedRows, FRowCount - VisibleRowCount());
}

int TCustomGrid::MaxLeftCol() const {
    return std::max(FFixedCols, FColCount - VisibleColCount());
}

// Gives an empty rectangle for a cell that is out of range, scrolled away or beyond the client
// area; callers test for that. With one fixed column, FLeftCol 3 and width 64, column 4 sits in
// slot 1 + 4 - 3 = 2, so x is 128. A cell cut by the right or bottom edge keeps its full size.
RECT TCustomGrid::CellRect(int col, int row) const {
    if (col < 0 || row < 0 || col >= FColCount || row >= FRowCount) return {};
    if (col >= FFixedCols && col < FLeftCol) return {};
    if (row >= FFixedRows && row < FTopRow) return {};
    const int x = (col < FFixedCols ? col : FFixedCols + col - FLeftCol) * FDefaultColWidth;
    const int y = (row < FFixedRows ? row : FFixedRows + row - FTopRow) * FDefaultRowHeight;
    if (x >= ClientWidth() || y >= ClientHeight()) return {};
    // The last pixel of each side is the grid line.
    return RECT{x, y, x + FDefaultColWidth - 1, y + FDefaultRowHeight - 1};
}

// The reverse of CellRect's slot sum: with the same numbers x = 130 falls in slot 2, which is
// column 3 + 2 - 1 = 4. The grid line pixel counts as part of its cell, and -1 means no column.
int TCustomGrid::ColumnAt(int x) const {
    if (x < 0) return -1;
    const int slot = x / FDefaultColWidth;
    const int col = slot < FFixedCols ? slot : FLeftCol + slot - FFixedCols;
    return col < FColCount ? col : -1;
}

int TCustomGrid::RowAt(int y) const {
    if (y < 0) return -1;
    const int slot = y / FDefaultRowHeight;
    const int row = slot < FFixedRows ? slot : FTopRow + slot - FFixedRows;
    return row < FRowCount ? row : -1;
}

void TCustomGrid::UpdateScrollBars() {
    if (!HandleAllocated()) return;
    const auto set = [this](int bar, int fixed, int count, int visible, int pos) {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        info.nMin = fixed;
        info.nMax = count - 1;
        // Windows stops the thumb at nMax - nPage + 1, which matches MaxTopRow: for 5 rows and 3
        // visible, 4 - 3 + 1 = 2.
        info.nPage = static_cast<UINT>(visible);
        info.nPos = pos;
        SetScrollInfo(Handle(), bar, &info, TRUE);
    };
    if (FScrollBars == ssVertical || FScrollBars == ssBoth)
        set(SB_VERT, FFixedRows, FRowCount, VisibleRowCount(), FTopRow);
    if (FScrollBars == ssHorizontal || FScrollBars == ssBoth)
        set(SB_HORZ, FFixedCols, FColCount, VisibleColCount(), FLeftCol);
}

// Accepts any position and clamps it, so callers may overshoot. OnTopLeftChanged fires only when
// the view really moved, after the new position is stored.
void TCustomGrid::ScrollTo(int leftCol, int topRow) {
    leftCol = std::clamp(leftCol, FFixedCols, MaxLeftCol());
    topRow = std::clamp(topRow, FFixedRows, MaxTopRow());
    if (leftCol == FLeftCol && topRow == FTopRow) return;
    FLeftCol = leftCol;
    FTopRow = topRow;
    UpdateScrollBars();
    Invalidate();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
}

void TCustomGrid::MoveTo(int col, int row) {
    col = std::clamp(col, FFixedCols, FColCount - 1);
    row = std::clamp(row, FFixedRows, FRowCount - 1);
    const bool moved = col != FCol || row != FRow;
    // Stored before scrolling, so an OnTopLeftChanged handler already sees the new current cell.
    FCol = col;
    FRow = row;
    // The current cell is brought into sight.
    int top = FTopRow, left = FLeftCol;
    if (row < top) top = row;
    // Scrolls just far enough to make the row the last whole one: with top 1 and 3 visible, row 5
    // gives top 5 - 3 + 1 = 3.
    if (row >= top + VisibleRowCount()) top = row - VisibleRowCount() + 1;
    if (col < left) left = col;
    if (col >= left + VisibleColCount()) left = col - VisibleColCount() + 1;
    ScrollTo(left, top);
    // Choosing the current cell again may still scroll it into sight, but raises no OnSelectCell.
    if (!moved) return;
    Invalidate();
    if (OnSelectCell) OnSelectCell(this);
}

void TCustomGrid::WndProc(TMessage& message) {
    switch (message.Msg) {
    // Without this answer a dialog-style message loop would use the arrow keys to move between
    // controls.
    case WM_GETDLGCODE: message.Result = DLGC_WANTARROWS; return;
    case WM_VSCROLL:
    case WM_HSCROLL:
        // LParam is zero for the window's own bars; a scroll bar control sends its handle there,
        // and that message goes on to the base class.
        if (message.LParam == 0) {
            WMScroll(message.Msg == WM_VSCROLL ? SB_VERT : SB_HORZ, LOWORD(message.WParam));
            message.Result = 0;
            return;
        }
        break;
    case WM_KEYDOWN: WMKeyDown(static_cast<unsigned>(message.WParam)); return;
    case WM_LBUTTONDOWN: WMLButtonDown(GET_X_LPARAM(message.LParam), GET_Y_LPARAM(message.LParam)); break;
    case WM_SIZE:
        // The base class handles the new size first, then Changed works out the visible counts and
        // limits again.
        TCustomControl::WndProc(message);
        Changed();
        return;
    default: break;
    }
    TCustomControl::WndProc(message);
}

void TCustomGrid::WMScroll(int bar, unsigned code) {
    const bool vertical = bar == SB_VERT;
    const int current = vertical ? FTopRow : FLeftCol;
    const int page = vertical ? VisibleRowCount() : VisibleColCount();
    int pos = current;
    // The horizontal codes share their values with the vertical ones, so one switch serves both
    // bars. Positions may leave the range here, as SB_TOP and SB_BOTTOM do, because ScrollTo
    // clamps them.
    switch (code) {
    case SB_LINEUP: --pos; break;
    case SB_LINEDOWN: ++pos; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = vertical ? FRowCount : FColCount; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
        // The 32-bit position: the message's word would cut a long grid short.
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_TRACKPOS;
        if (GetScrollInfo(Handle(), bar, &info)) pos = info.nTrackPos;
        break;
    }
    default: return;
    }
    if (vertical)
        ScrollTo(FLeftCol, pos);
    else
        ScrollTo(pos, FTopRow);
}

// Targets are not checked here: MoveTo clamps them, so Up on the first scrolled row stays put.
void TCustomGrid::WMKeyDown(unsigned key) {
    const bool control = GetKeyState(VK_CONTROL) < 0;
    switch (key) {
    case VK_UP: MoveTo(FCol, FRow - 1); break;
    case VK_DOWN: MoveTo(FCol, FRow + 1); break;
    case VK_LEFT: MoveTo(FCol - 1, FRow); break;
    case VK_RIGHT: MoveTo(FCol + 1, FRow); break;
    case VK_PRIOR: MoveTo(FCol, FRow - VisibleRowCount()); break;
    case VK_NEXT: MoveTo(FCol, FRow + VisibleRowCount()); break;
    case VK_HOME: MoveTo(FFixedCols, control ? FFixedRows : FRow); break;
    case VK_END: MoveTo(FColCount - 1, control ? FRowCount - 1 : FRow); break;
    default: break;
    }
}

void TCustomGrid::WMLButtonDown(int x, int y) {
    if (GetFocus() != Handle()) ::SetFocus(Handle());
    const int col = ColumnAt(x), row = RowAt(y);
    // Fixed cells cannot become current, and the -1 of a click outside the cells fails the same
    // test.
    if (col >= FFixedCols && row >= FFixedRows) MoveTo(col, row);
}

void TCustomGrid::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush().SetColor(Color());
    canvas.FillRect(RECT{0, 0, ClientWidth(), ClientHeight()});
    // One column more than the whole ones, so that a column cut by the right edge is painted too;
    // paintCell skips it if CellRect finds it outside.
    const int lastCol = std::min(FColCount, FLeftCol + VisibleColCount() + 1);
    const int lastRow = std::min(FRowCount, FTopRow + VisibleRowCount() + 1);
    const auto paintCell = [&](int col, int row) {
        const RECT rect = CellRect(col, row);
        if (rect.right <= rect.left) return;
        const TGridDrawState state{col < FFixedCols || row < FFixedRows, col == FCol && row == FRow};
        canvas.Brush().SetColor(GridLineColor);
        // The line colour is laid one pixel past the cell to the right and below, and the next
        // fill covers all but that edge, leaving the grid lines.
        canvas.FillRect(RECT{rect.left, rect.top, rect.right + 1, rect.bottom + 1});
        canvas.Brush().SetColor(state.Fixed ? FFixedColor : state.Selected ? clHighlight : Color());
        canvas.FillRect(rect);
        DrawCell(col, row, rect, state);
    };
    for (int row = 0; row < lastRow; ++row) {
        if (row >= FFixedRows && row < FTopRow) continue;
        for (int col = 0; col < lastCol; ++col)
            if (col < FFixedCols || col >= FLeftCol) paintCell(col, row);
    }
}

void TCustomGrid::DrawCell(int, int, const RECT&, TGridDrawState) {}

void TDrawGrid::DrawCell(int col, int row, const RECT& rect, TGridDrawState state) {
    if (OnDrawCell) OnDrawCell(this, col, row, rect, state);
}

String TStringGrid::Cells(int col, int row) const {
    const auto found = FCells.find({col, row});
    return found == FCells.end() ? String() : found->second;
}

void TStringGrid::SetCells(int col, int row, const String& text) {
    // Only non-empty texts are stored, and Cells answers an empty string for the rest. Indices are
    // not checked against the counts, so a text outside the grid is kept but repaints nothing.
    if (text.empty())
        FCells.erase({col, row});
    else
        FCells[{col, row}] = text;
    const RECT rect = CellRect(col, row);
    // No background erase is needed, since Paint fills the whole cell itself.
    if (HandleAllocated() && rect.right > rect.left) InvalidateRect(Handle(), &rect, FALSE);
}

void TStringGrid::DrawCell(int col, int row, const RECT& rect, TGridDrawState state) {
    // OnDrawCell runs first, so the cell's text lands on top of whatever the handler drew.
    TDrawGrid::DrawCell(col, row, rect, state);
    const String text = Cells(col, row);
    if (text.empty()) return;
    TCanvas& canvas = *Canvas();
    canvas.Font().SetColor(state.Selected && !state.Fixed ? clHighlightText : clWindowText);
    // Keeps the text from painting its own background box over the cell.
    SetBkMode(canvas.Handle(), TRANSPARENT);
    canvas.TextRect(rect, rect.left + 2, rect.top + 2, text);
}

} // namespace veneer
