// Check boxes and radio buttons: the control paints itself, then the skin paints its mark over the
// system's square or circle.
#pragma once

#include "skin/controls/SkinControl.h"

namespace veneer {

class TSkinCheckBox : public TSkinControl {
    VENEER_CLASS(TSkinCheckBox, TSkinControl)
public:
    explicit TSkinCheckBox(TComponent* owner);
};

class TSkinRadioButton : public TSkinControl {
    VENEER_CLASS(TSkinRadioButton, TSkinControl)
public:
    explicit TSkinRadioButton(TComponent* owner);
};

} // namespace veneer
