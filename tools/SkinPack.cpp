/*
 * Packs a skin folder into a package, or one file into a bare compressed stream. RunSkinPack
 * checks the command line and picks PackRaw or PackFolder. For a folder, CollectSkinFolder lets
 * skin.ini decide which bitmaps go in, CheckedPackage encodes them and reads the result back, and
 * only then is the output written. Failures travel as EToolError up to RunToolBody, which turns
 * them into a message and an exit status.
 */
#include "tools/SkinPack.h"

#include "skin/package/AsciiText.h"
#include "skin/package/LzhEncoder.h"
#include "skin/package/SkinArchive.h"
#include "skin/package/SkinImageName.h"
#include "skin/package/SkinIni.h"
#include "tools/ToolFiles.h"
#include "tools/ToolFrame.h"

#include <set>

namespace veneer {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Usage =
    "usage: skinpack FOLDER -o PACKAGE     pack skin.ini and the bitmaps it names\n"
    "       skinpack --raw FILE -o OUTPUT  pack one file as a bare LZHUF stream\n";

// The length is compared first because the subtraction is unsigned and would wrap for a text
// shorter than the suffix.
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && SameTextAscii(text.substr(text.size() - suffix.size()), suffix);
}

// Looks at the length and the two signature bytes only; the dimensions and pixel data are not
// examined. The length test also guards the indexing.
bool IsBmpFile(const std::vector<std::uint8_t>& bytes) {
    return bytes.size() >= 26 && bytes[0] == 'B' && bytes[1] == 'M';
}

// Packs and reads back before anything is written: a package the engine would refuse never leaves.
std::vector<std::uint8_t> CheckedPackage(const std::vector<TSkinArchiveEntry>& entries) {
    std::vector<std::uint8_t> package = WriteSkinPackage(entries);
    TSkinReader reader;
    // The equal counts are what make entries[i] valid in the loop below, which does not run at all
    // when opening failed.
    bool same = reader.Open(package) && reader.Count() == static_cast<int>(entries.size());
    for (int i = 0; same && i < reader.Count(); ++i) {
        const auto entry = reader.Entry(i);
        // This form of std::equal takes both ends, so data of different length also counts as a
        // difference.
        same = std::equal(entry.begin(), entry.end(), entries[i].Data.begin(), entries[i].Data.end());
    }
    if (!same) throw EToolError("internal error: the package does not read back as written");
    return package;
}

// The input is in memory in full before the output is touched, so both may name the same file.
int PackRaw(const TToolArguments& args, std::ostream& out) {
    const std::vector<std::uint8_t> data = ReadWholeFile(PathFromUtf8(args.Inputs[0]));
    const std::vector<std::uint8_t> package = TLzhEncoder().Encode(data);
    WriteFileAtomically(PathFromUtf8(args.Output), package);
    out << args.Output << ": " << data.size() << " bytes packed into " << package.size() << "\n";
    return 0;
}

int PackFolder(const TToolArguments& args, std::ostream& out, std::ostream& err) {
    const std::vector<TSkinArchiveEntry> entries = CollectSkinFolder(PathFromUtf8(args.Inputs[0]), err);
    const std::vector<std::uint8_t> package = CheckedPackage(entries);
    WriteFileAtomically(PathFromUtf8(args.Output), package);
    // CollectSkinFolder appends skin.ini after the bitmaps, so there is at least one entry and the
    // subtraction cannot wrap.
    out << args.Output << ": " << entries.size() - 1 << " bitmaps and skin.ini, " << package.size()
        << " bytes\n";
    return 0;
}

} // namespace

// A missing folder or skin.ini stops at once, but faults of single keys are gathered in
// `problems`, so that one run reports them all.
std::vector<TSkinArchiveEntry> CollectSkinFolder(const fs::path& folder, std::ostream& warnings) {
    const String folderName = Utf8FromPath(folder);
    if (!fs::is_directory(folder)) throw EToolError(folderName + ": not a folder");
    const fs::path iniPath = FindFileIgnoringCase(folder, "skin.ini");
    if (iniPath.empty()) throw EToolError(folderName + ": no skin.ini");
    // These bytes are packed unchanged; the parsed copy serves only to find the names.
    const std::vector<std::uint8_t> iniBytes = ReadWholeFile(iniPath);
    TQuickIni ini;
    ini.LoadFromStream(iniBytes);

    std::vector<TSkinArchiveEntry> entries;
    std::set<String> packed;
    String problems;
    for (const TQuickIni::TKeyLine& line : ini.KeyLines()) {
        const String where = "skin.ini [" + line.Section + "] " + line.Key + "=" + line.Value + ": ";
        const String name = SkinImageEntryName(line.Value);
        // An empty name means that the value is no bitmap the engine loads. Most such values are
        // ordinary settings, so only one that looks like a bitmap, such as "Back.BMP", earns a
        // warning.
        if (name.empty()) {
            if (EndsWithIgnoringCase(line.Value, ".bmp")) {
                warnings << "skinpack: warning: " << where
                         << "not packed, the engine loads only names ending in "
                         << "\".bmp\"\n";
            }
            continue;
        }
        if (name.find('/') != String::npos) {
            problems += where + "a bitmap name holds \"/\"; the engine splits folders at \"\\\" only\n";
            continue;
        }
        const String entryName = AsciiLowerCase(name);
        // Names differing only in ASCII case share one entry. The name is recorded before the file
        // is looked up, so a missing bitmap named by two keys is reported once, under the first.
        if (!packed.insert(entryName).second) continue;
        const fs::path file = FindFileIgnoringCase(folder, name);
        if (file.empty()) {
            problems += where + "no file " + name + " in " + folderName + "\n";
            continue;
        }
        std::vector<std::uint8_t> bytes = ReadWholeFile(file);
        if (!IsBmpFile(bytes)) {
            problems += where + Utf8FromPath(file) + " is not a BMP file\n";
            continue;
        }
        entries.push_back({entryName, std::move(bytes)});
    }
    // Every problem ends with a newline; the last one is cut because RunToolBody adds its own.
    if (!problems.empty())
        throw EToolError("the skin cannot be packed:\n" + problems.substr(0, problems.size() - 1));
    entries.push_back({"skin.ini", iniBytes});
    return entries;
}

int RunSkinPack(std::span<const String> argv, std::ostream& out, std::ostream& err) {
    return RunToolBody("skinpack", Usage, err, [&] {
        const TToolArguments args = ParseToolArguments(argv, {"--raw"});
        if (args.Inputs.size() != 1) ThrowUsage("one folder (or, with --raw, one file) is needed");
        if (args.Output.empty()) ThrowUsage("-o names the output file");
        return args.Flags.contains("--raw") ? PackRaw(args, out) : PackFolder(args, out, err);
    });
}

} // namespace veneer
