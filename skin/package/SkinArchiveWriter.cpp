/*
 * Checks the entries, then writes header, names, size table and data in the order
 * TSkinReader::Accept reads them; WriteSkinPackage compresses the result. Names, sizes and data
 * are matched by position alone, so the three loops must run over the entries in the same order.
 */
#include "skin/package/SkinArchiveWriter.h"

#include "skin/package/LzhEncoder.h"
#include "skin/package/SkinArchive.h"

#include <limits>
#include <stdexcept>

namespace veneer {

namespace {

void AppendInt32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    // Low byte first, as ReadInt32 in the reader expects.
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void Check(bool condition, const String& message) {
    if (!condition) throw std::invalid_argument(message);
}

} // namespace

std::vector<std::uint8_t> WriteSkinArchive(std::span<const TSkinArchiveEntry> entries) {
    Check(entries.size() <= SkinArchiveMaxEntries,
          std::to_string(entries.size()) + " entries; an archive holds at most 1001");
    String names;
    std::uint64_t dataSize = 0;
    for (const TSkinArchiveEntry& entry : entries) {
        // The explicit length 3 keeps the NUL in the set. A line break inside a name would make
        // two names of it and shift the later ones against their sizes.
        Check(entry.Name.find_first_of(String("\r\n\0", 3)) == String::npos,
              "entry name \"" + entry.Name + "\" holds a line break or NUL");
        names += entry.Name + "\r\n";
        dataSize += entry.Data.size();
    }
    // Lengths are read back as signed 32-bit numbers, so the whole archive, tables included, may
    // take at most 2147483647 bytes.
    constexpr auto limit = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    Check(names.size() + 4 * entries.size() + dataSize + SkinArchiveHeaderSize <= limit,
          "the entries are too large for one archive");

    std::vector<std::uint8_t> archive;
    archive.reserve(SkinArchiveHeaderSize + names.size() + 4 * entries.size() + dataSize);
    AppendInt32(archive, SkinArchiveMagic);
    AppendInt32(archive, static_cast<std::uint32_t>(names.size()));
    // Offsets 8 and 12 are not read by any reader. We store the entry count and the total data size
    // there, which lets a person check an archive dump at a glance.
    AppendInt32(archive, static_cast<std::uint32_t>(entries.size()));
    // The limit checked above makes this narrowing lossless.
    AppendInt32(archive, static_cast<std::uint32_t>(dataSize));
    archive.insert(archive.end(), names.begin(), names.end());
    for (const TSkinArchiveEntry& entry : entries)
        AppendInt32(archive, static_cast<std::uint32_t>(entry.Data.size()));
    for (const TSkinArchiveEntry& entry : entries)
        archive.insert(archive.end(), entry.Data.begin(), entry.Data.end());
    return archive;
}

std::vector<std::uint8_t> WriteSkinPackage(std::span<const TSkinArchiveEntry> entries) {
    return TLzhEncoder().Encode(WriteSkinArchive(entries));
}

} // namespace veneer
