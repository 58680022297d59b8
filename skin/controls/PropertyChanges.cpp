/*
 * Records a component's property value just before overwriting it, so that Undo can replay the
 * records backwards. The component is not owned and must still exist when Undo runs.
 */
#include "skin/controls/PropertyChanges.h"

#include "ui/core/Component.h"
#include "ui/core/PropertyAccess.h"

namespace veneer {

void TPropertyChanges::SetEnum(std::string_view name, std::string_view value) {
    if (!FComponent) return;
    FChanges.push_back({std::string(name), true, GetEnumPropByName(FComponent, name), 0});
    SetEnumPropByName(FComponent, name, value);
}

void TPropertyChanges::SetOrd(std::string_view name, std::int64_t value) {
    if (!FComponent) return;
    FChanges.push_back({std::string(name), false, {}, GetOrdPropByName(FComponent, name)});
    SetOrdPropByName(FComponent, name, value);
}

void TPropertyChanges::Undo() {
    std::vector<TChange> changes;
    // Emptied before the early return too, so a second Undo has nothing to replay.
    changes.swap(FChanges);
    if (!FComponent || FComponent->ComponentState().Contains(csDestroying)) return;
    // Backwards, so a property set twice ends at its first recorded value.
    for (auto it = changes.rbegin(); it != changes.rend(); ++it) {
        if (it->IsEnum)
            SetEnumPropByName(FComponent, it->Name, it->EnumValue);
        else
            SetOrdPropByName(FComponent, it->Name, it->OrdValue);
    }
}

} // namespace veneer
