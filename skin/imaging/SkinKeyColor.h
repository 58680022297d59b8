// The transparent colour of every skin bitmap. Drawing matches it exactly; the window-region builder
// accepts a tolerance above it.
#pragma once

#include "ui/graphics/Color.h"

namespace veneer {

inline constexpr TColor SkinKeyColor = clFuchsia; // $FF00FF: red 255, green 0, blue 255

} // namespace veneer
