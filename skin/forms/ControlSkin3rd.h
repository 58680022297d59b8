// The skin's Skin3rd list: lines "ClassName=kind" that give classes of other component libraries the
// skin of a kind this engine knows. Class names and kinds compare in any letter case; the first line
// for a class wins, and a line that names no known kind (or ends in a space) leaves its class unskinned.
#pragma once

#include "skin/forms/ControlMappingAction.h"
#include "ui/core/Text.h"

#include <optional>

namespace veneer {

class TStrings;

struct TSkin3rdKind {
    const char* Kind; // lower case
    TMappingAction Action;
};

// The kind text of the first line for `className` (lower case, at most 50 characters), or nothing when
// no line names the class.
std::optional<String> FindSkin3rdKind(const TStrings& lines, const String& className);

// The kind of that name (already in lower case), or nullptr for "nil" and unknown kinds.
const TSkin3rdKind* Skin3rdKindNamed(const String& kind);

} // namespace veneer
