// Turns a skin's INI text and the bitmaps of its archive into the element model: which section fills
// which element, in which order, with which defaults, and the frame counts fixed after loading.
#pragma once

#include "skin/data/SkinModel.h"
#include "skin/package/SkinArchive.h"
#include "skin/package/SkinIni.h"

namespace veneer {

// Fills `model` (a freshly made one) from the skin. A bitmap entry that does not decode raises
// EInvalidGraphic naming the entry; missing sections, keys and entries are never errors.
void ParseSkin(const TQuickIni& ini, const TSkinReader& archive, TSkinModel& model);

// Fills `bitmap` from the bitmap an INI value names (its part after the last "\" or ":", ending in
// ".bmp" exactly); empties it when the value names none or the archive has no such entry.
void LoadSkinImage(TBitmap& bitmap, std::string_view value, const TSkinReader& archive);

} // namespace veneer
