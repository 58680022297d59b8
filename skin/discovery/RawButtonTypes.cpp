#include "skin/discovery/RawButtonTypes.h"

#include <commctrl.h>

#include <iterator>

namespace veneer {

namespace {

using K = TControlSkinKind;

// A type whose look or behaviour the push, check and radio skins cannot give keeps the system's.
struct TButtonTypeRow {
    LONG_PTR Type;
    TControlSkinKind Kind;
};
constexpr TButtonTypeRow ButtonTypes[] = {
    {BS_PUSHBUTTON, K::Button},
    {BS_DEFPUSHBUTTON, K::Button},
    {BS_CHECKBOX, K::CheckBox},
    {BS_AUTOCHECKBOX, K::CheckBox},
    {BS_RADIOBUTTON, K::RadioButton},
    {BS_3STATE, K::CheckBox},
    {BS_AUTO3STATE, K::CheckBox},
    {BS_GROUPBOX, K::None},   // its frame and caption stay the system's
    {BS_USERBUTTON, K::None}, // the program paints it when told to (BN_PAINT)
    {BS_AUTORADIOBUTTON, K::RadioButton},
    {BS_PUSHBOX, K::Button},   // a push button without a raised frame
    {BS_OWNERDRAW, K::None},   // the program paints it
    {BS_SPLITBUTTON, K::None}, // the push skin would take the press that opens its drop-down
    {BS_DEFSPLITBUTTON, K::None},
    {BS_COMMANDLINK, K::None}, // its arrow and note come from the system's paint only
    {BS_DEFCOMMANDLINK, K::None},
};
static_assert(std::size(ButtonTypes) == BS_TYPEMASK + 1, "one row per button type");

constexpr bool InTypeOrder() {
    for (std::size_t i = 0; i < std::size(ButtonTypes); ++i)
        if (ButtonTypes[i].Type != static_cast<LONG_PTR>(i)) return false;
    return true;
}
static_assert(InTypeOrder(), "row i is type i");

} // namespace

TControlSkinKind RawButtonKind(LONG_PTR style) {
    const TControlSkinKind kind = ButtonTypes[style & BS_TYPEMASK].Kind;
    // A push-like check box or radio button is a push button that stays down: a mark would be drawn on
    // it, and the push skin would keep it from toggling.
    if ((style & BS_PUSHLIKE) && (kind == K::CheckBox || kind == K::RadioButton)) return K::None;
    // The push skin writes the caption: a button that shows a picture instead keeps its own paint. Check
    // boxes and radio buttons paint their picture themselves; their skin paints only the mark.
    if ((style & (BS_ICON | BS_BITMAP)) && kind == K::Button) return K::None;
    return kind;
}

} // namespace veneer
