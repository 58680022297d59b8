/*
 * Answers questions about classes at run time by following parent links from a TClass, and keeps
 * the registry that finds a class by name. Lookups try a class's own entries before its parent's,
 * so a descendant's declaration hides an inherited one. Properties applies the same rule to the
 * whole chain but keeps the ancestor's place in the order. Registration and search both use the
 * lower-case name as key.
 */
#include "ui/core/Object.h"
#include "ui/core/Exceptions.h"

#include <map>

namespace veneer {

// Only the writer belonging to the property's own kind counts; an empty std::function converts to
// false.
bool TPropInfo::IsWritable() const {
    switch (Kind) {
    case TTypeKind::Integer:
    case TTypeKind::Enumeration:
    case TTypeKind::Set: return static_cast<bool>(WriteOrdinal);
    case TTypeKind::String: return static_cast<bool>(WriteString);
    case TTypeKind::StringList: return static_cast<bool>(WriteStrings);
    case TTypeKind::Object: return static_cast<bool>(WriteObject);
    case TTypeKind::Method: return static_cast<bool>(WriteMethod);
    }
    return false;
}

TClass::TClass(String name, const TClass* parent, Factory factory)
    : name_(std::move(name)), parent_(parent), factory_(factory) {}

// A class counts as inheriting from itself, since the walk starts at this.
bool TClass::InheritsFrom(const TClass& ancestor) const {
    for (const TClass* cls = this; cls; cls = cls->parent_)
        if (cls == &ancestor) return true;
    return false;
}

const TPropInfo* TClass::FindProperty(std::string_view name) const {
    for (const TClass* cls = this; cls; cls = cls->parent_)
        for (const TPropInfo& prop : cls->properties_)
            if (SameText(prop.Name, name)) return &prop;
    return nullptr;
}

const TMethodInfo* TClass::FindMethod(std::string_view name) const {
    for (const TClass* cls = this; cls; cls = cls->parent_)
        for (const TMethodInfo& method : cls->methods_)
            if (SameText(method.Name, name)) return &method;
    return nullptr;
}

const TFieldInfo* TClass::FindField(std::string_view name) const {
    for (const TClass* cls = this; cls; cls = cls->parent_)
        for (const TFieldInfo& field : cls->fields_)
            if (SameText(field.Name, name)) return &field;
    return nullptr;
}

std::vector<const TPropInfo*> TClass::Properties() const {
    std::vector<const TClass*> chain;
    for (const TClass* cls = this; cls; cls = cls->parent_)
        chain.insert(chain.begin(), cls);
    std::vector<const TPropInfo*> result;
    for (const TClass* cls : chain)
        for (const TPropInfo& prop : cls->properties_) {
            bool redeclared = false;
            // The slot is taken by reference so it can be overwritten: an ancestor with A and B
            // and a descendant declaring A and C give the descendant's A, then B, then C.
            for (const TPropInfo*& existing : result)
                if (SameText(existing->Name, prop.Name)) {
                    existing = &prop; // a descendant's declaration replaces the ancestor's in place
                    redeclared = true;
                }
            if (!redeclared) result.push_back(&prop);
        }
    return result;
}

TComponent* TClass::CreateComponent(TComponent* owner) const {
    if (!factory_) throw EClassNotFound("class " + name_ + " cannot be created by name");
    return factory_(owner);
}

const TClass& TObject::StaticClass() {
    static const TClass info("TObject", nullptr);
    return info;
}

namespace {

// Built on first call, because registrations run during static initialisation, where the order
// between source files is not fixed.
std::map<String, const TClass*>& Registry() {
    static std::map<String, const TClass*> registry; // keyed by the lower-case name
    return registry;
}

} // namespace

bool RegisterComponentClass(const TClass& cls) {
    // emplace keeps an existing entry, so registering the same class again succeeds and a
    // different one leaves the first in place.
    auto [it, inserted] = Registry().emplace(LowerCase(cls.Name()), &cls);
    return inserted || it->second == &cls;
}

const TClass* FindComponentClass(std::string_view name) {
    auto it = Registry().find(LowerCase(name));
    return it == Registry().end() ? nullptr : it->second;
}

} // namespace veneer
