// The button skins: push buttons, glyph buttons and speed buttons (a graphic control, no window), all
// drawn as one frame of the skin's Buttons element with the caption in that state's text colour.
#pragma once

#include "skin/controls/SkinControl.h"

namespace veneer {

class TSkinButton : public TSkinControl {
    VENEER_CLASS(TSkinButton, TSkinControl)
public:
    explicit TSkinButton(TComponent* owner);
    ~TSkinButton() override;
};

class TSkinBitButton : public TSkinButton {
    VENEER_CLASS(TSkinBitButton, TSkinButton)
public:
    explicit TSkinBitButton(TComponent* owner);
};

class TSkinSpeedButton : public TSkinBitButton {
    VENEER_CLASS(TSkinSpeedButton, TSkinBitButton)
public:
    explicit TSkinSpeedButton(TComponent* owner);
    ~TSkinSpeedButton() override;
    // Attaches to the owner, a graphic control, through its WindowProc.
    void AttachGraphic(TControlSkinHost* form, TSkinData* skinData, TCanvas* canvas);
};

} // namespace veneer
