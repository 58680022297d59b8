// Describing a class's published members, used inside VENEER_PUBLISH(TClassName) { ... }:
//   published.Property("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);  // getter, setter
//   published.Property("Active", &TSkinData::FActive, &TSkinData::SetActive);     // field, setter
//   published.Property("DisableTag", &TSkinData::FDisableTag);                    // field both ways
//   published.Property("Font", &TControl::Font);                                  // read-only
//   published.Method("RzButton1Click", &TForm1::RzButton1Click);
//   published.Field("SkinData1", &TForm1::SkinData1);
// The property's kind follows from its C++ type: bool and VENEER_ENUM types are enumerations, other
// integers and enums are integers, TSet<E> sets, String strings, pointers to TStrings string lists (written
// through the setter, or copied into the instance's list when there is none),
// pointers to other TObject classes objects, TEvent<...> events.
#pragma once

#include "ui/core/Component.h"
#include "ui/core/Exceptions.h"
#include "ui/core/Object.h"
#include "ui/core/Strings.h"

#include <type_traits>
#include <utility>

namespace veneer {

namespace detail {

// Depends on a template parameter, so the static_assert in Add fails only when its last branch is
// instantiated for a type that no earlier branch took.
template <class> inline constexpr bool kUnsupported = false;

// Reading through a field or a const getter, writing through a field or a setter; C may be a base of T.
template <class T, class C, class V>
requires(!std::is_function_v<V>) const V& Fetch(V C::*field, const TObject& object) {
    // The object is cast to T first, and the member of C is then reached by the ordinary
    // derived-to-base conversion. The cast is unchecked, so the caller must pass an object that
    // really is a T.
    return static_cast<const T&>(object).*field;
}
template <class T, class C, class R> R Fetch(R (C::*getter)() const, const TObject& object) {
    return (static_cast<const T&>(object).*getter)();
}
// The value is forwarded, so the event that WriteMethod builds is moved into the field rather than
// copied.
template <class T, class C, class V, class X>
requires(!std::is_function_v<V>) void Store(V C::*field, TObject& object, X&& value) {
    static_cast<T&>(object).*field = std::forward<X>(value);
}
// P need not be the property's own type, only one that the value converts to, such as const
// String& for a String. Whatever the setter returns is dropped.
template <class T, class C, class R, class P, class X>
void Store(R (C::*setter)(P), TObject& object, X&& value) {
    (static_cast<T&>(object).*setter)(std::forward<X>(value));
}

// Left undefined for anything but a setter with one parameter. Add uses it to see whether a string
// list setter wants a pointer or a reference.
template <class S> struct SetterParameter;
template <class C, class R, class P> struct SetterParameter<R (C::*)(P)> { using Type = P; };

// The writers call this before Store, so a refused value leaves the object as it was.
[[noreturn]] inline void OutOfRange(const String& property, int64_t value) {
    throw EPropertyError("value " + std::to_string(value) + " out of range for property " + property);
}

} // namespace detail

// Refines the property just declared.
class TPropertyBuilder {
public:
    // Refers to the entry Add has just appended to the class's list. Chain the refinements in the
    // same statement, because the next declaration appends to that list too.
    explicit TPropertyBuilder(TPropInfo& info) : info_(info) {}
    // Ordinal properties equal to their default are not written.
    template <class V> TPropertyBuilder& Default(V value) {
        // A set's default is kept as its bit mask, the form in which ReadOrdinal returns the
        // current value, so the two can be compared as plain numbers.
        if constexpr (IsSet<V>::value)
            info_.Default = static_cast<int64_t>(value.Bits());
        else
            info_.Default = static_cast<int64_t>(value);
        return *this;
    }
    TPropertyBuilder& NotStored() {
        info_.Stored = false;
        return *this;
    }
    // Only the address is kept, so the map must live as long as the class description does.
    TPropertyBuilder& Idents(const TIdentMap& idents) {
        info_.Idents = &idents;
        return *this;
    }

private:
    TPropInfo& info_;
};

template <class T> class TClassBuilder {
public:
    static TClass Build(const char* name, const TClass* parent) {
        TClass::Factory factory = nullptr;
        // The factory stays null for a class that is abstract, is not a component or has no
        // constructor taking an owner. Such a class can still be described, but not created
        // through its TClass.
        if constexpr (std::is_base_of_v<TComponent, T> && !std::is_abstract_v<T> &&
                      std::is_constructible_v<T, TComponent*>)
            factory = [](TComponent* owner) -> TComponent* { return new T(owner); };
        TClass cls(name, parent, factory);
        TClassBuilder builder(cls);
        // Every Property, Method and Field call made in there appends to cls. The builder refers
        // to this local object and must not be kept after the call.
        T::DescribeClass(builder);
        return cls;
    }

    // A field read and written directly.
    template <class C, class V>
    requires(!std::is_function_v<V>) TPropertyBuilder Property(std::string_view name, V C::*field) {
        // Giving the field as both getter and setter makes Add pick the field overloads of Fetch
        // and Store.
        return Add(name, field, field);
    }
    // Read-only through a getter (an object property whose object's own properties are written).
    template <class C, class R> TPropertyBuilder Property(std::string_view name, R (C::*getter)() const) {
        // The null setter leaves the property without a writer, except for a string list, whose
        // lines are still copied into the list that the getter returns.
        return Add(name, getter, nullptr);
    }
    // A getter or field to read, a setter or field to write.
    template <class G, class S> TPropertyBuilder Property(std::string_view name, G getter, S setter) {
        return Add(name, getter, setter);
    }

    // Records the method with its signature and a function that binds it to a target. That
    // function treats the void pointer as a TEvent of exactly this signature, so the caller must
    // compare signatures first, as WriteMethod does in Add.
    template <class C, class R, class... Args> void Method(std::string_view name, R (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<C, T>);
        using Event = TEvent<R(Args...)>;
        // An owned copy, because the lambda outlives this call and the string_view may not. It
        // goes into the event with the method.
        String methodName(name);
        cls_.methods_.push_back(
            {methodName, typeid(R(Args...)), [method, methodName](TObject& target, void* event) {
                 *static_cast<Event*>(event) = Event(&static_cast<T&>(target), method, methodName);
             }});
    }

    template <class C, class X> void Field(std::string_view name, X* C::*field) {
        static_assert(std::is_base_of_v<C, T> && std::is_base_of_v<TObject, X>);
        cls_.fields_.push_back(
            {String(name), TClassRef(&X::StaticClass),
             [field](const TObject& object) -> TObject* { return static_cast<const T&>(object).*field; },
             [field](TObject& object, TObject* value) {
                 // A value that is not an X is stored as null instead of as a wrongly typed
                 // pointer. Passing null clears the field, which is how
                 // TComponent::ClearPublishedField uses it.
                 static_cast<T&>(object).*field = dynamic_cast<X*>(value);
             }});
    }

private:
    explicit TClassBuilder(TClass& cls) : cls_(cls) {}

    template <class G, class S> TPropertyBuilder Add(std::string_view name, G getter, S setter);

    TClass& cls_;
};

// Works out the value type V from what the getter yields, without const or reference, and chooses
// the property's kind from it at compile time. Only the accessors of that kind are filled in, each
// a lambda holding the member pointers, and the finished entry is appended to the class.
template <class T>
template <class G, class S>
TPropertyBuilder TClassBuilder<T>::Add(std::string_view name, G getter, S setter) {
    using detail::Fetch;
    using detail::Store;
    using V = std::remove_cvref_t<decltype(Fetch<T>(getter, std::declval<const TObject&>()))>;
    constexpr bool kWritable = !std::is_same_v<S, std::nullptr_t>;

    TPropInfo info;
    info.Name = String(name);
    // The writers need the name for their messages long after info has been moved into the list,
    // so they capture this copy.
    String propName = info.Name;
    // One reader serves enumerations, integers and sets. It is compiled for every V, hence the
    // branches inside it.
    auto readOrdinal = [getter](const TObject& object) -> int64_t {
        if constexpr (IsSet<V>::value)
            return static_cast<int64_t>(Fetch<T>(getter, object).Bits());
        else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>)
            return static_cast<int64_t>(Fetch<T>(getter, object));
        else
            return 0; // not an ordinal kind; never installed
    };

