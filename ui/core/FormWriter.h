// Writing a component tree as a form description (the text FormReader.h reads): the root, its
// stored published properties, its binary properties, and its children nested as GetChildren says.
#pragma once

#include "ui/core/Component.h"

namespace veneer {

// Written: ordinal properties unless equal to their declared default, non-empty strings and string
// lists, references to components of the same root, the sub-properties of owned objects ("Font.Name"),
// bound events by method name, and binary properties that report data.
String WriteFormText(const TComponent& root);

// A string as the description writes it: 'quoted', with '' for a quote and #nn for control characters.
String QuoteFormString(std::string_view text);

} // namespace veneer
