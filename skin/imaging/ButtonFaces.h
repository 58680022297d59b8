// The frames of the skin's Buttons element, numbered from 1 as its strip holds them: the one numbering
// that the push, glyph and speed button skins and the tool bar's button faces read.
#pragma once

namespace veneer {

enum class ButtonFace : int { Normal = 1, Pressed = 2, Disabled = 3, Hot = 4, Default = 5 };
inline constexpr int ButtonFaceCount = 5;

} // namespace veneer
