/*
 * Converts numbers to and from text through charconv, which ignores the locale.
 */
#include "app/controls/DecimalText.h"

#include <charconv>
#include <cmath>

namespace veneer {

// "12abc" gives 12; text without a leading number, one out of range, or "inf" and "nan" give the
// fallback.
double ParseDecimal(const String& text, double fallback) {
    const char* first = text.data();
    const char* last = first + text.size();
    while (first != last && *first == ' ')
        ++first;
    double value = 0;
    const auto result = std::from_chars(first, last, value);
    return result.ec == std::errc() && std::isfinite(value) ? value : fallback;
}

String FormatDecimal(double value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return String(buffer, result.ptr);
}

} // namespace veneer
