// Value types that published properties carry: enumerations with their identifiers, sets of them,
// integers with identifiers (colours), and events (methods bound to an object, named for streaming).
#pragma once

#include "ui/core/Text.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace veneer {

class TObject;

// The identifiers of an enumeration type, in value order from 0.
class TEnumInfo {
public:
    // identifierList is the enumerators as written in the declaration: "sfMainform, sfOnlyThisForm".
    TEnumInfo(String typeName, std::string_view identifierList);
    TEnumInfo(String typeName, std::initializer_list<const char*> identifiers);

    const String& TypeName() const { return typeName_; }
    int Count() const { return static_cast<int>(names_.size()); }
    const String& Name(int value) const { return names_.at(static_cast<size_t>(value)); }
    // The value of an identifier, compared ignoring letter case; nothing when there is no such identifier.
    std::optional<int> Value(std::string_view identifier) const;

private:
    String typeName_;
    std::vector<String> names_;
};

const TEnumInfo& BooleanEnumInfo(); // "False", "True"

// Declares an enumeration whose values are 0, 1, 2 ... together with its identifiers, so that it can be
// a published property. Use at namespace scope:  VENEER_ENUM(TSkinFormType, sfMainform, sfOnlyThisForm)
#define VENEER_ENUM(TypeName_, ...)                                                                          \
    enum TypeName_ : int { __VA_ARGS__ };                                                                    \
    inline const ::veneer::TEnumInfo& GetEnumInfo(TypeName_) {                                               \
        static const ::veneer::TEnumInfo info(#TypeName_, #__VA_ARGS__);                                     \
        return info;                                                                                         \
    }

template <class E>
concept PublishedEnum = std::is_enum_v<E> && requires(E e) {
    { GetEnumInfo(e) } -> std::same_as<const TEnumInfo&>;
};

// A set of enumeration members (at most 64), e.g. TSet<TFontStyle>{fsBold, fsItalic}.
template <class E> class TSet {
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> members) {
        for (E member : members)
            Include(member);
    }
    static constexpr TSet FromBits(uint64_t bits) {
        TSet set;
        set.bits_ = bits;
        return set;
    }

    constexpr uint64_t Bits() const { return bits_; }
    constexpr bool Contains(E member) const { return (bits_ >> Index(member)) & 1; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr TSet& Include(E member) {
        bits_ |= uint64_t{1} << Index(member);
        return *this;
    }
    constexpr TSet& Exclude(E member) {
        bits_ &= ~(uint64_t{1} << Index(member));
        return *this;
    }
    constexpr TSet operator+(TSet other) const { return FromBits(bits_ | other.bits_); }
    constexpr TSet operator-(TSet other) const { return FromBits(bits_ & ~other.bits_); }
    constexpr TSet operator*(TSet other) const { return FromBits(bits_ & other.bits_); }
    constexpr bool operator==(const TSet&) const = default;

private:
    static constexpr unsigned Index(E member) {
        auto index = static_cast<unsigned>(member);
        return index < 64 ? index : 63; // out-of-range members cannot be declared with VENEER_ENUM
    }
    uint64_t bits_ = 0;
};

template <class T> struct IsSet : std::false_type {};
template <class E> struct IsSet<TSet<E>> : std::true_type { using Element = E; };

// Identifiers for some values of an integer type, e.g. "clBtnFace" for a colour. Reading accepts both the
// identifier and the number; writing prefers the identifier.
struct TIdentMap {
    std::vector<std::pair<int64_t, String>> Entries;

    std::optional<int64_t> ToValue(std::string_view identifier) const;
    std::optional<String> ToIdent(int64_t value) const;
};

// An event: a callable bound, when it comes from a form description, to a published method of the form
// by name. Empty until assigned; test it before calling.
template <class Signature> class TEvent;

template <class R, class... Args> class TEvent<R(Args...)> {
public:
    using Signature = R(Args...);

    TEvent() = default;
    TEvent(std::nullptr_t) {}
    template <class F>
    requires(std::is_invocable_r_v<R, F&, Args...> && !std::is_same_v<std::decay_t<F>, TEvent> &&
             !std::is_same_v<std::decay_t<F>, std::nullptr_t>) TEvent(F function)
        : function_(std::move(function)) {}
    // A method of an object; methodName is what a form description names it by.
    template <class C, class M>
    requires std::is_base_of_v<M, C> TEvent(C* object, R (M::*method)(Args...), String methodName = {})
        : function_(
              [object, method](Args... args) -> R { return (object->*method)(std::forward<Args>(args)...); }),
          object_(object), methodName_(std::move(methodName)) {}

    explicit operator bool() const { return static_cast<bool>(function_); }
    R operator()(Args... args) const { return function_(std::forward<Args>(args)...); }

    // The object whose method this is (nullptr for other callables); lets a holder drop handlers of an
    // object that goes away.
    const void* Object() const { return object_; }
    const String& MethodName() const { return methodName_; }

private:
    std::function<R(Args...)> function_;
    const void* object_ = nullptr;
    String methodName_;
};

template <class T> struct IsEvent : std::false_type {};
template <class S> struct IsEvent<TEvent<S>> : std::true_type {};

using TNotifyEvent = TEvent<void(TObject* sender)>;

} // namespace veneer
