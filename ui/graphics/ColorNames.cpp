// The table of colour identifiers used by form descriptions (Win32-free).
#include "ui/graphics/Color.h"

#include <algorithm>
#include <cctype>

namespace veneer {

namespace {
// One row of the table that serves both lookup directions and the identifier map, so a colour
// added there is known to all three.
struct ColorName {
    TColor color;
    std::string_view ident;
};

// clLtGray and clDkGray share their values with clSilver and clGray; the first name wins when a
// value is turned back into a name.
constexpr ColorName kColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuBar, "clMenuBar"},
};

// Texts of different length are unequal. The lambda takes unsigned char because std::tolower is
// undefined for negative values other than EOF, which a plain char above 127 could become.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}
} // namespace

// Builds the map on the first call and returns the same object from then on, so callers may keep
// the reference.
const TIdentMap& ColorIdents() {
    static const TIdentMap idents = [] {
        TIdentMap map;
        // Keeps the table's order, so clSilver comes before clLtGray, which has the same value.
        for (const ColorName& entry : kColorNames)
            map.Entries.emplace_back(entry.color, String(entry.ident));
        return map;
    }();
    return idents;
}

// Compares the code itself, without resolving system colours: 0x8000000F gives clBtnFace, even if
// some plain RGB value looks the same on screen. 0xC0C0C0 gives clSilver, and a value outside the
// table, such as 0x123456, gives nothing.
std::optional<std::string_view> ColorToIdent(TColor color) {
    for (const ColorName& entry : kColorNames)
        if (entry.color == color) return entry.ident;
    return std::nullopt;
}

// Finds duplicates under either name: "clLtGray" and "CLSILVER" both give 0xC0C0C0, so a clLtGray
// turned into a value and back comes out as clSilver. The whole identifier must match, prefix
// included; "Silver" finds nothing.
std::optional<TColor> IdentToColor(std::string_view ident) {
    for (const ColorName& entry : kColorNames)
        if (EqualIgnoringCase(entry.ident, ident)) return entry.color;
    return std::nullopt;
}

} // namespace veneer
