/*
 * Unpacks a package and walks its archive front to back: magic, name list, size table, data. Open
 * empties the reader, decodes and hands the bytes to Accept, which fills parallel tables of names,
 * sizes and offsets indexed by entry number; the lookups then copy slices of FData through Entry.
 * The checks in Accept make the arithmetic and indexing after them valid, so their order matters.
 */
#include "skin/package/SkinArchive.h"

#include "skin/package/AsciiText.h"
#include "skin/package/Lzh.h"
#include "skin/package/SkinNotice.h"

#include <algorithm>

namespace veneer {

namespace {

std::int32_t ReadInt32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    // Low byte first: 20 4E 00 00 reads as $4E20, which is 20000. The caller must have four bytes
    // at the offset.
    const std::uint32_t value = bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                                static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
    return static_cast<std::int32_t>(value);
}

} // namespace

void TSkinReader::Clear() {
    FHeader.fill(0);
    FNames.clear();
    FSizes.fill(0);
    FOffsets.clear();
    FData.clear();
    FRefusalReason.clear();
}

// The reason comes by value, so text built from FNames outlives the Clear, and it is stored
// afterwards because Clear empties FRefusalReason too.
bool TSkinReader::Refuse(String reason) {
    Clear();
    FRefusalReason = std::move(reason);
    return false;
}

bool TSkinReader::Open(std::span<const std::uint8_t> package) {
    // Emptying first means that a Decode that throws leaves no entries of the previous package
    // behind.
    Clear();
    std::vector<std::uint8_t> archive;
    TLZH().Decode(package, archive);
    return Accept(archive);
}

bool TSkinReader::Accept(std::span<const std::uint8_t> archive) {
    // A header cut short reads as zeros, so that a package too short for its magic is refused
    // like one with another magic.
    std::copy_n(archive.begin(), std::min(archive.size(), FHeader.size()), FHeader.begin());
    if (ReadInt32(FHeader, 0) != SkinArchiveMagic) {
        ShowSkinNotice(String(OlderSkinMessage));
        return Refuse("the archive has magic " + std::to_string(ReadInt32(FHeader, 0)) + ", not 20000");
    }
    // An archive of 2 to 15 bytes can still match the magic, since missing bytes read as zeros.
    if (archive.size() < SkinArchiveHeaderSize) return Refuse("the archive is shorter than its header");

    const std::int32_t namesLength = ReadInt32(FHeader, 4);
    if (namesLength < 0 || static_cast<std::uint64_t>(namesLength) > archive.size() - SkinArchiveHeaderSize) {
        return Refuse("the name list (" + std::to_string(namesLength) + " bytes) runs past the end");
    }
    const auto names = archive.subspan(SkinArchiveHeaderSize, static_cast<std::size_t>(namesLength));
    const String folded =
        AsciiLowerCase(std::string_view(reinterpret_cast<const char*>(names.data()), names.size()));
    for (std::string_view line : SplitLines(folded))
        FNames.emplace_back(line);
    // FSizes has room for 1001 entries, so the count is checked before the loop below writes to
    // it.
    if (FNames.size() > SkinArchiveMaxEntries) {
        return Refuse(std::to_string(FNames.size()) + " entries; an archive holds at most 1001");
    }

    std::size_t position = SkinArchiveHeaderSize + names.size();
    if (archive.size() - position < 4 * FNames.size()) return Refuse("the size table runs past the end");
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < FNames.size(); ++i, position += 4) {
        FSizes[i] = ReadInt32(archive, position);
        if (FSizes[i] < 0) return Refuse("entry \"" + FNames[i] + "\" has a negative size");
        // The sum before this entry's own size is added: sizes 10, 0, 5 give offsets 0, 10, 10.
        FOffsets.push_back(static_cast<std::size_t>(total));
        total += static_cast<std::uint32_t>(FSizes[i]);
    }
    if (total > archive.size() - position) {
        return Refuse("the entries need " + std::to_string(total) + " bytes of data, the archive holds " +
                      std::to_string(archive.size() - position));
    }
    FData.assign(archive.begin() + static_cast<std::ptrdiff_t>(position), archive.end());
    return true;
}

// Needs an index from 0 to Count() - 1; the view points into FData and ends with the next Open.
std::span<const std::uint8_t> TSkinReader::Entry(int index) const {
    return std::span(FData).subspan(FOffsets[index], static_cast<std::size_t>(FSizes[index]));
}

void TSkinReader::Serve(int index, std::vector<std::uint8_t>& dest) const {
    const auto entry = Entry(index);
    dest.assign(entry.begin(), entry.end());
}

void TSkinReader::FindEntry(std::string_view name, std::vector<std::uint8_t>& dest) const {
    dest.clear();
    const auto found = std::find(FNames.begin(), FNames.end(), AsciiLowerCase(name));
    if (found != FNames.end()) Serve(static_cast<int>(found - FNames.begin()), dest);
}

void TSkinReader::FindEntryContaining(std::string_view fragment, std::vector<std::uint8_t>& dest,
                                      String& foundName) const {
    dest.clear();
    if (fragment.empty()) return; // a position search for nothing finds nothing
    for (int i = 0; i < Count(); ++i) {
        if (FNames[i].find(fragment) == String::npos) continue;
        Serve(i, dest);
        foundName = FNames[i];
        return;
    }
}

} // namespace veneer
