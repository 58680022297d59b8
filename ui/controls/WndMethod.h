// TWndMethod: a window method pointer (object + member) that a skin can save, compare, replace
// and put back, as every control's WindowProc is.
#pragma once

#include "ui/controls/Messages.h"

namespace veneer {

class TWndMethod {
public:
    using Code = void (*)(void* object, TMessage& message);

    TWndMethod() = default;
    TWndMethod(void* object, Code code) : FObject(object), FCode(code) {}

    // The method pointer for object->*Member. The member may be virtual: the call dispatches
    // through the object, so an override in a subclass is what runs.
    template <auto Member, class T> static TWndMethod Of(T* object) {
        return TWndMethod(static_cast<void*>(object), &Invoke<Member, T>);
    }

    void operator()(TMessage& message) const { FCode(FObject, message); }
    explicit operator bool() const { return FCode != nullptr; }
    bool operator==(const TWndMethod&) const = default;

    void* Object() const { return FObject; }

private:
    template <auto Member, class T> static void Invoke(void* object, TMessage& message) {
        (static_cast<T*>(object)->*Member)(message);
    }

    void* FObject = nullptr;
    Code FCode = nullptr;
};

} // namespace veneer
