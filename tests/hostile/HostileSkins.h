// Hostile skins made from one of our own skins: absurd numbers, one-pixel pictures, bitmaps whose
// headers lie, missing bitmaps, hostile INI text and caption buttons out of range. The loader must
// refuse each with a clear reason or load it, and a form skinned by it must survive being used.
#pragma once

#include "skin/package/SkinArchiveWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace veneer::hostile {

using Bytes = std::vector<std::uint8_t>;

// A skin as its folder holds it: the INI text and the bitmaps it names.
struct TSourceSkin {
    std::string Ini;
    std::vector<TSkinArchiveEntry> Bitmaps;
};

struct THostileSkin {
    std::string What; // the hostile trait, for the test's messages
    Bytes Package;
};

// The source skin read from a skin folder (skin.ini and every *.bmp beside it).
TSourceSkin ReadSkinFolder(const std::string& folder);

// The values every numeric field is tried with.
const std::vector<long long>& AbsurdNumbers();

std::vector<THostileSkin> AbsurdNumberSkins(const TSourceSkin& source);
std::vector<THostileSkin> OnePixelPictureSkins(const TSourceSkin& source);
std::vector<THostileSkin> LyingBitmapSkins(const TSourceSkin& source);
std::vector<THostileSkin> MissingBitmapSkins(const TSourceSkin& source);
std::vector<THostileSkin> HostileIniSkins(const TSourceSkin& source);
std::vector<THostileSkin> CaptionButtonSkins(const TSourceSkin& source);

// Helpers the families are made of, public for the generator's own tests.
// The INI with every integer in every value replaced by `number` (colour triples included).
std::string WithEveryNumber(const std::string& ini, long long number);
// A 24-bit BMP of width x height, one colour.
Bytes SolidBmp(int width, int height);

} // namespace veneer::hostile
