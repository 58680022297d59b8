// Writes skin archives and packages, the counterpart of TSkinReader for the tools that make skins.
#pragma once

#include "ui/core/Text.h"

#include <cstdint>
#include <span>
#include <vector>

namespace veneer {

struct TSkinArchiveEntry {
    String Name; // a plain file name; stored as given (readers fold it to lower case)
    std::vector<std::uint8_t> Data;
};

// The unpacked archive. Throws std::invalid_argument for what a reader could not take back: more
// than 1001 entries, a name holding CR, LF or NUL, data beyond 2 GiB.
std::vector<std::uint8_t> WriteSkinArchive(std::span<const TSkinArchiveEntry> entries);

// The archive packed as a package: 4-byte length and LZHUF stream.
std::vector<std::uint8_t> WriteSkinPackage(std::span<const TSkinArchiveEntry> entries);

} // namespace veneer
