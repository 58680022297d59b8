// Check boxes and radio buttons: the control paints itself, then the skin paints its mark over the
// system's square or circle.
#pragma once

#include "skin/controls/ControlFrames.h"
#include "skin/controls/SkinControl.h"

namespace veneer {

// What check boxes and radio buttons share: the messages after which the mark is drawn again, and the
// drawing of the mark from the strip of their kind.
class TSkinCheckMark : public TSkinControl {
    VENEER_CLASS(TSkinCheckMark, TSkinControl)
public:
    TSkinCheckMark(TComponent* owner, MarkKind kind);
    void SkinChanged() override;

protected:
    void MouseDone(TMouseAction event, POINT client) override;
    void OtherMessageDone(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void WindowAttached() override;
    void DrawSkin(HDC dc, const RECT& rect) override;

private:
    // The mark's look: the window's check state, unless a library control publishes Checked.
    MarkLook CurrentLook() const;

    MarkKind FKind;
    // The check state (BST_UNCHECKED, BST_CHECKED, BST_INDETERMINATE) as the window was last told it: a
    // click changes it through BM_SETCHECK too, so a paint never has to ask.
    WPARAM FCheckState = BST_UNCHECKED;
    // The system's check-mark width, read on the first paint: under Wine the system works it out from
    // the menu font at every call, which costs more than drawing the mark.
    int FSystemMarkWidth = 0;
};

class TSkinCheckBox : public TSkinCheckMark {
    VENEER_CLASS(TSkinCheckBox, TSkinCheckMark)
public:
    explicit TSkinCheckBox(TComponent* owner);
};

class TSkinRadioButton : public TSkinCheckMark {
    VENEER_CLASS(TSkinRadioButton, TSkinCheckMark)
public:
    explicit TSkinRadioButton(TComponent* owner);
};

} // namespace veneer
