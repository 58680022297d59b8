// Panels and the containers treated like them (tool bars, navigators, embedded forms and frames): the
// skin's face colour while skinned and nothing else. Their messages pass through the skin unchanged; it
// changes the colour, gives it back, follows a new skin and a window made anew.
#pragma once

#include "skin/controls/SkinControl.h"

namespace veneer {

class TSkinBox : public TSkinControl {
    VENEER_CLASS(TSkinBox, TSkinControl)
public:
    explicit TSkinBox(TComponent* owner);

    // Gives the colour back and marks the skin detached (unless its window is gone).
    void RestoreControl() override;

protected:
    // The control paints itself, in the colour the skin gave it.
    void Painted(HDC dc) override;
    void WindowChanged(TWindowChange change) override;
    bool BuffersControlPaint() const override { return false; }
};

} // namespace veneer
