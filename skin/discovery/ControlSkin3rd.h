// The skin's Skin3rd list: lines "ClassName=kind" that give classes of other component libraries the
// skin of a kind this engine knows (the Skin3rd names of the control kinds). Class names and kinds
// compare in any letter case; the first line for a class wins, and a line that names no known kind (or
// ends in a space) leaves its class unskinned.
#pragma once

#include "skin/discovery/ControlKind.h"
#include "ui/core/Text.h"

#include <optional>

namespace veneer {

class TStrings;

// The kind text of the first line for `className` (lower case, at most 50 characters), or nothing when
// no line names the class.
std::optional<String> FindSkin3rdKind(const TStrings& lines, const String& className);

// What a Skin3rd name chooses: the kind and the rule's action.
struct TSkin3rdChoice {
    const TControlKind* Kind;
    const TSkin3rdName* Name;
};

// The kind of that name (already in lower case), or nothing for "nil" and unknown names.
std::optional<TSkin3rdChoice> Skin3rdKindNamed(const String& name);

} // namespace veneer
