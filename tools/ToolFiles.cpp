/*
 * Gives the tools UTF-8 path conversion, whole-file reading, file lookup and replacement of files
 * in two steps. TPendingFile writes all its bytes in the constructor, Commit renames the result,
 * and the destructor removes whatever was not committed.
 */
#include "tools/ToolFiles.h"

#include "skin/package/AsciiText.h"

#include <fstream>
#include <random>
#include <string>
#include <system_error>

namespace veneer {

namespace fs = std::filesystem;

fs::path PathFromUtf8(const String& text) {
    // A char8_t string is read as UTF-8 on every system, whereas plain char would use the system's
    // own narrow encoding.
    return fs::path(std::u8string(text.begin(), text.end()));
}

String Utf8FromPath(const fs::path& path) {
    const std::u8string text = path.u8string();
    return String(text.begin(), text.end());
}

std::vector<std::uint8_t> ReadWholeFile(const fs::path& path) {
    // Opened at its end, so that tellg gives the size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw EToolError(Utf8FromPath(path) + ": cannot open");
    const std::streamoff size = in.tellg();
    in.seekg(0);
    if (size < 0 || !in) throw EToolError(Utf8FromPath(path) + ": cannot read");
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    if (in.gcount() != size) throw EToolError(Utf8FromPath(path) + ": cannot read");
    return bytes;
}

TPendingFile::TPendingFile(const fs::path& path, std::span<const std::uint8_t> bytes) : FPath(path) {
    // A name no entry of a package can collide with: the final names are written at the end only.
    std::random_device random;
    std::error_code error;
    do {
        // Staying in the target's folder keeps the later rename within one file system.
        FPartial = path.parent_path() / PathFromUtf8(".partial-" + std::to_string(random()) + ".tmp");
    } while (fs::exists(FPartial, error));
    std::ofstream out(FPartial, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk shows in the stream state tested next.
    out.close();
    if (!out) {
        // The destructor does not run when a constructor throws, so the partial file is removed
        // here.
        fs::remove(FPartial, error);
        throw EToolError(Utf8FromPath(path) + ": cannot write");
    }
}

TPendingFile::~TPendingFile() {
    std::error_code ignored;
    if (!FPartial.empty()) fs::remove(FPartial, ignored);
}

void TPendingFile::Commit() {
    std::error_code error;
    fs::rename(FPartial, FPath, error);
    if (error) throw EToolError(Utf8FromPath(FPath) + ": cannot write (" + error.message() + ")");
    // Cleared only after success; after a failed rename the destructor still removes the file.
    FPartial.clear();
}

fs::path FindFileIgnoringCase(const fs::path& folder, const String& name) {
    const fs::path exact = folder / PathFromUtf8(name);
    std::error_code error;
    // The exact name wins where a folder can hold both "A.bmp" and "a.bmp".
    if (fs::is_regular_file(exact, error)) return exact;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && SameTextAscii(Utf8FromPath(entry.path().filename()), name)) {
            return entry.path();
        }
    }
    return {};
}

} // namespace veneer
