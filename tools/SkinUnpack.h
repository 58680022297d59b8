// skinunpack: writes the entries of a skin package into a folder, lists them (--list), or unpacks
// a bare LZHUF stream (--raw).
#pragma once

#include "ui/core/Text.h"

#include <ostream>
#include <span>

namespace veneer {

int RunSkinUnpack(std::span<const String> args, std::ostream& out, std::ostream& err);

} // namespace veneer
