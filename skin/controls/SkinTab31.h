// Tab sets (TTabSet, a row of tabs without pages hanging from the top edge): the whole row from the Tabs
// strip turned upside down, each tab where the tab set itself lays it out (so a tab is drawn where a click
// finds it), the selected one in the selected face. The tab set's scroller gets the up-down skin. Without the
// Tabs picture the tab set paints itself.
#pragma once

#include "skin/controls/SkinControl.h"
#include "ui/graphics/Bitmap.h"

namespace veneer {

class TSkinUpDown;
class TTabSet;

class TSkinTab31 : public TSkinControl {
    VENEER_CLASS(TSkinTab31, TSkinControl)
public:
    explicit TSkinTab31(TComponent* owner);

    void SkinChanged() override;

protected:
    void WindowAttached() override;
    THandled WMEraseBkgnd(HDC dc) override;
    THandled WMPaint(HDC dc) override;
    void DrawSkin(HDC dc, const RECT& rect) override;

private:
    // The tab set this skin draws; nullptr when it was attached to anything else (it then draws nothing).
    TTabSet* TabSet() const;
    // The Tabs picture upside down, or empty when the skin has none.
    void PrepareTabBitmap();
    // Skins the scroller once it has a window; it paints itself, over the row.
    void SkinScroller();

    TBitmap FBitmap;
    HWND FScroller = nullptr;             // the scroller window FScrollerSkin is attached to
    TSkinUpDown* FScrollerSkin = nullptr; // owned by this skin, freed with it
};

} // namespace veneer
