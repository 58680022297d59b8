// The class chain: which skin a component of a library form gets, by its class, when neither the
// application nor the skin's Skin3rd list has chosen. One table, tried from the top; the first row
// whose test and gates hold ends the search, even when its skin is not built yet.
#pragma once

#include "skin/forms/ControlMappingAction.h"
#include "ui/core/Text.h"

#include <array>
#include <span>

namespace veneer {

class TClass;
class TComponent;

enum class TClassTest : std::uint8_t {
    Is,           // of the class or a descendant
    Named,        // the upper-case class name is one of the names
    DescendsFrom, // of a class with that name or a descendant of one (classes this library lacks)
    Scrolling,    // IsScrollingControl
};

struct TClassChainRow {
    const char* What; // what the row is for, in messages
    TClassTest Test;
    const TClass& (*Class)() = nullptr; // Is
    std::array<const char*, 3> Names{}; // Named (upper case), DescendsFrom (first only)
    TMappingAction Action;
};

std::span<const TClassChainRow> ClassChain();

// The first row that applies to `component` (whose upper-case class name is `className`), or nullptr.
const TClassChainRow* MatchClassChain(TComponent& component, const String& className,
                                      const TSkinData& skinData);

// Classes that are never skinned, whatever the tables say (upper case).
bool IsNeverSkinnedClass(const String& className);

// A windowed control that scrolls: scroll-bar styles, a list box, memo, tree view or scroll box, or Tag 55.
bool IsScrollingControl(TComponent& component);

} // namespace veneer
