// The grids on real windows: fixed cells in FixedColor, scrolling with both bars (lines, pages and the
// 32-bit thumb position), keyboard navigation that keeps the current cell in sight, and the published
// properties a form description and the skins reach by name.
#include "ControlTestSupport.h"

#include "ui/controls/Form.h"
#include "ui/controls/Grids.h"
#include "ui/core/PropertyAccess.h"

#include <gtest/gtest.h>

namespace veneer::test {
namespace {

// Writes an integer property as the skins do, by its name.
void WriteOrdinalByName(TObject* instance, std::string_view name, int64_t value) {
    const TPropInfo* info = GetPropInfo(instance, name);
    ASSERT_NE(info, nullptr) << name;
    ASSERT_EQ(info->Kind, TTypeKind::Integer) << name;
    ASSERT_TRUE(info->WriteOrdinal) << name;
    info->WriteOrdinal(*instance, value);
}

class GridTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        FForm = ShowForm(400, 300);
        FGrid = new TStringGrid(FForm);
        // Client area of 6 columns of 50 and 6 rows of 20 once the bars take their room.
        FGrid->SetDefaultColWidth(50);
        FGrid->SetDefaultRowHeight(20);
        FGrid->SetColCount(20);
        FGrid->SetRowCount(100);
        FGrid->SetParent(FForm);
        FGrid->SetBounds(10, 10, 300 + Frame().cx, 120 + Frame().cy);
        FGrid->HandleNeeded();
        PumpQueued();
    }
    void TearDown() override {
        delete FForm;
        ControlTest::TearDown();
    }
    // What the border and both bars take of the window.
    static SIZE Frame() {
        return {2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL),
                2 * GetSystemMetrics(SM_CYEDGE) + GetSystemMetrics(SM_CYHSCROLL)};
    }
    int BarPos(int bar) const { return GetScrollPos(FGrid->Handle(), bar); }

    TForm* FForm = nullptr;
    TStringGrid* FGrid = nullptr;
};

TEST_F(GridTest, FixedCellsShowFixedColorAndTheOthersTheGridsColour) {
    FGrid->SetFixedColor(RGB(10, 200, 30));
    FGrid->SetColor(RGB(240, 240, 200));
    FGrid->SetCol(3); // the current cell is elsewhere
    UpdateWindow(FGrid->Handle());
    PumpQueued();
    const HDC dc = GetDC(FGrid->Handle());
    EXPECT_EQ(GetPixel(dc, 25, 5), RGB(10, 200, 30)) << "the fixed corner cell";
    EXPECT_EQ(GetPixel(dc, 75, 5), RGB(10, 200, 30)) << "a fixed row's cell";
    EXPECT_EQ(GetPixel(dc, 5, 45), RGB(10, 200, 30)) << "a fixed column's cell";
    EXPECT_EQ(GetPixel(dc, 75, 45), RGB(240, 240, 200)) << "a scrolled cell";
    ReleaseDC(FGrid->Handle(), dc);
}

TEST_F(GridTest, TheBarsScrollByLinePageAndThumbAndFollowTheTopLeftCell) {
    ASSERT_EQ(FGrid->VisibleRowCount(), 5);
    const HWND grid = FGrid->Handle();
    const struct {
        const char* what;
        UINT msg;
        WPARAM code;
        int topRow, leftCol;
    } steps[] = {
        {"line down", WM_VSCROLL, SB_LINEDOWN, 2, 1},
        {"page down", WM_VSCROLL, SB_PAGEDOWN, 7, 1},
        {"line up", WM_VSCROLL, SB_LINEUP, 6, 1},
        {"bottom stops at the last page", WM_VSCROLL, SB_BOTTOM, 95, 1},
        {"page right", WM_HSCROLL, SB_PAGERIGHT, 95, 6},
        {"top", WM_VSCROLL, SB_TOP, 1, 6},
    };
    for (const auto& s : steps) {
        SendMessageW(grid, s.msg, s.code, 0);
        EXPECT_EQ(FGrid->TopRow(), s.topRow) << s.what;
        EXPECT_EQ(FGrid->LeftCol(), s.leftCol) << s.what;
        EXPECT_EQ(BarPos(SB_VERT), s.topRow) << s.what;
        EXPECT_EQ(BarPos(SB_HORZ), s.leftCol) << s.what;
    }
    // A thumb position beyond 16 bits comes from the bar, not from the message's word.
    FGrid->SetRowCount(100000);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    info.nPos = 70000;
    SetScrollInfo(grid, SB_VERT, &info, FALSE);
    SendMessageW(grid, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 70000 & 0xFFFF), 0);
    EXPECT_EQ(FGrid->TopRow(), 70000);
}

TEST_F(GridTest, TheKeyboardMovesTheCurrentCellAndKeepsItInSight) {
    const HWND grid = FGrid->Handle();
    const struct {
        const char* what;
        WPARAM key;
        int repeat;
        int col, row, topRow, leftCol;
    } steps[] = {
        {"down past the last shown row", VK_DOWN, 6, 1, 7, 3, 1},
        {"page down", VK_NEXT, 1, 1, 12, 8, 1},
        {"up into the fixed row stops", VK_UP, 20, 1, 1, 1, 1},
        {"right past the shown columns", VK_RIGHT, 7, 8, 1, 1, 4},
        {"left into the fixed column stops", VK_LEFT, 20, 1, 1, 1, 1},
        {"end: the last column", VK_END, 1, 19, 1, 1, 15},
    };
    for (const auto& s : steps) {
        for (int i = 0; i < s.repeat; ++i)
            SendMessageW(grid, WM_KEYDOWN, s.key, 0);
        EXPECT_EQ(FGrid->Col(), s.col) << s.what;
        EXPECT_EQ(FGrid->Row(), s.row) << s.what;
        EXPECT_EQ(FGrid->TopRow(), s.topRow) << s.what;
        EXPECT_EQ(FGrid->LeftCol(), s.leftCol) << s.what;
    }
    EXPECT_EQ(SendMessageW(grid, WM_GETDLGCODE, 0, 0) & DLGC_WANTARROWS, DLGC_WANTARROWS);
}

TEST_F(GridTest, PublishedPropertiesAreReachedByName) {
    WriteOrdinalByName(FGrid, "FixedColor", RGB(1, 2, 3));
    EXPECT_EQ(FGrid->FixedColor(), static_cast<TColor>(RGB(1, 2, 3)));
    WriteOrdinalByName(FGrid, "RowCount", 7);
    EXPECT_EQ(GetOrdPropByName(FGrid, "RowCount"), 7);
    EXPECT_EQ(GetOrdPropByName(FGrid, "FixedRows"), 1);
    EXPECT_EQ(GetOrdPropByName(FGrid, "DefaultColWidth"), 50);
    EXPECT_TRUE(FGrid->InheritsFrom(TCustomGrid::StaticClass()));
    EXPECT_EQ(FindComponentClass("TStringGrid"), &TStringGrid::StaticClass());
    EXPECT_EQ(FindComponentClass("TDrawGrid"), &TDrawGrid::StaticClass());
    // Fewer rows than were shown: the top row and the current row come back into the range.
    EXPECT_LE(FGrid->TopRow(), 6);
    EXPECT_LE(FGrid->Row(), 6);
}

} // namespace
} // namespace veneer::test
