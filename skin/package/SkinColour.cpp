#include "skin/package/SkinColour.h"

#include "skin/package/AsciiText.h"
#include "skin/package/RtlInteger.h"

#include <array>
#include <optional>

namespace veneer {

namespace {

// A run of digits as a number; nothing when it does not fit in 32 bits.
std::optional<std::int32_t> NumberOf(const String& digits) {
    if (digits.empty()) return std::nullopt;
    return ParseRtlInteger(digits);
}

} // namespace

TColor ParseSkinColour(std::string_view text) {
    std::array<std::int32_t, 3> values{};
    String digits;
    int slot = 0; // the next value to fill, from 0
    for (char c : TrimControls(text)) {
        if (c >= '0' && c <= '9') {
            digits += c;
            continue;
        }
        // A number too large for 32 bits is kept, so the digits after the separator join it.
        if (const auto number = NumberOf(digits)) {
            if (slot < 3) values[slot] = *number;
            ++slot;
            digits.clear();
        }
    }
    if (slot == 2) values[2] = NumberOf(digits).value_or(0);
    return RGBColor(static_cast<std::uint8_t>(values[0] & 0xFF), static_cast<std::uint8_t>(values[1] & 0xFF),
                    static_cast<std::uint8_t>(values[2] & 0xFF));
}

TColor ReadSkinColour(const TQuickIni& ini, std::string_view section, std::string_view key, TColor def) {
    const String text = ini.ReadString(section, key, "");
    return text.empty() ? def : ParseSkinColour(text);
}

void ReadRGB(const TQuickIni& ini, std::string_view section, std::string_view prefix, TColor& colour) {
    const String name(prefix);
    const std::int32_t red = ini.ReadInteger(section, name + "R", -1);
    const std::int32_t green = ini.ReadInteger(section, name + "G", -1);
    const std::int32_t blue = ini.ReadInteger(section, name + "B", -1);
    if (red < 0 || green < 0 || blue < 0) return;
    colour = RGBColor(static_cast<std::uint8_t>(red % 256), static_cast<std::uint8_t>(green % 256),
                      static_cast<std::uint8_t>(blue % 256));
}

} // namespace veneer
