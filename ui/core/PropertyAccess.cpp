/*
 * Finds a published property by name on an instance of any class, checks its kind, and only then
 * calls its accessor. GetPropInfo absorbs a null instance, so a property that was found also means
 * the instance can be dereferenced. Getters fall back to 0, an empty string or nullptr, while
 * setters return without writing.
 */
#include "ui/core/PropertyAccess.h"
#include "ui/core/Strings.h"

namespace veneer {

namespace {

const TPropInfo* FindOfKind(const TObject* instance, std::string_view name, TTypeKind kind) {
    const TPropInfo* prop = GetPropInfo(instance, name);
    return prop && prop->Kind == kind ? prop : nullptr;
}

} // namespace

const TPropInfo* GetPropInfo(const TObject* instance, std::string_view name) {
    return instance ? instance->ClassType().FindProperty(name) : nullptr;
}

int64_t GetOrdPropByName(const TObject* instance, std::string_view name) {
    const TPropInfo* prop = FindOfKind(instance, name, TTypeKind::Integer);
    return prop ? prop->ReadOrdinal(*instance) : 0;
}

String GetEnumPropByName(const TObject* instance, std::string_view name) {
    const TPropInfo* prop = FindOfKind(instance, name, TTypeKind::Enumeration);
    if (!prop) return {};
    int64_t value = prop->ReadOrdinal(*instance);
    // An ordinal outside the identifiers, such as -1, or 3 when Count() is 3, gives an empty
    // string instead of reaching Name.
    return value >= 0 && value < prop->Enum->Count() ? prop->Enum->Name(static_cast<int>(value)) : String();
}

String GetStrPropByName(const TObject* instance, std::string_view name) {
    const TPropInfo* prop = FindOfKind(instance, name, TTypeKind::String);
    return prop ? prop->ReadString(*instance) : String();
}

TObject* GetObjectPropByName(const TObject* instance, std::string_view name, const TClass& cls) {
    const TPropInfo* prop = GetPropInfo(instance, name);
    if (!prop) return nullptr;
    TObject* value = prop->Kind == TTypeKind::Object       ? prop->ReadObject(*instance)
                     : prop->Kind == TTypeKind::StringList ? prop->ReadStrings(*instance)
                                                           : nullptr;
    // This check is what makes the static_cast in the header's template valid.
    return value && value->InheritsFrom(cls) ? value : nullptr;
}

void SetEnumPropByName(TObject* instance, std::string_view name, std::string_view value) {
    const TPropInfo* prop = FindOfKind(instance, name, TTypeKind::Enumeration);
    if (!prop || !prop->WriteOrdinal) return;
    if (std::optional<int> ordinal = prop->Enum->Value(value)) prop->WriteOrdinal(*instance, *ordinal);
}

// A value the property itself refuses still raises: the writer's EPropertyError is not caught
// here.
void SetOrdPropByName(TObject* instance, std::string_view name, int64_t value) {
    const TPropInfo* info = GetPropInfo(instance, name);
    if (info && info->Kind == TTypeKind::Integer && info->WriteOrdinal) info->WriteOrdinal(*instance, value);
}

} // namespace veneer
