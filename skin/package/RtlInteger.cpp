/*
 * Turns signed decimal or "$" hexadecimal text into 32 bits, giving nothing for a stray character
 * or a value out of range.
 */
#include "skin/package/RtlInteger.h"

namespace veneer {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> ParseRtlInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const bool hex = !text.empty() && text[0] == '$';
    if (hex) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;

    std::uint64_t value = 0;
    for (char c : text) {
        const int digit = hex ? HexDigit(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0) return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<unsigned>(digit);
        // Checked after each digit, so the 64-bit value cannot wrap however long the text is.
        if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    // The negative side reaches one further: "-2147483648" passes, "2147483648" does not.
    if (!hex && value > (negative ? 0x80000000u : 0x7FFFFFFFu)) return std::nullopt;
    const std::uint32_t bits = static_cast<std::uint32_t>(value);
    // Negating as unsigned lets -2147483648 through without signed overflow.
    return static_cast<std::int32_t>(negative ? 0u - bits : bits);
}

} // namespace veneer
