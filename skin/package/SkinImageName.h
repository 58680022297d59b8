// Which archive entry a bitmap value of the skin's INI text names.
#pragma once

#include "ui/core/Text.h"

#include <string_view>

namespace veneer {

// The part of `value` after its last "\" or ":" when it ends in ".bmp" (exactly, lower case);
// empty when the value names no bitmap. Folders in the value are ignored: "skins\x.bmp" names "x.bmp".
String SkinImageEntryName(std::string_view value);

} // namespace veneer
