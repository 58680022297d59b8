/*
 * Turns a class name into a mapping action by way of the skin's text list. FindSkin3rdKind gets
 * the kind word from the list, and Skin3rdKindNamed looks that word up in a fixed table of
 * actions. The two are separate so that a caller can tell a class without a line from one whose
 * line names no known kind.
 */
#include "skin/forms/ControlSkin3rd.h"

#include "ui/core/Strings.h"

namespace veneer {

namespace {

using K = TControlSkinKind;
using W = TAttachWay;
using S = TMappingStep;

constexpr std::size_t MaxKindLength = 50;

// "nil" is not here: it names no skin on purpose.
const TSkin3rdKind Kinds[] = {
    {"combobox", {{xcCombo}, false, K::ComBox, W::Control}},
    {"edit", {{xcEdit}, false, K::Edit, W::Handle}},
    {"radiobutton", {{xcRadioButton}, false, K::RadioButton, W::Control}},
    {"panel", {{xcPanel}, false, K::Box, W::ControlReplaceColor, S::Transparent}},
    {"trackbar", {{xcButton}, false, K::TrackBar, W::Control, S::Transparent}},
    {"button", {{xcButton}, false, K::Button, W::Control}},
    {"bitbtn", {{xcButton}, false, K::BitButton, W::Control}},
    {"tab", {{xcTab}, true, K::Tab, W::Handle}},
    {"progress", {{xcProgress}, false, K::Progress, W::Control}},
    {"scrollbar", {{xcScrollbar}, false, K::Scrollbar, W::ScrollThumbTracking, S::WalkOwned}},
    {"groupbox", {{xcGroupBox}, false, K::GroupBox, W::ControlReplaceColor}},
    {"radiogroup", {{xcGroupBox}, false, K::GroupBox, W::ControlReplaceColor, S::RadioChildren}},
    {"checkgroup", {{xcPanel}, false, K::GroupBox, W::ControlReplaceColor, S::CheckChildren, {xcGroupBox}}},
    {"checkbox", {{xcCheckBox}, false, K::CheckBox, W::Control}},
};

} // namespace

// For class "TMYEDIT" the key is "tmyedit=", so the line "TMyEdit=Edit" gives "edit". The "=" in
// the key keeps a line for "TMyEdit2" from matching.
std::optional<String> FindSkin3rdKind(const TStrings& lines, const String& className) {
    const String key = LowerCase(className) + "=";
    for (int i = 0; i < lines.Count(); ++i) {
        const String line = LowerCase(lines.Strings(i));
        if (line.compare(0, key.size(), key) != 0) continue;
        // A line that ends at the "=" gives an empty string, which still counts as found.
        return line.substr(key.size(), MaxKindLength);
    }
    return std::nullopt;
}

const TSkin3rdKind* Skin3rdKindNamed(const String& kind) {
    for (const TSkin3rdKind& entry : Kinds)
        if (kind == entry.Kind) return &entry;
    return nullptr;
}

} // namespace veneer
