// What the class mapping does to a control once a rule of a control kind has chosen it (a library class
// of the class chain, or a Skin3rd name): the gates that must hold, how the kind's skin is attached, and
// the one extra step the rule names.
#pragma once

#include "skin/data/SkinData.h"

#include <cstdint>

namespace veneer {

// The rule's step beside attaching its skin. Steps that change the control itself run only when its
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
    ByDateMode,     // an edit skin in up-down mode, else the rule's kind
    GridFixedColor, // FixedColor := the skin's button face
    Transparent,    // Transparent := True first
};

struct TMappingAction {
    TSkinControlTypes Gate{}; // every member must be in SkinControls for the rule to apply
    bool NeedsTabs = false;   // the skin must have a Tabs element for the rule to apply
    TMappingStep Step = TMappingStep::None;
    TSkinControlTypes SkinGate{}; // the rule applies without these, but attaches its skin only with them
    bool OwnedByFormSkin = false; // the skin is owned by the form skin rather than by the control
    bool TrackThumb = false;      // scroll-bar skins: the skin drags the control's thumbs itself
};

// Whether the rule's gates hold for `skinData`.
bool GatesHold(const TMappingAction& action, const TSkinData& skinData);

} // namespace veneer
