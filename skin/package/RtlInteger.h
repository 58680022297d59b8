// Integer text as the skin format reads it: an optional sign, then decimal digits or "$" and
// hexadecimal digits; the whole text must match and the value must fit in 32 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace veneer {

// Hexadecimal text fills the 32 bits as they are ("$FFFFFFFF" is -1); decimal text must lie in
// -2147483648 .. 2147483647.
std::optional<std::int32_t> ParseRtlInteger(std::string_view text);

} // namespace veneer
