// The class chain: which skin a component of a library form gets, by its class, when neither the
// application nor the skin's Skin3rd list has chosen. The rows are the library-class rules of every
// control kind, tried from the lowest rank; the first whose test and gates hold ends the search.
#pragma once

#include "skin/discovery/ControlKind.h"
#include "ui/core/Text.h"

#include <span>

namespace veneer {

class TComponent;

// A row of the chain and the kind it gives.
struct TClassChainRow {
    const TControlKind* Kind;
    const TLibraryClassRule* Rule;
};

// Every row, lowest rank first.
std::span<const TClassChainRow> ClassChain();

// The first row that applies to `component` (whose upper-case class name is `className`), or nullptr.
const TClassChainRow* MatchClassChain(TComponent& component, const String& className,
                                      const TSkinData& skinData);

// Classes that are never skinned, whatever the tables say (upper case).
bool IsNeverSkinnedClass(const String& className);

// A windowed control that scrolls: scroll-bar styles, a list box, memo, tree view or scroll box, or Tag 55.
bool IsScrollingControl(TComponent& component);

} // namespace veneer
