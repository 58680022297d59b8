// Status bars, painted whole: each panel framed from the skin's StatusBarEdges (lowered, raised, flat) or
// with plain 3D lines, its text in the skin's panel text colour, and the size grip from ExtraImages when
// the bar has one. Library status bars give their panels' alignment and bevel; a raw window its parts.
#pragma once

#include "skin/controls/SkinControl.h"

namespace veneer {

class TSkinStatusBar : public TSkinControl {
    VENEER_CLASS(TSkinStatusBar, TSkinControl)
public:
    explicit TSkinStatusBar(TComponent* owner);

protected:
    THandled WMPaint(HDC dc) override;
    THandled WMEraseBkgnd(HDC dc) override;
    void DrawSkin(HDC dc, const RECT& rect) override;
};

} // namespace veneer
