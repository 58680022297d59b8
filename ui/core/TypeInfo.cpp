/*
 * Maps between identifiers and numbers for enumerations and named integers. An enumeration's names
 * sit in a vector whose index is the value, while an identifier map searches explicit pairs. Name
 * lookups ignore ASCII letter case, and a failed lookup returns an empty optional.
 */
#include "ui/core/TypeInfo.h"

namespace veneer {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

} // namespace

// Position decides the value: "sfMainform, sfOnlyThisForm" gives 0 and 1. Empty items, as after a
// trailing comma, are skipped and take no number.
TEnumInfo::TEnumInfo(String typeName, std::string_view identifierList) : typeName_(std::move(typeName)) {
    while (!identifierList.empty()) {
        size_t comma = identifierList.find(',');
        std::string_view item = Trim(identifierList.substr(0, comma));
        if (!item.empty()) names_.emplace_back(item);
        if (comma == std::string_view::npos) break;
        identifierList.remove_prefix(comma + 1);
    }
}

TEnumInfo::TEnumInfo(String typeName, std::initializer_list<const char*> identifiers)
    : typeName_(std::move(typeName)), names_(identifiers.begin(), identifiers.end()) {}

std::optional<int> TEnumInfo::Value(std::string_view identifier) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (SameText(names_[i], identifier)) return static_cast<int>(i);
    return std::nullopt;
}

// The order matters: false is index 0 and true is index 1.
const TEnumInfo& BooleanEnumInfo() {
    static const TEnumInfo info("Boolean", {"False", "True"});
    return info;
}

std::optional<int64_t> TIdentMap::ToValue(std::string_view identifier) const {
    for (const auto& [value, name] : Entries)
        if (SameText(name, identifier)) return value;
    return std::nullopt;
}

// When several names share a value the first entry wins, so list the preferred name first.
std::optional<String> TIdentMap::ToIdent(int64_t value) const {
    for (const auto& [entryValue, name] : Entries)
        if (entryValue == value) return name;
    return std::nullopt;
}

} // namespace veneer
