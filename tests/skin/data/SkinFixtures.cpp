/*
 * Makes small skins in memory for the tests and finds the skins on disk. Bitmap bytes go with the
 * INI text into one package; a file is read whole as raw bytes, or an exception is thrown.
 */
#include "tests/skin/data/SkinFixtures.h"

#include "skin/package/LzhEncoder.h"
#include "tests/skin/data/SampleSkin.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace veneer::testing {

Bytes StripBmp(int width, int height) {
    return testkit::MakeBitmap(width, height, 24, [](int x, int y) {
        // Red holds the low byte of x and blue that of y, so both repeat after 256: column 300
        // reads as 44.
        return static_cast<std::uint32_t>((x & 0xFF) << 16 | (y & 0xFF));
    });
}

Bytes PackageOf(std::string_view ini, std::initializer_list<TSkinArchiveEntry> bitmaps) {
    std::vector<TSkinArchiveEntry> entries(bitmaps);
    entries.push_back({"skin.ini", Bytes(ini.begin(), ini.end())});
    return WriteSkinPackage(entries);
}

Bytes OlderPackage() {
    return TLzhEncoder().Encode(Bytes(16, 0));
}

String SkinPackagePath(std::string_view skin) {
    return String(VENEER_SKIN_PACKAGES) + "/" + String(skin) + ".skn";
}

String SkinFolderPath(std::string_view skin) {
    return String(VENEER_SKIN_FOLDERS) + "/" + String(skin);
}

Bytes ReadFileBytes(const String& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

} // namespace veneer::testing
