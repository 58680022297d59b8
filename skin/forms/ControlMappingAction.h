// What the control mapping does to a control once a row of the class chain or a Skin3rd kind has
// chosen it: the gates that must hold, the skin to attach and how, and the one extra step the row
// names. Shared by both tables so that a row reads the same in either.
#pragma once

#include "skin/data/SkinData.h"
#include "skin/forms/ControlSkinKinds.h"

#include <cstdint>

namespace veneer {

// How the chosen skin is attached (the control skin's attach operations).
enum class TAttachWay : std::uint8_t {
    Control,             // AttachControl, the control keeps its Color
    ControlReplaceColor, // AttachControl, the control takes the skin's button face while skinned
    Handle,              // AttachHandle on the control's window
    Graphic,             // the speed-button skin's AttachGraphic
    Scroll,              // AttachScrollControl, no thumb tracking
    ScrollThumbTracking, // AttachScrollControl with thumb tracking
};

// The row's step beside attaching its skin. Steps that change the control itself run only when its
// skin is attached; the others (walking owned components, other controls' skins, menu items) always.
enum class TMappingStep : std::uint8_t {
    None,
    WalkOwned,      // then the components the control owns are mapped too
    ToolButtonMenu, // the tool button's menu item draws from the skin
    RadioChildren,  // with xcRadioButton, every child control gets a radio-button skin first
    CheckChildren,  // with xcRadioButton, every child control gets a check-box skin first
    FlatNavigator,  // Flat := True first
    ToolBar,        // Flat and Transparent := True, the button faces, then its menu's items
    NoSizeGrip,     // SizeGrip := False first
    ByDateMode,     // an edit skin in up-down mode, else the row's skin
    GridFixedColor, // FixedColor := the skin's button face
    Transparent,    // Transparent := True first
};

struct TMappingAction {
    TSkinControlTypes Gate{}; // every member must be in SkinControls for the row to apply
    bool NeedsTabs = false;   // the skin must have a Tabs element for the row to apply
    TControlSkinKind Skin = TControlSkinKind::None;
    TAttachWay Attach = TAttachWay::Control;
    TMappingStep Step = TMappingStep::None;
    TSkinControlTypes SkinGate{}; // the row applies without these, but attaches its skin only with them
    bool OwnedByFormSkin = false; // the skin is owned by the form skin rather than by the control
};

// Whether the row's gates hold for `skinData`.
bool GatesHold(const TMappingAction& action, const TSkinData& skinData);

} // namespace veneer
