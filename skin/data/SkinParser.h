// Turns a skin's INI text and the bitmaps of its archive into the element model: which section fills
// which element, in which order, with which defaults, and the frame counts fixed after loading.
#pragma once

#include "skin/data/SkinModel.h"
#include "skin/package/SkinArchive.h"
#include "skin/package/SkinIni.h"

#include <cstdint>
#include <span>

namespace veneer {

// Fills `model` (a freshly made one) from the skin. A bitmap entry that does not decode raises
// EInvalidGraphic naming the entry; missing sections, keys and entries are never errors.
void ParseSkin(const TQuickIni& ini, const TSkinReader& archive, TSkinModel& model);

// A whole skin package (4-byte length and LZHUF stream) into `model` (a freshly made one): the archive,
// its first ".ini" entry and the bitmaps. False with the reason in `refusal` when the archive is
// refused; decoding failures and bitmaps that do not decode raise, as ParseSkin does.
bool ParseSkinPackage(std::span<const std::uint8_t> package, TSkinModel& model, String& refusal);

// Fills `bitmap` from the bitmap an INI value names (its part after the last "\" or ":", ending in
// ".bmp" exactly); empties it when the value names none or the archive has no such entry.
void LoadSkinImage(TBitmap& bitmap, std::string_view value, const TSkinReader& archive);

} // namespace veneer
