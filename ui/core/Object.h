// The root of the object model: TObject with its class information (name, parent class, published
// properties, methods and fields), and the registry that maps class names to classes for the form reader.
#pragma once

#include "ui/core/TypeInfo.h"

#include <cstdint>
#include <functional>
#include <typeindex>
#include <vector>

namespace veneer {

class TClass;
class TComponent;
class TStrings;
template <class T> class TClassBuilder;

enum class TTypeKind { Integer, Enumeration, Set, String, StringList, Object, Method };

struct TMethodInfo;

// A class named by a published member, looked up on first use rather than while the naming class's
// information is built. Two classes whose properties name each other (a page control's ActivePage is a
// tab sheet, a tab sheet's PageControl a page control) would otherwise each start building the other's
// information inside its own, and the second static initialisation would wait on the first for ever.
class TClassRef {
public:
    using Lookup = const TClass& (*)();
    TClassRef() = default;
    explicit TClassRef(Lookup lookup) : lookup_(lookup) {}

    const TClass* get() const { return lookup_ ? &lookup_() : nullptr; }
    const TClass& operator*() const { return lookup_(); }
    const TClass* operator->() const { return &lookup_(); }
    explicit operator bool() const { return lookup_ != nullptr; }

private:
    Lookup lookup_ = nullptr;
};

// One published property. Only the accessors of its kind are set; a missing writer means read-only.
struct TPropInfo {
    String Name;
    TTypeKind Kind = TTypeKind::Integer;
    const TEnumInfo* Enum = nullptr;   // Enumeration: its identifiers; Set: the element identifiers
    TClassRef ObjectClass;             // Object, StringList: the class a value must have
    const TIdentMap* Idents = nullptr; // Integer: optional identifiers of some values
    std::type_index EventSignature = typeid(void); // Method: the event's call signature
    std::optional<int64_t> Default;                // ordinal kinds: not written when the value equals it
    bool Stored = true;                            // false: never written to a form description

    // Integer, Enumeration (the value's index), Set (one bit per member).
    std::function<int64_t(const TObject&)> ReadOrdinal;
    std::function<void(TObject&, int64_t)> WriteOrdinal; // raises EPropertyError for a value out of range
    std::function<String(const TObject&)> ReadString;
    std::function<void(TObject&, const String&)> WriteString;
    std::function<TStrings*(const TObject&)> ReadStrings;        // the list the instance owns
    std::function<void(TObject&, const TStrings&)> WriteStrings; // copies the lines
    std::function<TObject*(const TObject&)> ReadObject;
    std::function<void(TObject&, TObject*)> WriteObject;
    std::function<String(const TObject&)> ReadMethodName; // name of the bound method, empty if none
    // Binds the event to method of target, or clears it when method is nullptr. Raises EPropertyError
    // when the method's signature is not the event's.
    std::function<void(TObject&, TObject* target, const TMethodInfo* method)> WriteMethod;

    bool IsWritable() const;
};

// A published method, which a form description binds to events by name.
struct TMethodInfo {
    String Name;
    std::type_index Signature = typeid(void);
    // Stores into *event (a TEvent<Signature>) this method bound to target.
    std::function<void(TObject& target, void* event)> Bind;
};

// A published field of a form: the reader points it at the owned component of the same name.
struct TFieldInfo {
    String Name;
    TClassRef FieldClass;
    std::function<TObject*(const TObject&)> Read;
    std::function<void(TObject&, TObject*)> Write; // value is of FieldClass or nullptr
};

class TClass {
public:
    using Factory = TComponent* (*)(TComponent* owner);

    TClass(String name, const TClass* parent, Factory factory = nullptr);

    const String& Name() const { return name_; }
    const TClass* Parent() const { return parent_; }
    bool InheritsFrom(const TClass& ancestor) const;

    // Lookups go from this class up the chain; names compare ignoring letter case.
    const TPropInfo* FindProperty(std::string_view name) const;
    const TMethodInfo* FindMethod(std::string_view name) const;
    const TFieldInfo* FindField(std::string_view name) const;
    // Every published property, ancestors' first, each in declaration order; a redeclared name once.
    std::vector<const TPropInfo*> Properties() const;

    // Components only: creates an instance owned by owner (which then frees it).
    bool CanCreate() const { return factory_ != nullptr; }
    TComponent* CreateComponent(TComponent* owner) const;

private:
    template <class T> friend class TClassBuilder;

    String name_;
    const TClass* parent_;
    Factory factory_;
    std::vector<TPropInfo> properties_;
    std::vector<TMethodInfo> methods_;
    std::vector<TFieldInfo> fields_;
};

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;

    static const TClass& StaticClass();
    virtual const TClass& ClassType() const { return StaticClass(); }
    const String& ClassName() const { return ClassType().Name(); }
    bool InheritsFrom(const TClass& ancestor) const { return ClassType().InheritsFrom(ancestor); }
    template <class T> bool Is() const { return InheritsFrom(T::StaticClass()); }
};

// Makes a class known to FindComponentClass. Classes declared with VENEER_PUBLISH register themselves
// when their file is linked in; a program may register explicitly so that a static library's object
// file is kept. A second, different class under a registered name is refused (returns false).
bool RegisterComponentClass(const TClass& cls);
const TClass* FindComponentClass(std::string_view name); // ignoring letter case; nullptr if unknown

struct TClassRegistration {
    explicit TClassRegistration(const TClass& cls) { RegisterComponentClass(cls); }
};

} // namespace veneer

// Put first in the body of every class that has class information:
//   class TButton : public TWinControl {
//       VENEER_CLASS(TButton, TWinControl)
//   public: ...
// and in its source file VENEER_PUBLISH(TButton) { published.Property("Caption", ...); }
#define VENEER_CLASS(ClassName_, ParentName_)                                                                \
public:                                                                                                      \
    using Inherited = ParentName_;                                                                           \
    static const ::veneer::TClass& StaticClass();                                                            \
    const ::veneer::TClass& ClassType() const override {                                                     \
        return StaticClass();                                                                                \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    friend class ::veneer::TClassBuilder<ClassName_>;                                                        \
    static void DescribeClass(::veneer::TClassBuilder<ClassName_>& published);

// Defines the class information; the block that follows describes the published members (ClassBuilder.h).
#define VENEER_PUBLISH(ClassName_)                                                                           \
    const ::veneer::TClass& ClassName_::StaticClass() {                                                      \
        static const ::veneer::TClass info =                                                                 \
            ::veneer::TClassBuilder<ClassName_>::Build(#ClassName_, &Inherited::StaticClass());              \
        return info;                                                                                         \
    }                                                                                                        \
    static const ::veneer::TClassRegistration veneer_registration_##ClassName_{ClassName_::StaticClass()};   \
    void ClassName_::DescribeClass([[maybe_unused]] ::veneer::TClassBuilder<ClassName_>& published)
