// Any bytes as a skin package, through everything the loader does short of making GDI pictures: the
// archive, the INI text found in it, every element row, colour and caption-button section, and every
// bitmap an image key names, decoded. A package is refused, or every value read stays answerable and
// every named bitmap either decodes within the picture bounds or is refused as EInvalidGraphic.
// The first input byte chooses whether the rest is a package (0) or an archive packed here (1), so
// that the fuzzer reaches the INI and the bitmaps without having to write an LZHUF stream.
#include "fuzz/FuzzBounds.h"
#include "skin/package/LzhEncoder.h"
#include "skin/package/Lzh.h"
#include "skin/package/SkinArchive.h"
#include "skin/package/SkinColour.h"
#include "skin/package/SkinImageName.h"
#include "skin/package/SkinIni.h"
#include "skin/package/SkinNotice.h"
#include "skin/package/SkinRules.h"
#include "skin/package/SkinSections.h"
#include "ui/graphics/BmpCodec.h"
#include "ui/graphics/GraphicErrors.h"

#include <cstdlib>

namespace {

using namespace veneer;

struct TPictureSize {
    int Width = 0, Height = 0;
};

// The picture an image value names, decoded as the loader does; 0 x 0 when there is none or it is refused.
TPictureSize DecodeNamed(const TSkinReader& archive, std::string_view value) {
    const String name = SkinImageEntryName(value);
    if (name.empty()) return {};
    std::vector<std::uint8_t> bytes;
    archive.FindEntry(name, bytes);
    if (bytes.empty()) return {};
    try {
        const BmpImage image = DecodeBmpFile(bytes);
        if (image.Width < 1 || image.Height < 1 ||
            std::uint64_t(image.Width) * std::uint64_t(image.Height) > kMaxBmpPixels)
            std::abort();
        // The frame rules on what a picture can really be: whole frames, MDI slices inside the strip.
        if (CaptionButtonFrameCount(0, image.Width, image.Height) < 1 ||
            MarkFrameCount(image.Width, image.Height) < 4)
            std::abort();
        for (int index = 0; index < MdiButtonCount; ++index) {
            const TMdiButtonSlice slice = MdiButtonSlice(image.Width, index);
            if (slice.Left < 0 || slice.Width < 0 || slice.Left + slice.Width > image.Width) std::abort();
        }
        return {image.Width, image.Height};
    } catch (const EInvalidGraphic&) {
        return {};
    }
}

void ReadKeys(const TQuickIni& ini, const TSkinReader& archive, std::string_view section,
              std::span<const TSkinKey> keys) {
    for (const TSkinKey& key : keys) {
        switch (key.Value) {
        case TSkinValue::Integer: ini.ReadInteger(section, key.Name, key.Default); break;
        case TSkinValue::Colour: ReadSkinColour(ini, section, key.Name, clBtnText); break;
        case TSkinValue::Image: DecodeNamed(archive, ini.ReadString(section, key.Name, "")); break;
        case TSkinValue::Text: ini.ReadString(section, key.Name, ""); break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > fuzz::kMaxInput) return 0;
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    const std::vector<std::uint8_t> package =
        data[0] & 1 ? TLzhEncoder().Encode(rest) : std::vector<std::uint8_t>(rest.begin(), rest.end());
    if (!fuzz::WithinBounds(package)) return 0;

    TSkinNoticeCapture notices;
    TSkinReader archive;
    try {
        if (!archive.Open(package)) {
            if (archive.RefusalReason().empty()) std::abort(); // a refusal always says why
            return 0;
        }
    } catch (const ElzhException&) {
        return 0;
    }
    std::vector<std::uint8_t> iniBytes;
    String iniName;
    archive.FindEntryContaining(".ini", iniBytes, iniName);
    TQuickIni ini;
    ini.LoadFromStream(iniBytes);
    std::vector<String> sections;
    ini.GetSectionNames(sections);

    for (const TElementRow& row : SkinElementRows()) {
        ReadKeys(ini, archive, row.Section, row.Keys);
        if (row.Frames.Fixed == 0 &&
            UsableFrameCount(ini.ReadInteger(row.Section, row.Frames.Key, row.Frames.Default)) < 1)
            std::abort();
    }
    ReadKeys(ini, archive, ColoursSection, ColoursKeys());
    for (const String& section : ColourTableSections(sections))
        ReadSkinColour(ini, section, ColourTableKey, clWindowText);
    for (const String& section : CaptionButtonSections(ini, sections))
        ReadKeys(ini, archive, section, CaptionButtonKeys());
    ReadKeys(ini, archive, MdiControlsSection, PlainSectionKeys(MdiControlsSection));
    return 0;
}
