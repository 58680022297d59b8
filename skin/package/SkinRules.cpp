/*
 * Chooses sections by name and derives frame counts and strip positions with whole-number
 * arithmetic. The functions keep no state; only the caption-button choice goes back to the INI for
 * values.
 */
#include "skin/package/SkinRules.h"

#include "skin/package/AsciiText.h"
#include "skin/package/SkinSections.h"

#include <cstdint>

namespace veneer {

namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && SameTextAscii(text.substr(0, prefix.size()), prefix);
}

bool IsCaptionButtonSection(const TQuickIni& ini, std::string_view name) {
    // Whole names are compared here, so "BUTTONS2" stays a candidate while "buttons" does not.
    for (std::string_view other : {"BUTTONS", "BUTTON.RADIO", "BUTTON.CHECKBOX", "BUTTON"}) {
        if (SameTextAscii(name, other)) return false;
    }
    if (!StartsWithIgnoringCase(name, "BUTTON")) return false;
    // A button that never reacts must say explicitly that it is always shown.
    const auto keys = CaptionButtonKeys();
    // A missing Action reads as 0 and passes; with Action -1, a missing Visibility reads as -1 and
    // the section is dropped.
    return !(ini.ReadInteger(name, KeyName(keys, TElementField::Action), 0) == -1 &&
             ini.ReadInteger(name, KeyName(keys, TElementField::Visibility), -1) != 0);
}

} // namespace

std::vector<String> CaptionButtonSections(const TQuickIni& ini, const std::vector<String>& sections) {
    std::vector<String> buttons;
    for (const String& name : sections) {
        if (IsCaptionButtonSection(ini, name)) buttons.push_back(name);
    }
    return buttons;
}

std::vector<String> ColourTableSections(const std::vector<String>& sections) {
    std::vector<String> palette;
    for (const String& name : sections) {
        if (StartsWithIgnoringCase(name, "COLOUR") && !SameTextAscii(name, "COLOURS"))
            palette.push_back(name);
    }
    return palette;
}

// A picture 38 by 10 gives 190 <= 190 and so 3 frames, 39 by 10 gives 6; 64 bits keep the products
// from overflowing.
int CaptionButtonFrameCount(int action, int imageWidth, int imageHeight) {
    if (imageWidth <= 0 || imageHeight <= 0) return 6;
    if (action < 0) return 6;
    // width / height <= 3.8 in whole numbers: floating point would make "exactly 3.8" depend on the FPU.
    return std::int64_t{5} * imageWidth <= std::int64_t{19} * imageHeight ? 3 : 6;
}

int MarkFrameCount(int imageWidth, int imageHeight) {
    const int unit = imageHeight < 16 ? 13 : 16;
    const int count = imageWidth / unit;
    // A strip 78 by 13 gives 6; one 32 by 16 gives 2, which is raised to 4.
    return count < 4 ? 4 : count;
}

TMdiButtonSlice MdiButtonSlice(int stripWidth, int index) {
    // A strip 240 wide has frames of 20, so index 1 gets Left 80, Width 80 and XCoord 24 * 2 = 48.
    const int frameWidth = stripWidth / MdiStripFrames;
    return {4 * frameWidth * index, 4 * frameWidth, (frameWidth + 4) * (MdiButtonCount - index)};
}

} // namespace veneer
