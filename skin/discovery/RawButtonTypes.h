// Which kind of skin a raw BUTTON window gets, by its type (BS_TYPEMASK: sixteen types, every one decided)
// and the style bits that change what it shows (BS_PUSHLIKE, BS_ICON, BS_BITMAP).
#pragma once

#include "skin/discovery/ControlKind.h"

#include <windows.h>

namespace veneer {

// Button, CheckBox, RadioButton, or None for a button that keeps the system's look.
TControlSkinKind RawButtonKind(LONG_PTR style);

} // namespace veneer
