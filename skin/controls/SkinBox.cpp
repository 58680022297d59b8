#include "skin/controls/SkinBox.h"

#include "skin/controls/ControlSkinHost.h"
#include "skin/data/SkinData.h"
#include "ui/controls/WinControl.h"
#include "ui/core/ClassBuilder.h"

namespace veneer {

VENEER_PUBLISH(TSkinBox) {}

TSkinBox::TSkinBox(TComponent* owner) : TSkinControl(owner) {}

void TSkinBox::AttachControl(TControlSkinHost* form, TSkinData* skinData, bool replaceColor,
                             TCanvas* canvas) {
    if (FControl) return;
    auto* control = dynamic_cast<TWinControl*>(Owner());
    if (!control) return;
    // Without skin data there is no colour to put in, and none kept to give back.
    FReplaceColor = replaceColor && skinData;
    FSkinData = skinData;
    FCanvas = canvas;
    FControl = control;
    FHandle = control->Handle();
    FForm = form;
    if (FForm) FForm->AddControlSkin(this);
    if (FReplaceColor) {
        FOldColor = control->Color();
        control->SetColor(FSkinData->ButtonFaceColor);
    }
}

void TSkinBox::RestoreControl() {
    TSkinControl::RestoreControl();
    FSkinState = TControlSkinState::Detached;
}

} // namespace veneer
