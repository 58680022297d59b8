/*
 * Lists or extracts the entries of a skin package, or decodes a bare stream. RunSkinUnpack picks
 * the mode; List and Unpack both go through OpenPackage, which turns each kind of refusal into an
 * EToolError, while UnpackRaw calls the decoder directly. Unpack checks all entry names before it
 * creates the folder, then writes all files under temporary names and renames them last.
 */
#include "tools/SkinUnpack.h"

#include "skin/package/AsciiText.h"
#include "skin/package/Lzh.h"
#include "skin/package/SkinArchive.h"
#include "skin/package/SkinNotice.h"
#include "tools/ToolFiles.h"
#include "tools/ToolFrame.h"

#include <algorithm>
#include <iomanip>
#include <memory>
#include <set>

namespace veneer {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Usage =
    "usage: skinunpack PACKAGE -o FOLDER     write every entry into FOLDER\n"
    "       skinunpack --list PACKAGE        list the entries and their sizes\n"
    "       skinunpack --raw FILE -o OUTPUT  unpack a bare LZHUF stream\n";

// Entry names come from outside: only plain file names that mean the same on every system may
// become files.
String UnsafeNameReason(const String& name) {
    // The result is empty for a usable name; otherwise it is a phrase that completes "entry ...
    // has" in the message of Unpack.
    if (name.empty()) return "an empty name";
    if (name == "." || name == "..") return "a folder name";
    for (char c : name) {
        // Without the cast, bytes of UTF-8 characters would be negative where char is signed and
        // would pass for control characters.
        if (static_cast<unsigned char>(c) < 32 || String("/\\:*?\"<>|").find(c) != String::npos) {
            return "a character that is not allowed in file names";
        }
    }
    // Windows reserves device names with an extension too, so "NUL.txt" is tested as "nul".
    // Without a dot, find returns npos and the whole name is the stem.
    const String stem = name.substr(0, name.find('.'));
    static const std::set<String> devices = {"con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4",
                                             "com5", "com6", "com7", "com8", "com9", "lpt1", "lpt2", "lpt3",
                                             "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};
    if (devices.contains(AsciiLowerCase(stem))) return "a device name of Windows";
    // Windows drops trailing dots and spaces, so the file would end up under another name.
    if (name.back() == '.' || name.back() == ' ') return "a name ending in a dot or space";
    return {};
}

// A refusal shows up in one of three ways: an exception from the decoder, a notice meant for the
// user, or just a false result with a reason. The capture has to exist before Open runs to collect
// the notices.
void OpenPackage(TSkinReader& reader, const String& file) {
    const std::vector<std::uint8_t> package = ReadWholeFile(PathFromUtf8(file));
    TSkinNoticeCapture notices;
    try {
        if (reader.Open(package)) return;
    } catch (const ElzhException& e) {
        throw EToolError(file + ": " + e.what());
    }
    if (!notices.Texts.empty()) {
        String text = notices.Texts.front();
        std::replace(text.begin(), text.end(), '\r', '\n');
        throw EToolError(file + ": refused by the engine with the message:\n" + text);
    }
    throw EToolError(file + ": not a valid skin package: " + reader.RefusalReason());
}

// Names are only printed here, so they are not checked, and repeated entries are listed and
// counted too.
int List(const TToolArguments& args, std::ostream& out) {
    TSkinReader reader;
    OpenPackage(reader, args.Inputs[0]);
    std::uint64_t total = 0;
    for (int i = 0; i < reader.Count(); ++i) {
        out << std::setw(10) << reader.Entry(i).size() << "  " << reader.Name(i) << "\n";
        total += reader.Entry(i).size();
    }
    out << std::setw(10) << total << "  (" << reader.Count() << " entries)\n";
    return 0;
}

// Every entry is written under a name of its own first; only when all are written do they take
// their names, so a failure to write leaves the folder as it was.
int Unpack(const TToolArguments& args, std::ostream& out, std::ostream& err) {
    TSkinReader reader;
    OpenPackage(reader, args.Inputs[0]);
    // Holds reader indexes, in package order, of the entries that will become files.
    std::vector<int> wanted;
    std::set<String> seen;
    for (int i = 0; i < reader.Count(); ++i) {
        const String& name = reader.Name(i);
        const String reason = UnsafeNameReason(name);
        // One bad name refuses the whole package, and does so before the folder exists.
        if (!reason.empty())
            throw EToolError(args.Inputs[0] + ": entry \"" + name + "\" has " + reason + "; nothing written");
        if (!seen.insert(name).second) {
            err << "skinunpack: warning: a second entry \"" << name
                << "\" is skipped (the engine serves the first)\n";
            continue;
        }
        wanted.push_back(i);
    }

    const fs::path folder = PathFromUtf8(args.Output);
    std::error_code error;
    // True only when the folder was made by this call; the cleanup below depends on it.
    const bool created = fs::create_directories(folder, error);
    if (error) throw EToolError(args.Output + ": cannot create the folder (" + error.message() + ")");
    try {
        // Declared inside the try block so that unwinding destroys the pending files, and with
        // them their temporary files, before the handler runs.
        std::vector<std::unique_ptr<TPendingFile>> pending;
        for (int i : wanted) {
            pending.push_back(
                std::make_unique<TPendingFile>(folder / PathFromUtf8(reader.Name(i)), reader.Entry(i)));
        }
        for (const auto& file : pending)
            file->Commit();
    } catch (...) {
        // A folder that was there before may hold other files and is left in place. Passing
        // `error` keeps a failed removal from replacing the exception being rethrown.
        if (created) fs::remove_all(folder, error);
        throw;
    }
    out << args.Output << ": " << wanted.size() << " files\n";
    return 0;
}

int UnpackRaw(const TToolArguments& args, std::ostream& out) {
    const std::vector<std::uint8_t> package = ReadWholeFile(PathFromUtf8(args.Inputs[0]));
    std::vector<std::uint8_t> data;
    try {
        // Decoding finishes before the output is opened, so a damaged stream produces no file.
        TLZH().Decode(package, data);
    } catch (const ElzhException& e) {
        throw EToolError(args.Inputs[0] + ": " + e.what());
    }
    WriteFileAtomically(PathFromUtf8(args.Output), data);
    out << args.Output << ": " << data.size() << " bytes\n";
    return 0;
}

} // namespace

int RunSkinUnpack(std::span<const String> argv, std::ostream& out, std::ostream& err) {
    return RunToolBody("skinunpack", Usage, err, [&] {
        const TToolArguments args = ParseToolArguments(argv, {"--list", "--raw"});
        if (args.Inputs.size() != 1) ThrowUsage("one package is needed");
        // Flags is a set, so giving the same flag twice still counts as one.
        if (args.Flags.size() > 1) ThrowUsage("--list and --raw exclude each other");
        // Handled before the check for -o, since listing writes no file.
        if (args.Flags.contains("--list")) return List(args, out);
        if (args.Output.empty()) ThrowUsage("-o names the output");
        return args.Flags.contains("--raw") ? UnpackRaw(args, out) : Unpack(args, out, err);
    });
}

} // namespace veneer
