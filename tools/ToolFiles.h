// Files for the skin tools: UTF-8 paths on every system, whole-file reads, and writes that either
// leave the complete new file or nothing at all.
#pragma once

#include "ui/core/Text.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace veneer {

// A failure that the tool reports as its message and exit status 1.
class EToolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::filesystem::path PathFromUtf8(const String& text);
String Utf8FromPath(const std::filesystem::path& path);

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path);

// A file written beside its final name (under a name of its own) until Commit gives it that name;
// destroyed uncommitted, it leaves nothing. So a reader never sees a file half written.
class TPendingFile {
public:
    TPendingFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    ~TPendingFile();
    TPendingFile(const TPendingFile&) = delete;
    TPendingFile& operator=(const TPendingFile&) = delete;

    void Commit();

private:
    std::filesystem::path FPath;
    std::filesystem::path FPartial; // empty once committed
};

inline void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    TPendingFile(path, bytes).Commit();
}

// The file `name` in `folder`, compared without regard to ASCII case when there is no exact match;
// empty when there is none.
std::filesystem::path FindFileIgnoringCase(const std::filesystem::path& folder, const String& name);

} // namespace veneer
