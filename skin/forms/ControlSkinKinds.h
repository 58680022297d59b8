// The kinds of control skin the class mapping can choose, and how to make each. A kind whose skin is
// not built yet has no factory: the mapping still chooses it (which ends the search) and the control
// stays unskinned. Adding a skin is one line in the factory table.
#pragma once

#include <cstdint>

namespace veneer {

class TCanvas;
class TComponent;
class TControlSkinHost;
class TSkinControl;
class TSkinData;
class TWinControl;

enum class TControlSkinKind : std::uint8_t {
    None, // the mapping decided: no skin
    Button,
    BitButton,
    SpeedButton,
    CheckBox,
    RadioButton,
    Edit,
    ComBox,
    UpDown,
    GroupBox,
    Box,
    StatusBar,
    Sizer,
    Tab,
    Tab31,
    Progress,
    TrackBar,
    Scrollbar,
    ListView,
    ScControl,
};

// The skin's class name ("TSkinButton"); empty for None.
const char* ControlSkinClassName(TControlSkinKind kind);
// Whether skins of `kind` can be made yet.
bool ControlSkinExists(TControlSkinKind kind);
// A new skin of `kind` owned by `owner`; nullptr when the kind has no skin yet.
TSkinControl* CreateControlSkin(TControlSkinKind kind, TComponent* owner);
// Attaches a scrolling skin (scroll bars, list views) made by CreateControlSkin to `control`, with or
// without thumb tracking; false when `kind` attaches no scrolling control.
bool AttachScrollSkin(TControlSkinKind kind, TSkinControl& skin, TWinControl& control, TSkinData* skinData,
                      bool thumbTracking, TControlSkinHost* form, TCanvas* canvas);

} // namespace veneer
