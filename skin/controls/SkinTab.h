// Tab controls and page controls (and raw "systabcontrol32" windows): the control paints itself, then the
// skin paints its strip of tabs (normal, hot, selected and disabled faces from the Tabs strip, with the
// tabs' icons and captions) and the frame around the page over it, on any of the four sides. Tabs at the
// bottom come from the strip turned upside down; tabs on the left or right are drawn as a top strip lying
// down and turned a quarter. The arrows of a scrolled tab row get the up-down skin, owned by this one.
#pragma once

#include "skin/controls/SkinControl.h"
#include "skin/controls/TabLayout.h"
#include "ui/graphics/Bitmap.h"

namespace veneer {

class TSkinUpDown;

class TSkinTab : public TSkinControl {
    VENEER_CLASS(TSkinTab, TSkinControl)
public:
    explicit TSkinTab(TComponent* owner);

    void SkinChanged() override;

protected:
    // The pictures for the side the tabs are on now.
    void WindowAttached() override;
    bool BuffersControlPaint() const override { return false; }
    // The tab under the mouse shows hot.
    void MouseDone(TMouseAction event, POINT client) override;
    void DrawSkin(HDC dc, const RECT& rect) override;

private:
    // The side from the style, and the pictures of this skin turned for it: the tab faces upside down for
    // bottom tabs, the page frame upside down or turned a quarter. Empty pictures draw nothing.
    void PrepareBitmaps();
    // The scroll arrows of a single row with more tabs than fit, when they are shown; nullptr otherwise.
    HWND VisibleScrollArrows() const;
    // Skins the arrows of a scrolled row once the control has made them (it keeps them, hidden, after).
    void SkinScrollArrows();
    void TrackHotTab(int tab);
    // Draws the strip of tabs into `dc` at `area`, leaving out the scroll arrows.
    void DrawStrip(HDC dc, const PixelRect& window, const PixelRect& page, const PixelRect& area);

    TabSide FTabPosition = TabSide::Top;
    TBitmap FTabBitmap;    // the Tabs picture, upside down for bottom tabs
    TBitmap FBorderBitmap; // its Border picture, turned for the tabs' side
    int FHotTab = -1;
    HWND FArrows = nullptr;             // the arrows FArrowsSkin is attached to
    TSkinUpDown* FArrowsSkin = nullptr; // owned by this skin, freed with it
};

} // namespace veneer
