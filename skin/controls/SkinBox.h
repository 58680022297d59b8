// Panels and the containers treated like them (tool bars, navigators, embedded forms and frames): the
// skin's face colour while skinned and nothing else. Their window procedure is never replaced, so no
// message reaches this skin; it changes the colour, gives it back, and follows a new skin.
#pragma once

#include "skin/controls/SkinControl.h"

namespace veneer {

class TSkinBox : public TSkinControl {
    VENEER_CLASS(TSkinBox, TSkinControl)
public:
    explicit TSkinBox(TComponent* owner);

    // Takes the owner, a windowed control, and registers with the form skin; `replaceColor`: its Color
    // becomes the skin's button face. A second call does nothing, so the colour kept is the control's own.
    void AttachControl(TControlSkinHost* form, TSkinData* skinData, bool replaceColor,
                       TCanvas* canvas) override;
    // Gives the colour back and marks the skin detached.
    void RestoreControl() override;
};

} // namespace veneer
