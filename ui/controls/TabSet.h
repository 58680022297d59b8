// TTabSet: a row of tabs without pages, hanging from its top edge, as the older component libraries had
// (tab sets at the foot of a window). A click or the arrow keys select a tab; a small horizontal scroller
// at the right end shows when not all tabs fit. The tabs' places come from one layout, which the tab set's
// own paint, its clicks and a skin all use.
#pragma once

#include "ui/controls/CustomControl.h"
#include "ui/core/Strings.h"

#include <memory>
#include <span>
#include <vector>

namespace veneer {

class TUpDown;

// One tab as the row shows it: its index in Tabs and its left and right edges (client coordinates).
struct TTabSetTab {
    int Index = 0;
    int Left = 0;
    int Right = 0;
    friend bool operator==(const TTabSetTab&, const TTabSetTab&) = default;
};

// The room a tab takes beside its caption.
inline constexpr int TabSetTabPadding = 9;

// Lays out the tabs from `firstIndex` on, `widths[i]` wide (caption plus padding), from `startMargin`
// to `limit`: a tab that does not fit in the room left is skipped and a later, narrower one still tried.
std::vector<TTabSetTab> LayOutTabSet(std::span<const int> widths, int firstIndex, int startMargin, int limit);

class TTabSet : public TCustomControl {
    VENEER_CLASS(TTabSet, TCustomControl)
public:
    explicit TTabSet(TComponent* owner);
    ~TTabSet() override;

    TStrings* Tabs() const { return FTabs.get(); }
    void SetTabs(const TStrings* value);
    // The selected tab; -1: none.
    int TabIndex() const { return FTabIndex; }
    void SetTabIndex(int value);
    // The first tab the row shows (the scroller moves it).
    int FirstIndex() const { return FFirstIndex; }
    void SetFirstIndex(int value);
    int StartMargin() const { return FStartMargin; }
    void SetStartMargin(int value);
    int EndMargin() const { return FEndMargin; }
    void SetEndMargin(int value);

    // The scroller: the tab set's first owned component, shown when not every tab fits.
    TUpDown* Scroller() const { return FScroller; }
    // The tabs shown and where, for the tab set's paint, its clicks and its skin alike.
    std::vector<TTabSetTab> VisibleTabs();
    // The tab at `x` (client coordinates), or -1.
    int TabAt(int x);

    TNotifyEvent OnChange;

    void WndProc(TMessage& message) override;

protected:
    void Paint() override;
    void CreateWnd() override;
    void Loaded() override;

private:
    // The layout with the scroller's room left out or not.
    std::vector<TTabSetTab> LayOut(bool scrollerShown);
    // Shows the scroller when the row needs it, at the right end, its range the tabs.
    void UpdateScroller();
    // Moves FirstIndex until the selected tab shows.
    void ShowSelectedTab();
    void TabsChanged();

    std::unique_ptr<TStringList> FTabs;
    TUpDown* FScroller = nullptr; // owned as a component
    int FTabIndex = -1;
    int FFirstIndex = 0;
    int FStartMargin = 5;
    int FEndMargin = 5;
};

} // namespace veneer
