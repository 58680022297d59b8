// The skin's INI text, read in memory: sections by name (first one wins), keys within a section
// (first one wins), strings and integers. Read-only.
#pragma once

#include "ui/core/Text.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace veneer {

class TQuickIni {
public:
    // Replaces the content with `bytes` (a stream from its position to its end).
    void LoadFromStream(std::span<const std::uint8_t> bytes);
    void LoadFromText(std::string_view text);

    // Line number of the header "[name]" (compared without regard to case), -1 if absent.
    int SectionIndex(std::string_view name) const;
    // The first value of `key` in the first section `section`; `def` when it is missing or empty.
    String ReadString(std::string_view section, std::string_view key, std::string_view def) const;
    // The value as an integer ("0x" counts as "$"), or `def` when it is not one.
    std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const;
    // Section names without brackets, in file order, duplicates included.
    void GetSectionNames(std::vector<String>& list) const;

    // Every line of the form key=value inside a section, in file order, for tools that look at
    // the whole text (the lookups above decide which of them the engine reads).
    struct TKeyLine {
        String Section;
        String Key; // as written (lookups compare it folded to lower case)
        String Value;
    };
    std::vector<TKeyLine> KeyLines() const;

private:
    struct TSection {
        String Header; // with its brackets
        int Line;
    };
    // Lines up to the next header, after the header at `headerLine`.
    std::span<const String> SectionBody(int headerLine) const;

    std::vector<String> FLines; // trimmed, without empty lines and comments
    std::vector<TSection> FSections;
};

} // namespace veneer
