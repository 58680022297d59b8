// Keyboard shortcuts of menu items: a virtual-key code with Shift, Ctrl and Alt in one 16-bit value,
// and its text ("Ctrl+S", "Shift+F4"). Free of <windows.h>.
#pragma once

#include "ui/core/Text.h"

#include <cstdint>

namespace veneer {

using TShortCut = std::uint16_t;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut scNone = 0;

constexpr TShortCut MakeShortCut(unsigned key, bool shift = false, bool ctrl = false, bool alt = false) {
    return static_cast<TShortCut>((key & 0xFF) | (shift ? scShift : 0) | (ctrl ? scCtrl : 0) | (alt ? scAlt : 0));
}

// "Shift+Ctrl+Alt+Key" with the parts present; empty for 0 or a key without a name.
String ShortCutToText(TShortCut shortCut);
// The reverse, ignoring letter case and spaces around '+'; 0 for text that names no shortcut.
TShortCut TextToShortCut(std::string_view text);

} // namespace veneer
