/*
 * Turns the arguments into a TStartOptions and later applies them to the form's skin component.
 * Parsing touches nothing but its own result, so bad arguments are reported before a form exists.
 * Applying needs the finished form, and raises every failure as an exception whose text the caller
 * shows.
 */
#include "app/StartOptions.h"

#include "skin/data/SkinData.h"
#include "skin/package/SkinNotice.h"

#include <windows.h>

#include <stdexcept>

namespace veneer {

namespace {

// The component's notices as one line (the older-format notice holds a carriage return).
String OneLine(const std::vector<String>& texts) {
    String line;
    for (const String& text : texts) {
        // The separator goes in only once there is text, so "a" and "b" give "a; b" and an empty
        // list gives an empty string.
        if (!line.empty()) line += "; ";
        for (char c : text)
            line += (c == '\r' || c == '\n') ? ' ' : c;
    }
    return line;
}

} // namespace

TStartOptions ParseStartOptions(const std::vector<String>& args) {
    TStartOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--active") {
            options.Active = true;
        } else if (args[i] == "--unattended") {
            options.Unattended = true;
        } else if (args[i] == "--skin" || args[i] == "--say-when-settled") {
            // The name must be there and not empty, because an empty string in the options means
            // that the option was not given.
            if (i + 1 == args.size() || args[i + 1].empty())
                throw std::invalid_argument(args[i] + " needs the name of a file");
            // The target is picked while args[i] is still the option; the next line moves i on to
            // the name. A repeated option keeps its last file.
            String& file = args[i] == "--skin" ? options.SkinFile : options.SettleRequests;
            file = args[++i];
        } else {
            throw std::invalid_argument("Unknown option: " + args[i]);
        }
    }
    return options;
}

void ApplyStartOptions(const TStartOptions& options, TSkinData& skinData) {
    if (!options.SkinFile.empty()) {
        // The component ignores a name that leads nowhere; the user asked for this file, so say so.
        const DWORD attributes = GetFileAttributesW(Widen(options.SkinFile).c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
            throw std::runtime_error("Cannot read the skin file " + options.SkinFile);
        // The component's notice becomes part of the one message the program shows.
        TSkinNoticeCapture notices;
        try {
            skinData.SetSkinFile(options.SkinFile);
        } catch (const std::exception& error) {
            throw std::runtime_error(options.SkinFile +
                                     " is not a skin package or is damaged: " + error.what());
        }
        // A refusal need not raise: the component may simply stay empty, and the captured notices
        // then give the reason.
        if (skinData.SkinEmpty()) {
            const String reason = OneLine(notices.Texts);
            throw std::runtime_error(options.SkinFile + " is not a skin this program can use" +
                                     (reason.empty() ? String() : " (" + reason + ")"));
        }
    }
    // Comes after the loading, so that the skin asked for is the one switched on. With no skin at
    // all, --active does nothing.
    if (options.Active && !skinData.SkinEmpty()) skinData.SetActive(true);
}

} // namespace veneer