    // This test must come before the integer one: bool is an integral type and a published enum is
    // an enum, so both would otherwise lose their value names.
    if constexpr (std::is_same_v<V, bool> || PublishedEnum<V>) {
        info.Kind = TTypeKind::Enumeration;
        if constexpr (std::is_same_v<V, bool>)
            info.Enum = &BooleanEnumInfo();
        else
            info.Enum = &GetEnumInfo(V{});
        info.ReadOrdinal = readOrdinal;
        if constexpr (kWritable) {
            // Taken now and captured by value. With a count of 3 the writer accepts 0, 1 and 2,
            // and raises on -1 or 3.
            int count = info.Enum->Count();
            info.WriteOrdinal = [setter, propName, count](TObject& object, int64_t value) {
                if (value < 0 || value >= count) detail::OutOfRange(propName, value);
                Store<T>(setter, object, static_cast<V>(value));
            };
        }
    } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
        info.Kind = TTypeKind::Integer;
        info.ReadOrdinal = readOrdinal;
        if constexpr (kWritable) {
            // The trait is chosen first and its type read afterwards, because underlying_type has
            // no type member for a plain integer.
            info.WriteOrdinal = [setter, propName](TObject& object, int64_t value) {
                using Underlying = typename std::conditional_t<std::is_enum_v<V>, std::underlying_type<V>,
                                                               std::type_identity<V>>::type;
                // Without this test the cast below would wrap silently: 300 written to a uint8_t
                // property would be stored as 44.
                if (!std::in_range<Underlying>(value)) detail::OutOfRange(propName, value);
                Store<T>(setter, object, static_cast<V>(value));
            };
        }
    } else if constexpr (IsSet<V>::value) {
        info.Kind = TTypeKind::Set;
        // The default-made element only selects the GetEnumInfo overload; its value plays no part.
        // The names are those of the set's elements.
        info.Enum = &GetEnumInfo(typename IsSet<V>::Element{});
        info.ReadOrdinal = readOrdinal;
        if constexpr (kWritable) {
            int count = info.Enum->Count();
            info.WriteOrdinal = [setter, propName, count](TObject& object, int64_t value) {
                // With 3 elements the masks 0 to 7 pass, while 8 leaves 1 after the shift and is
                // refused. A non-negative int64_t has just 63 value bits, so from 63 elements on
                // no bit can be out of range, and skipping the shift also avoids an undefined one.
                if (value < 0 || (count < 63 && (value >> count) != 0)) detail::OutOfRange(propName, value);
                Store<T>(setter, object, V::FromBits(static_cast<uint64_t>(value)));
            };
        }
    } else if constexpr (std::is_same_v<V, String>) {
        info.Kind = TTypeKind::String;
        info.ReadString = [getter](const TObject& object) -> String { return Fetch<T>(getter, object); };
        if constexpr (kWritable)
            info.WriteString = [setter](TObject& object, const String& value) {
                Store<T>(setter, object, value);
            };
    } else if constexpr (std::is_pointer_v<V> && std::is_base_of_v<TStrings, std::remove_pointer_t<V>>) {
        // Must precede the object branch, which would also take a pointer to TStrings and replace
        // the pointer instead of copying lines.
        info.Kind = TTypeKind::StringList;
        info.ObjectClass = TClassRef(&std::remove_pointer_t<V>::StaticClass);
        info.ReadStrings = [getter](const TObject& object) -> TStrings* { return Fetch<T>(getter, object); };
        // Without a setter the lines are copied into the list the instance owns.
        if constexpr (std::is_member_function_pointer_v<S>) {
            using P = typename detail::SetterParameter<S>::Type;
            info.WriteStrings = [setter](TObject& object, const TStrings& lines) {
                if constexpr (std::is_pointer_v<P>)
                    Store<T>(setter, object, &lines);
                else
                    Store<T>(setter, object, lines);
            };
        } else {
            // A field declared for both directions lands here too, so its pointer is never
            // replaced. When the instance has no list, nothing is written.
            info.WriteStrings = [getter](TObject& object, const TStrings& lines) {
                if (TStrings* list = Fetch<T>(getter, object)) list->Assign(lines);
            };
        }
    } else if constexpr (std::is_pointer_v<V> && std::is_base_of_v<TObject, std::remove_pointer_t<V>>) {
        using X = std::remove_pointer_t<V>;
        info.Kind = TTypeKind::Object;
        info.ObjectClass = TClassRef(&X::StaticClass);
        info.ReadObject = [getter](const TObject& object) -> TObject* {
            // Lets a getter that returns a pointer to const serve as well, since ReadObject has a
            // single result type for all classes.
            return const_cast<std::remove_const_t<X>*>(Fetch<T>(getter, object));
        };
        if constexpr (kWritable) {
            info.WriteObject = [setter, propName](TObject& object, TObject* value) {
                X* typed = nullptr;
                // Null skips the cast and reaches the setter as null, which clears the property.
                // An object of another class raises before the setter runs.
                if (value && !(typed = dynamic_cast<X*>(value)))
                    throw EPropertyError("a " + value->ClassName() + " cannot be assigned to property " +
                                         propName);
                Store<T>(setter, object, typed);
            };
        }
    } else if constexpr (IsEvent<V>::value) {
        using Signature = typename V::Signature;
        info.Kind = TTypeKind::Method;
        info.EventSignature = typeid(Signature);
        info.ReadMethodName = [getter](const TObject& object) -> String {
            return Fetch<T>(getter, object).MethodName();
        };
        if constexpr (kWritable) {
            info.WriteMethod = [setter, propName](TObject& object, TObject* target,
                                                  const TMethodInfo* method) {
                // Stays empty when method is null, so writing no method detaches the handler.
                V event;
                if (method) {
                    // Bind writes through an untyped pointer, so a method of another signature has
                    // to be refused before it is called.
                    if (method->Signature != typeid(Signature))
                        throw EPropertyError("method " + method->Name + " does not match event " + propName);
                    method->Bind(*target, &event);
                }
                Store<T>(setter, object, std::move(event));
            };
        }
    } else {
        static_assert(detail::kUnsupported<V>, "this type cannot be a published property");
    }

    cls_.properties_.push_back(std::move(info));
    return TPropertyBuilder(cls_.properties_.back());
}

} // namespace veneer
