#include "app/StartOptions.h"

#include "app/Unit1.h"
#include "skin/data/SkinData.h"

#include <windows.h>

#include <stdexcept>

namespace veneer {

TStartOptions ParseStartOptions(const std::vector<String>& args) {
    TStartOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--skin") throw std::invalid_argument("Unknown option: " + args[i]);
        if (i + 1 == args.size() || args[i + 1].empty())
            throw std::invalid_argument("--skin needs the name of a skin file");
        options.SkinFile = args[++i];
    }
    return options;
}

void ApplyStartOptions(const TStartOptions& options, TForm1& form) {
    if (options.SkinFile.empty()) return;
    // The component ignores a name that leads nowhere; the user asked for this file, so say so.
    const DWORD attributes = GetFileAttributesW(Widen(options.SkinFile).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        throw std::runtime_error("Cannot read the skin file " + options.SkinFile);
    form.SkinData1->SetSkinFile(options.SkinFile);
    if (form.SkinData1->SkinEmpty())
        throw std::runtime_error(options.SkinFile + " is not a skin this program can use");
}

} // namespace veneer
