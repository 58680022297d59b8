/*
 * Draws and runs a row of tabs without a native tab window. LayOut measures the captions and
 * LayOutTabSet places them from FFirstIndex on; painting and hit testing both go through
 * VisibleTabs, so a click lands on what was drawn. The layout depends on whether the scroller is
 * visible, so changes to tabs, margins, size or first index call UpdateScroller before repainting
 * or laying out again. The scroller and ShowSelectedTab both move the row through SetFirstIndex.
 */
#include "ui/controls/TabSet.h"

#include "ui/controls/Messages.h"
#include "ui/controls/RangeControls.h"
#include "ui/core/ClassBuilder.h"
#include "ui/graphics/Canvas.h"
#include "ui/graphics/GdiHandles.h"

#include <windowsx.h>

#include <algorithm>

namespace veneer {

VENEER_PUBLISH(TTabSet) {
    published.Property("Tabs", &TTabSet::Tabs, &TTabSet::SetTabs);
    published.Property("TabIndex", &TTabSet::TabIndex, &TTabSet::SetTabIndex).Default(-1);
    published.Property("StartMargin", &TTabSet::StartMargin, &TTabSet::SetStartMargin).Default(5);
    published.Property("EndMargin", &TTabSet::EndMargin, &TTabSet::SetEndMargin).Default(5);
    published.Property("OnChange", &TTabSet::OnChange);
}

// With widths 50, 80 and 30, a start margin of 5 and a limit of 100, tab 0 takes 5 to 55, tab 1
// would end at 135 and is skipped, and tab 2 takes 55 to 85. The result can therefore have gaps in
// its indexes, and callers must use Index, not the position in the vector.
std::vector<TTabSetTab> LayOutTabSet(std::span<const int> widths, int firstIndex, int startMargin,
                                     int limit) {
    std::vector<TTabSetTab> shown;
    int x = startMargin;
    for (int i = std::max(firstIndex, 0); i < static_cast<int>(widths.size()); ++i) {
        const int width = widths[static_cast<std::size_t>(i)];
        if (x + width > limit) continue; // skipped; a narrower tab further on may still fit
        shown.push_back({i, x, x + width});
        x += width;
    }
    return shown;
}

TTabSet::TTabSet(TComponent* owner) : TCustomControl(owner), FTabs(std::make_unique<TStringList>()) {
    // First of the owned components, as a skin looks for it.
    FScroller = new TUpDown(this);
    FScroller->SetOrientation(udHorizontal);
    FScroller->SetVisible(false);
    FScroller->OnChange = [this](TObject*) { SetFirstIndex(FScroller->Position()); };
    StoreBounds(0, 0, 185, 21);
    SetColor(clBtnFace);
    // Attached after the scroller is made, because TabsChanged uses FScroller without a null
    // check.
    FTabs->OnChange = [this](TObject*) { TabsChanged(); };
}

TTabSet::~TTabSet() {
    FTabs->OnChange = nullptr;
}

void TTabSet::SetTabs(const TStrings* value) {
    if (value)
        FTabs->Assign(*value);
    else
        FTabs->Clear();
}

void TTabSet::TabsChanged() {
    // A selection past the end moves to the last tab, or to -1 when the list is empty, without
    // firing OnChange. FFirstIndex never drops below 0.
    if (FTabIndex >= FTabs->Count()) FTabIndex = FTabs->Count() - 1;
    if (FFirstIndex >= FTabs->Count()) FFirstIndex = std::max(FTabs->Count() - 1, 0);
    UpdateScroller();
    Invalidate();
}

void TTabSet::SetTabIndex(int value) {
    if (value < -1 || (!IsLoading() && value >= FTabs->Count())) value = -1;
    if (value == FTabIndex) return;
    FTabIndex = value;
    // While loading the index is only stored; Loaded checks it against the final tabs, and
    // OnChange stays silent.
    if (IsLoading()) return;
    ShowSelectedTab();
    Invalidate();
    if (OnChange) OnChange(this);
}

void TTabSet::SetFirstIndex(int value) {
    value = std::clamp(value, 0, std::max(FTabs->Count() - 1, 0));
    // Also ends the loop back from the scroller: UpdateScroller sets its position to FFirstIndex,
    // and a change event from that brings the same value here.
    if (value == FFirstIndex) return;
    FFirstIndex = value;
    UpdateScroller();
    Invalidate();
}

void TTabSet::SetStartMargin(int value) {
    FStartMargin = std::max(value, 0);
    UpdateScroller();
    Invalidate();
}

void TTabSet::SetEndMargin(int value) {
    FEndMargin = std::max(value, 0);
    UpdateScroller();
    Invalidate();
}

std::vector<TTabSetTab> TTabSet::LayOut(bool scrollerShown) {
    std::vector<int> widths;
    widths.reserve(static_cast<std::size_t>(FTabs->Count()));
    // Measured in the tab set's font on a DC of the screen: the layout is needed outside paints too.
    const ClientDC screen(nullptr);
    // Declared after the DC, so it is destroyed first and the old font is back before the DC is
    // released.
    const ScopedSelectObject font(screen.get(), Font()->Handle());
    for (int i = 0; i < FTabs->Count(); ++i) {
        const std::wstring text = Widen(FTabs->Strings(i));
        SIZE size{};
        GetTextExtentPoint32W(screen.get(), text.c_str(), static_cast<int>(text.size()), &size);
        widths.push_back(size.cx + TabSetTabPadding);
    }
    int limit = Width() - FEndMargin;
    if (scrollerShown) limit -= FScroller->Width();
    return LayOutTabSet(widths, FFirstIndex, FStartMargin, limit);
}

std::vector<TTabSetTab> TTabSet::VisibleTabs() {
    return LayOut(FScroller->Visible());
}

int TTabSet::TabAt(int x) {
    for (const TTabSetTab& tab : VisibleTabs())
        if (x >= tab.Left && x < tab.Right) return tab.Index;
    return -1;
}

void TTabSet::UpdateScroller() {
    if (IsLoading() || FTabs->Count() == 0) {
        FScroller->SetVisible(false);
        return;
    }
    // Tested without the scroller's own room, so that the scroller cannot be the reason it is
    // needed. It also stays while FFirstIndex is above 0, as the way back to the earlier tabs.
    const bool needed =
        FFirstIndex > 0 || LayOut(false).size() < static_cast<std::size_t>(FTabs->Count() - FFirstIndex);
    FScroller->SetRange(0, std::max(FTabs->Count() - 1, 0));
    FScroller->SetPosition(FFirstIndex);
    const int width = GetSystemMetrics(SM_CXHSCROLL) * 2;
    // Sits against the end margin: at width 185, margin 5 and a scroller 34 wide it starts at 146,
    // the same limit LayOut gives the tabs.
    FScroller->SetBounds(Width() - FEndMargin - width, 0, width, std::min(Height(), 20));
    FScroller->SetVisible(needed);
}

void TTabSet::ShowSelectedTab() {
    if (FTabIndex < 0) return;
    if (FTabIndex < FFirstIndex) {
        SetFirstIndex(FTabIndex);
        return;
    }
    const auto shows = [this] {
        const std::vector<TTabSetTab> tabs = VisibleTabs();
        return std::any_of(tabs.begin(), tabs.end(),
                           [this](const TTabSetTab& t) { return t.Index == FTabIndex; });
    };
    // Moves one tab at a time and lays out again after each step. With four tabs of 50 and a limit
    // of 146, selecting tab 3 stops at first index 2, which shows 2 and 3. A tab too wide for the
    // row ends the loop by becoming the first.
    while (FFirstIndex < FTabIndex && !shows())
        SetFirstIndex(FFirstIndex + 1);
}

void TTabSet::CreateWnd() {
    TCustomControl::CreateWnd();
    FScroller->SetParent(this);
    UpdateScroller();
}

void TTabSet::Loaded() {
    TCustomControl::Loaded();
    if (FTabIndex >= FTabs->Count()) FTabIndex = -1;
    UpdateScroller();
}

void TTabSet::WndProc(TMessage& message) {
    switch (message.Msg) {
    // Without this a dialog would use the arrow keys to move between controls.
    case WM_GETDLGCODE: message.Result = DLGC_WANTARROWS; return;
    case WM_LBUTTONDOWN: {
        const int tab = TabAt(GET_X_LPARAM(message.LParam));
        if (CanFocus()) SetFocus();
        if (tab >= 0) SetTabIndex(tab);
        return;
    }
    case WM_KEYDOWN:
        // At either end the key goes on to the base class. With no selection, Right selects tab 0.
        if (message.WParam == VK_LEFT && FTabIndex > 0) {
            SetTabIndex(FTabIndex - 1);
            return;
        }
        if (message.WParam == VK_RIGHT && FTabIndex + 1 < FTabs->Count()) {
            SetTabIndex(FTabIndex + 1);
            return;
        }
        break;
    case WM_SIZE:
        TCustomControl::WndProc(message);
        UpdateScroller();
        return;
    default: break;
    }
    TCustomControl::WndProc(message);
}

void TTabSet::Paint() {
    TCanvas& canvas = *Canvas();
    const RECT client{0, 0, Width(), Height()};
    canvas.Brush().SetColor(Color());
    canvas.FillRect(client);
    canvas.Font().Assign(*Font());
    // The edge the tabs hang from.
    canvas.Pen().SetColor(clWindowFrame);
    canvas.MoveTo(0, 0);
    canvas.LineTo(client.right, 0);
    for (const TTabSetTab& tab : VisibleTabs()) {
        const bool selected = tab.Index == FTabIndex;
        // The selected tab starts at 0 and covers the edge line; the others start one pixel below
        // it.
        const RECT face{tab.Left, selected ? 0 : 1, tab.Right, client.bottom - 2};
        canvas.Brush().SetColor(selected ? clBtnFace : clWindow);
        canvas.Pen().SetColor(clWindowFrame);
        canvas.Rectangle(face);
        if (selected) {
            // The selected tab joins the edge it hangs from.
            canvas.Pen().SetColor(clBtnFace);
            // LineTo leaves out its end point, so for a tab from 5 to 55 this clears 6 to 53 and
            // keeps the side borders at 5 and 54.
            canvas.MoveTo(face.left + 1, 0);
            canvas.LineTo(face.right - 1, 0);
        }
        canvas.Brush().SetStyle(bsClear);
        const String& text = FTabs->Strings(tab.Index);
        canvas.TextOut(tab.Left + (tab.Right - tab.Left - canvas.TextWidth(text)) / 2,
                       (face.top + face.bottom - canvas.TextHeight(text)) / 2, text);
        canvas.Brush().SetStyle(bsSolid);
    }
}

} // namespace veneer
