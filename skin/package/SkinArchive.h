// The archive inside a skin package: a 16-byte header, the entry names, their sizes and their data.
// TSkinReader unpacks a package, checks it and serves entries by name.
#pragma once

#include "ui/core/Text.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace veneer {

inline constexpr std::int32_t SkinArchiveMagic = 20000;
inline constexpr int SkinArchiveMaxEntries = 1001;
inline constexpr std::size_t SkinArchiveHeaderSize = 16;
// Shown (through ShowSkinNotice) when a package of an older format is refused.
inline constexpr std::string_view OlderSkinMessage =
    "This is Older Skin File\rPlease update to new version !";

class TSkinReader {
public:
    // Unpacks `package` (4-byte length and LZHUF stream) and accepts the archive in it. A package of
    // another format is refused with OlderSkinMessage; one that breaks the layout (more than 1001
    // entries, a negative size, names or sizes beyond the end, entries beyond the data) is refused
    // quietly. After a refusal nothing is served. Decoding failures propagate as ElzhException.
    bool Open(std::span<const std::uint8_t> package);

    // The first entry named `name` (ASCII letters compared without regard to case) into `dest`;
    // `dest` is left empty when there is none.
    void FindEntry(std::string_view name, std::vector<std::uint8_t>& dest) const;
    // The first entry whose stored (lower-case) name contains `fragment`, case-sensitively; `dest`
    // is left empty and `foundName` unchanged when there is none.
    void FindEntryContaining(std::string_view fragment, std::vector<std::uint8_t>& dest,
                             String& foundName) const;

    // Why the last Open refused its package; empty after an accepted one.
    const String& RefusalReason() const { return FRefusalReason; }

    int Count() const { return static_cast<int>(FNames.size()); }
    const String& Name(int index) const { return FNames[index]; } // folded to lower case
    std::span<const std::uint8_t> Entry(int index) const;

private:
    void Clear();
    bool Accept(std::span<const std::uint8_t> archive);
    bool Refuse(String reason);
    void Serve(int index, std::vector<std::uint8_t>& dest) const;

    std::array<std::uint8_t, SkinArchiveHeaderSize> FHeader{};
    std::vector<String> FNames;
    std::array<std::int32_t, SkinArchiveMaxEntries> FSizes{};
    std::vector<std::size_t> FOffsets; // of each entry in FData: the sum of the sizes before it
    std::vector<std::uint8_t> FData;   // the concatenated entry data
    String FRefusalReason;
};

} // namespace veneer
