// skinlint: reports what a skin lacks or gets wrong, read from a skin folder (skin.ini and its
// bitmaps) or a package: sections without their picture, pictures missing or unreadable, strips that
// do not divide into their frames, margins larger than a frame, keys the engine does not read where
// they stand, values that are not numbers or colours. The rules come from the element model's table.
#pragma once

#include "ui/core/Text.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <vector>

namespace veneer {

// A skin that cannot be read at all: no such folder or file, no skin.ini, a package that does not
// unpack or is refused.
class ESkinUnreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The INI text and the bitmaps of a skin, from a folder or a package.
class TLintSource {
public:
    // Throws ESkinUnreadable.
    static TLintSource Open(const std::filesystem::path& path);

    const std::vector<std::uint8_t>& IniText() const { return FIni; }
    // The bytes of the entry (a folder's file, matched without regard to case); nothing when absent.
    std::optional<std::vector<std::uint8_t>> Entry(const String& name) const;
    const String& Describe() const { return FDescription; } // "folder skins/daylight", "package x.skn"

private:
    std::filesystem::path FFolder; // empty for a package
    std::vector<String> FEntryNames;
    std::vector<std::vector<std::uint8_t>> FEntries;
    std::vector<std::uint8_t> FIni;
    String FDescription;
};

// Every finding, one line each, in INI order where it has one: "[Section] Key: what is wrong".
std::vector<String> LintSkin(const TLintSource& skin);

// The program: exit status 0 clean, 1 findings, 2 unreadable or wrong usage.
int RunSkinLint(std::span<const String> args, std::ostream& out, std::ostream& err);

} // namespace veneer
