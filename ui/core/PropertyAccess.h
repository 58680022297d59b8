// Reading and writing published properties by name, for code that knows a property only by its name
// (controls of any class that happen to publish it). None of these raise for a missing property.
#pragma once

#include "ui/core/Object.h"

namespace veneer {

// The property of that name along the instance's class chain; nullptr for a nil instance or none.
const TPropInfo* GetPropInfo(const TObject* instance, std::string_view name);

// The value of an integer property; 0 for a nil instance, no such property, or another kind.
int64_t GetOrdPropByName(const TObject* instance, std::string_view name);
// The identifier of an enumeration property's value ("True", "blGlyphTop"); empty for a nil instance,
// no such property, or another kind.
String GetEnumPropByName(const TObject* instance, std::string_view name);
// A string property's value; empty for a nil instance, no such property, or another kind.
String GetStrPropByName(const TObject* instance, std::string_view name);
// An object (or string list) property's value when it is of cls; nullptr otherwise.
TObject* GetObjectPropByName(const TObject* instance, std::string_view name, const TClass& cls);
template <class T> T* GetObjectPropByName(const TObject* instance, std::string_view name) {
    return static_cast<T*>(GetObjectPropByName(instance, name, T::StaticClass()));
}
// Sets a writable enumeration property (Boolean included) from an identifier, compared ignoring case;
// does nothing for a nil instance, no such property, another kind, or an identifier of no member.
void SetEnumPropByName(TObject* instance, std::string_view name, std::string_view value);
// Sets a writable integer property; does nothing for a nil instance, no such property or another kind.
void SetOrdPropByName(TObject* instance, std::string_view name, int64_t value);

} // namespace veneer
