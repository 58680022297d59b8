// Text rules of the skin package formats: ASCII-only case folding and trimming of control
// characters. Names and keys are compared after folding A-Z only; other bytes pass unchanged.
#pragma once

#include "ui/core/Text.h"

#include <string_view>
#include <vector>

namespace veneer {

String AsciiLowerCase(std::string_view text);
bool SameTextAscii(std::string_view a, std::string_view b);
// Removes leading and trailing characters of code 32 or less.
std::string_view TrimControls(std::string_view text);
// Splits at CR, LF or CR LF (one break each); a final break does not start another line, and the
// text ends at its first NUL.
std::vector<std::string_view> SplitLines(std::string_view text);

} // namespace veneer
