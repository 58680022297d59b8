// skinpack: turns a skin folder (skin.ini and the bitmaps it names) into a skin package, or any file
// into a bare LZHUF stream (4-byte length and stream) with --raw.
#pragma once

#include "skin/package/SkinArchiveWriter.h"

#include <filesystem>
#include <ostream>
#include <span>

namespace veneer {

// The entries of the folder's package: every bitmap the INI names, in the order first named, then
// "skin.ini". Throws EToolError naming the key of a bitmap that is missing or is no BMP file.
// Values the engine would not load as bitmaps (".BMP") are reported on `warnings`.
std::vector<TSkinArchiveEntry> CollectSkinFolder(const std::filesystem::path& folder, std::ostream& warnings);

int RunSkinPack(std::span<const String> args, std::ostream& out, std::ostream& err);

} // namespace veneer
