// Decimal numbers as the spin controls store and show them: text with a fixed number of decimals,
// independent of the C locale ("0.01", never "0,01").
#pragma once

#include "ui/core/Text.h"

namespace veneer {

// The number the text starts with; fallback when it holds none.
double ParseDecimal(const String& text, double fallback);
String FormatDecimal(double value, int decimals);

} // namespace veneer
