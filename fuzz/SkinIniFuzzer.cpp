// Any bytes as a skin's INI text: every lookup answers, and a value read is never empty (an empty
// or missing value gives the default).
#include "fuzz/FuzzBounds.h"
#include "skin/package/SkinIni.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > veneer::fuzz::kMaxInput) return 0;
    veneer::TQuickIni ini;
    ini.LoadFromStream(std::span<const std::uint8_t>(data, size));
    std::vector<veneer::String> sections;
    ini.GetSectionNames(sections);
    for (const veneer::String& section : sections)
        ini.SectionIndex(section);
    for (const auto& line : ini.KeyLines()) {
        const veneer::String value = ini.ReadString(line.Section, line.Key, "\x01");
        ini.ReadInteger(line.Section, line.Key, 0);
        if (value.empty()) std::abort(); // a missing or empty value gives the default, never ""
    }
    ini.ReadString("", "", "");
    return 0;
}
