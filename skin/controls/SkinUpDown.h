// Up-down (spin) controls: two arrow buttons painted whole, from the skin's UpDown strips and arrow
// glyphs, or as plain framed buttons with line arrows when the skin has no strip for the orientation. The
// button held down shows pressed; a disabled control shows both disabled.
#pragma once

#include "skin/controls/SkinControl.h"

namespace veneer {

class TSkinUpDown : public TSkinControl {
    VENEER_CLASS(TSkinUpDown, TSkinControl)
public:
    explicit TSkinUpDown(TComponent* owner);

    // Inside an edit: drawn one pixel in from every side of its client area.
    void SetInEdit(bool value) { FInEdit = value; }
    // 1: always a horizontal pair, whatever the window style says (the scroller of a tab set).
    void SetHorizontal(int value) { FHorizontal = value; }

protected:
    THandled WMPaint(HDC dc) override;
    THandled WMEraseBkgnd(HDC dc) override;
    // The release and the capture's loss end the pressed look before the control's own handling, which
    // may paint at once; a press shows pressed after the control has captured the mouse and stepped.
    THandled WMMouse(TMouseAction event, POINT client) override;
    void MouseDone(TMouseAction event, POINT client) override;
    void DrawSkin(HDC dc, const RECT& rect) override;

private:
    bool Horizontal() const;
    // The button held down shows pressed until the left button goes up or the capture goes elsewhere.
    void SetPressedButton(int button);

    bool FInEdit = false;
    int FHorizontal = 0;
    int FPressedButton = -1; // 0 the first (up or left) button, 1 the second
};

} // namespace veneer
