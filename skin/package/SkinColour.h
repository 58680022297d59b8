// Colours as a skin's INI text writes them: three numbers for red, green and blue ("232 232 232",
// "255,128,0"), and the three integer keys of a caption text colour. Free of <windows.h>.
#pragma once

#include "skin/package/SkinIni.h"
#include "ui/graphics/Color.h"

#include <string_view>

namespace veneer {

// Digits make numbers, any other character separates them; each number is taken modulo 256. The
// third number counts at the end of the text only when exactly two were ended by separators, so
// "10 20" gives red 10 alone and a single number gives black.
TColor ParseSkinColour(std::string_view text);

// The colour of `key` in `section`; `def` when the key is missing or empty.
TColor ReadSkinColour(const TQuickIni& ini, std::string_view section, std::string_view key, TColor def);

// Sets `colour` from the integer keys prefix + "R", "G", "B" when all three are 0 or more; otherwise
// leaves it as it is.
void ReadRGB(const TQuickIni& ini, std::string_view section, std::string_view prefix, TColor& colour);

} // namespace veneer
