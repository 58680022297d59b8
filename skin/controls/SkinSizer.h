// The size grip of a dialog box: a raw "scrollbar" window with SBS_SIZEGRIP (or SBS_SIZEBOX), painted whole
// as the skin's face with the ExtraImages grip in its corner and a ButtonShadow frame. A scroll bar of the
// same class that is not a size box is left to itself.
#pragma once

#include "skin/controls/SkinControl.h"

namespace veneer {

class TSkinSizer : public TSkinControl {
    VENEER_CLASS(TSkinSizer, TSkinControl)
public:
    explicit TSkinSizer(TComponent* owner);

protected:
    THandled WMPaint(HDC dc) override;
    THandled WMEraseBkgnd(HDC dc) override;
    void DrawSkin(HDC dc, const RECT& rect) override;

private:
    bool IsSizeBox() const;
};

} // namespace veneer
