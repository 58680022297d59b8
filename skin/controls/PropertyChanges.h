// TPropertyChanges: published properties that skinning a control changed on the control itself (Flat,
// Transparent, SizeGrip, FixedColor), each with the value it had, so that switching skinning off gives the
// control back what it had.
#pragma once

#include "ui/core/Text.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace veneer {

class TComponent;

class TPropertyChanges {
public:
    TPropertyChanges() = default;
    explicit TPropertyChanges(TComponent* component) : FComponent(component) {}

    // Sets the property by name, keeping its value before.
    void SetEnum(std::string_view name, std::string_view value);
    void SetOrd(std::string_view name, std::int64_t value);
    // Puts every kept value back, the last change first, and forgets them. Nothing is put back on a
    // component that is being destroyed.
    void Undo();

private:
    struct TChange {
        std::string Name;
        bool IsEnum = false;
        String EnumValue;
        std::int64_t OrdValue = 0;
    };
    TComponent* FComponent = nullptr;
    std::vector<TChange> FChanges;
};

} // namespace veneer
