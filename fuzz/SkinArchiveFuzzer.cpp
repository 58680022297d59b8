// Any bytes as a skin package (first byte 0) or as the archive inside one (first byte 1, packed
// here so that the fuzzer reaches the archive checks): an accepted archive serves every entry
// from inside its data, and a lookup by name finds the first entry of that name.
#include "fuzz/FuzzBounds.h"
#include "skin/package/Lzh.h"
#include "skin/package/LzhEncoder.h"
#include "skin/package/SkinArchive.h"
#include "skin/package/SkinNotice.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > veneer::fuzz::kMaxEncoderInput) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    const std::vector<std::uint8_t> package = data[0] & 1
                                                  ? veneer::TLzhEncoder().Encode(rest)
                                                  : std::vector<std::uint8_t>(rest.begin(), rest.end());
    if (!veneer::fuzz::WithinBounds(package)) return 0;

    veneer::TSkinNoticeCapture notices;
    veneer::TSkinReader reader;
    bool accepted = false;
    try {
        accepted = reader.Open(package);
    } catch (const veneer::ElzhException&) {
        return 0;
    }
    if (!accepted) {
        if (reader.Count() != 0) std::abort();
        return 0;
    }
    std::vector<std::uint8_t> entry;
    for (int i = 0; i < reader.Count(); ++i) {
        reader.FindEntry(reader.Name(i), entry);
        int first = 0;
        while (reader.Name(first) != reader.Name(i))
            ++first;
        const auto expected = reader.Entry(first);
        if (!std::equal(entry.begin(), entry.end(), expected.begin(), expected.end())) std::abort();
    }
    veneer::String found;
    reader.FindEntryContaining(".ini", entry, found);
    return 0;
}
