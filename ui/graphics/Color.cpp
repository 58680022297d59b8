// ColorToRGB: resolves system-colour codes before a colour reaches GDI.
#include "ui/graphics/Color.h"

#include <windows.h>

namespace veneer {

TColor ColorToRGB(TColor color) {
    if (IsSystemColor(color)) return GetSysColor(static_cast<int>(color & 0xFF));
    return color;
}

} // namespace veneer
