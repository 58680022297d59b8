// Small skins made on the spot for the element-model tests, and where the built packages of our
// own skins are.
#pragma once

#include "skin/package/SkinArchiveWriter.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace veneer::testing {

using Bytes = std::vector<std::uint8_t>;

// A 24-bit BMP of width x height whose pixel (x, y) is $00RRGGBB = x * 65536 + y (so a test can
// tell columns apart).
Bytes StripBmp(int width, int height);

// A package holding `ini` as "skin.ini" (last) and the given bitmaps.
Bytes PackageOf(std::string_view ini, std::initializer_list<TSkinArchiveEntry> bitmaps = {});

// A package whose archive has another magic: the format before ours, which is refused.
Bytes OlderPackage();

// Paths as the test program reaches them (a Unix path under Wine goes through drive Z:).
String SkinPackagePath(std::string_view skin); // build/<preset>/skins/<skin>.skn
String SkinFolderPath(std::string_view skin);  // skins/<skin>

Bytes ReadFileBytes(const String& path);

} // namespace veneer::testing
