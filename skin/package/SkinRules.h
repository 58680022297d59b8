// The rules a load applies to values rather than to single keys: which sections are caption buttons
// or palette entries, how many frames a caption button or a check mark strip holds when the skin does
// not say, and where the three MDI buttons lie in their shared strip. Free of <windows.h>.
#pragma once

#include "skin/package/SkinIni.h"

#include <vector>

namespace veneer {

// The caption-button sections among `sections` (the INI's section names), in file order: names that
// begin with "BUTTON" (any case) other than "Buttons", "Button", "Button.Radio" and
// "Button.Checkbox"; a section whose Action is -1 counts only when it sets Visibility to 0.
std::vector<String> CaptionButtonSections(const TQuickIni& ini, const std::vector<String>& sections);

// The palette sections: names that begin with "COLOUR" (any case) other than "Colours".
std::vector<String> ColourTableSections(const std::vector<String>& sections);

// A caption button whose skin gives no frame count: 6 without a picture; with one, 3 when it is at
// most 3.8 times as wide as high, otherwise 6; always 6 for a negative action.
int CaptionButtonFrameCount(int action, int imageWidth, int imageHeight);

// A check or radio mark strip whose skin gives no frame count: its width divided by 13 (strips lower
// than 16 pixels) or 16, and at least 4.
int MarkFrameCount(int imageWidth, int imageHeight);

// A frame count read from a skin that painters divide by: below 1 it becomes 1.
inline int UsableFrameCount(int count) {
    return count < 1 ? 1 : count;
}

// The MDI strip holds twelve frames, four for each of minimize, restore and close.
inline constexpr int MdiButtonCount = 3;
inline constexpr int MdiStripFrames = 12;
struct TMdiButtonSlice {
    int Left = 0;  // in the strip
    int Width = 0; // four frames
    int XCoord = 0;
};
// Button `index` (0 minimize, 1 restore, 2 close) of a strip `stripWidth` wide.
TMdiButtonSlice MdiButtonSlice(int stripWidth, int index);

} // namespace veneer
