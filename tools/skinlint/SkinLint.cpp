#include "tools/skinlint/SkinLint.h"

#include "skin/package/AsciiText.h"
#include "skin/package/Lzh.h"
#include "skin/package/RtlInteger.h"
#include "skin/package/SkinArchive.h"
#include "skin/package/SkinImageName.h"
#include "skin/package/SkinIni.h"
#include "skin/package/SkinNotice.h"
#include "skin/package/SkinRules.h"
#include "skin/package/SkinSections.h"
#include "tools/ToolFiles.h"
#include "tools/ToolFrame.h"
#include "ui/graphics/BmpCodec.h"
#include "ui/graphics/GraphicErrors.h"

#include <map>
#include <set>

namespace veneer {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Usage =
    "usage: skinlint FOLDER|PACKAGE   report what a skin lacks or gets wrong\n";

using TKeyList = std::vector<const TSkinKey*>;

// What the engine reads in each section, by section name folded to lower case.
std::map<String, TKeyList> KnownSections() {
    std::map<String, TKeyList> sections;
    for (const TElementRow& row : SkinElementRows()) {
        TKeyList& keys = sections[AsciiLowerCase(row.Section)];
        for (const TSkinKey& key : row.Keys)
            keys.push_back(&key);
    }
    for (std::string_view section : {SkinNameSection, FontsSection, ColoursSection, MdiControlsSection}) {
        TKeyList& keys = sections[AsciiLowerCase(section)];
        for (const TSkinKey& key : PlainSectionKeys(section))
            keys.push_back(&key);
    }
    return sections;
}

const TSkinKey* FindKey(const TKeyList& keys, std::string_view name) {
    for (const TSkinKey* key : keys) {
        if (SameTextAscii(key->Name, name)) return key;
    }
    return nullptr;
}

// Exactly three numbers of 0 to 255, apart by spaces or commas.
bool IsThreeNumbers(std::string_view text) {
    int count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == ',' || text[i] == '\t') {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        if (i == start || i - start > 3 || std::stoi(String(text.substr(start, i - start))) > 255)
            return false;
        ++count;
    }
    return count == 3;
}

bool IsInteger(std::string_view text) {
    String value(text);
    if (value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X')) value.replace(0, 2, "$");
    return ParseRtlInteger(value).has_value();
}

struct TPicture {
    int Width = 0;
    int Height = 0;
};

class TLinter {
public:
    TLinter(const TLintSource& skin, std::vector<String>& findings) : FSkin(skin), FFindings(findings) {
        FIni.LoadFromStream(skin.IniText());
        FIni.GetSectionNames(FSectionNames);
        FCaptionSections = CaptionButtonSections(FIni, FSectionNames);
        FPaletteSections = ColourTableSections(FSectionNames);
    }

    void Run() {
        CheckLines();
        for (const TElementRow& row : SkinElementRows())
            CheckElement(row);
        for (const String& section : FCaptionSections)
            CheckCaptionButton(section);
        CheckMdiStrip();
    }

private:
    void Report(std::string_view section, std::string_view key, const String& message) {
        String line = "[" + String(section) + "]";
        if (!key.empty()) line += " " + String(key);
        FFindings.push_back(line + ": " + message);
    }

    bool IsIn(const std::vector<String>& names, std::string_view section) const {
        for (const String& name : names) {
            if (SameTextAscii(name, section)) return true;
        }
        return false;
    }

    // The keys the engine reads in `section`, or nothing when it does not read the section at all.
    const TKeyList* KeysOf(std::string_view section) const {
        if (IsIn(FCaptionSections, section)) return &FCaptionKeys;
        if (IsIn(FPaletteSections, section)) return &FPaletteKeys;
        const auto found = FKnown.find(AsciiLowerCase(section));
        return found == FKnown.end() ? nullptr : &found->second;
    }

    // Where else a key that does not belong here is read.
    String HomeOf(std::string_view key) const {
        String homes;
        for (const TElementRow& row : SkinElementRows()) {
            for (const TSkinKey& known : row.Keys) {
                if (SameTextAscii(known.Name, key) &&
                    homes.find("[" + String(row.Section) + "]") == String::npos)
                    homes += (homes.empty() ? "" : ", ") + ("[" + String(row.Section) + "]");
            }
        }
        if (FindKey(FCaptionKeys, key))
            homes += String(homes.empty() ? "" : ", ") + "caption-button sections";
        return homes;
    }

    void CheckLines() {
        std::set<String> seenSections;
        std::set<String> reportedSections;
        std::set<std::pair<String, String>> seenKeys;
        for (const String& section : FSectionNames) {
            if (!seenSections.insert(AsciiLowerCase(section)).second)
                Report(section, {}, "appears again; only the first section of a name is read");
        }
        for (const TQuickIni::TKeyLine& line : FIni.KeyLines()) {
            const String folded = AsciiLowerCase(line.Section);
            const TKeyList* keys = KeysOf(line.Section);
            if (!keys) {
                if (reportedSections.insert(folded).second)
                    Report(line.Section, {}, UnreadSectionMessage(line.Section));
                continue;
            }
            if (!seenKeys.insert({folded, AsciiLowerCase(line.Key)}).second) {
                Report(line.Section, line.Key, "repeated; only the first line of a key is read");
                continue;
            }
            const TSkinKey* key = FindKey(*keys, line.Key);
            if (!key) {
                const String home = HomeOf(line.Key);
                Report(line.Section, line.Key,
                       home.empty() ? "not a key the engine reads"
                                    : "not read in this section; it belongs to " + home);
                continue;
            }
            CheckValue(line.Section, *key, FIni.ReadString(line.Section, key->Name, ""));
        }
    }

    String UnreadSectionMessage(std::string_view section) const {
        if (SameTextAscii(section.substr(0, std::min<std::size_t>(6, section.size())), "button") &&
            FIni.ReadInteger(section, KeyName(CaptionButtonKeys(), TElementField::Action), 0) == -1)
            return "not a caption button: a section with Action=-1 counts only with Visibility=0";
        return "not a section the engine reads";
    }

    void CheckValue(std::string_view section, const TSkinKey& key, const String& value) {
        if (value.empty()) return; // the default
        switch (key.Value) {
        case TSkinValue::Integer:
            if (!IsInteger(value))
                Report(section, key.Name, "\"" + value + "\" is not an integer; the default is used");
            break;
        case TSkinValue::Colour:
            if (!IsThreeNumbers(value))
                Report(section, key.Name, "\"" + value + "\" is not a colour of three numbers from 0 to 255");
            break;
        case TSkinValue::Image: Picture(section, key.Name); break;
        case TSkinValue::Text: break;
        }
    }

    // The picture `key` names, reported once when it cannot be had.
    std::optional<TPicture> Picture(std::string_view section, std::string_view key) {
        const String value = FIni.ReadString(section, key, "");
        if (value.empty()) return std::nullopt;
        const String name = SkinImageEntryName(value);
        const String where = AsciiLowerCase(String(section) + "/" + String(key));
        const bool first = FPictureReported.insert(where).second;
        if (name.empty()) {
            if (first)
                Report(section, key,
                       "\"" + value + "\" names no bitmap: the engine loads only names ending in \".bmp\"");
            return std::nullopt;
        }
        const auto bytes = FSkin.Entry(AsciiLowerCase(name));
        if (!bytes || bytes->empty()) {
            if (first) Report(section, key, name + " is missing from the " + FSkin.Describe());
            return std::nullopt;
        }
        try {
            const BmpImage image = DecodeBmpFile(*bytes);
            return TPicture{image.Width, image.Height};
        } catch (const EInvalidGraphic& error) {
            if (first) Report(section, key, name + " is not a BMP file the engine reads: " + error.what());
            return std::nullopt;
        }
    }

    // A strip of `frames` frames: the count must be usable and divide the strip.
    void CheckFrames(std::string_view section, std::string_view key, const TPicture& picture, int frames,
                     bool stacked, const String& countSource) {
        if (frames < 1) {
            Report(section, key,
                   countSource + " gives " + std::to_string(frames) + " frames; the engine takes 1");
            frames = 1;
        }
        const int length = stacked ? picture.Height : picture.Width;
        if (length % frames != 0) {
            Report(section, key,
                   std::string(stacked ? "height " : "width ") + std::to_string(length) +
                       " does not divide into " + std::to_string(frames) + " frames");
        }
    }

    int ReadFrameCount(const TElementRow& row) const {
        return row.Frames.Fixed > 0 ? row.Frames.Fixed
                                    : FIni.ReadInteger(row.Section, row.Frames.Key, row.Frames.Default);
    }

    String FrameCountSource(const TElementRow& row) const {
        return row.Frames.Fixed > 0 ? "the element" : String(row.Frames.Key);
    }

    void CheckElement(const TElementRow& row) {
        if (FIni.SectionIndex(row.Section) < 0) return;
        const bool optionalPicture =
            row.Loader == TElementLoader::Title || row.Loader == TElementLoader::MenuBar;
        if (FIni.ReadString(row.Section, row.ImageKey, "").empty()) {
            if (!optionalPicture)
                Report(row.Section, row.ImageKey,
                       row.Fixed ? "missing: " + String(row.Member) + " has no picture"
                                 : "missing: the " + String(row.Member) + " element is not loaded");
            return;
        }
        const auto picture = Picture(row.Section, row.ImageKey);
        if (picture) {
            const int frames = ReadFrameCount(row);
            CheckFrames(row.Section, row.ImageKey, *picture, frames, row.Stacked, FrameCountSource(row));
            if (row.Loader != TElementLoader::Title) CheckMargins(row, *picture, frames < 1 ? 1 : frames);
        }
        if (!row.SecondImageKey.empty()) {
            if (const auto second = Picture(row.Section, row.SecondImageKey))
                CheckFrames(row.Section, row.SecondImageKey, *second, row.SecondImageFrames, false,
                            "the element");
        }
        if (row.Loader == TElementLoader::Buttons) {
            using F = TElementField;
            CheckMarks(row.Section, KeyName(row.Keys, F::CheckImage), KeyName(row.Keys, F::CheckFrameCount));
            CheckMarks(row.Section, KeyName(row.Keys, F::RadioImage), KeyName(row.Keys, F::RadioFrameCount));
        }
    }

    void CheckMargins(const TElementRow& row, const TPicture& picture, int frames) {
        int left = 0, top = 0, right = 0, bottom = 0;
        for (const TSkinKey& key : row.Keys) {
            const int value = FIni.ReadInteger(row.Section, key.Name, key.Default);
            switch (key.Field) {
            case TElementField::LeftWidth: left = value; break;
            case TElementField::TopHeight: top = value; break;
            case TElementField::RightWidth: right = value; break;
            case TElementField::BottomHeight: bottom = value; break;
            default: break;
            }
        }
        const int frameWidth = row.Stacked ? picture.Width : picture.Width / frames;
        const int frameHeight = row.Stacked ? picture.Height / frames : picture.Height;
        if (left + right > frameWidth)
            Report(row.Section, row.ImageKey,
                   "left and right margins (" + std::to_string(left) + " + " + std::to_string(right) +
                       ") are wider than a frame (" + std::to_string(frameWidth) + ")");
        if (top + bottom > frameHeight)
            Report(row.Section, row.ImageKey,
                   "top and bottom margins (" + std::to_string(top) + " + " + std::to_string(bottom) +
                       ") are higher than a frame (" + std::to_string(frameHeight) + ")");
    }

    void CheckMarks(std::string_view section, std::string_view imageKey, std::string_view countKey) {
        const auto picture = Picture(section, imageKey);
        if (!picture) return;
        int frames = FIni.ReadInteger(section, countKey, 0);
        String source(countKey);
        if (frames == 0) {
            frames = MarkFrameCount(picture->Width, picture->Height);
            source = "the width rule (no " + source + ")";
        }
        CheckFrames(section, imageKey, *picture, frames, false, source);
    }

    void CheckCaptionButton(const String& section) {
        using F = TElementField;
        const auto keys = CaptionButtonKeys();
        const std::string_view imageKey = KeyName(keys, F::Image);
        const std::string_view frameKey = KeyName(keys, F::FrameCount);
        const auto picture = Picture(section, imageKey);
        if (!picture) return;
        int frames = FIni.ReadInteger(section, frameKey, 0);
        String source(frameKey);
        if (frames == 0) {
            frames = CaptionButtonFrameCount(FIni.ReadInteger(section, KeyName(keys, F::Action), 0),
                                             picture->Width, picture->Height);
            source = "the width rule (no " + source + ")";
        }
        CheckFrames(section, imageKey, *picture, frames, false, source);
    }

    void CheckMdiStrip() {
        const std::string_view imageKey = KeyName(PlainSectionKeys(MdiControlsSection), TElementField::Image);
        if (const auto picture = Picture(MdiControlsSection, imageKey))
            CheckFrames(MdiControlsSection, imageKey, *picture, MdiStripFrames, false, "the MDI strip");
    }

    const TLintSource& FSkin;
    std::vector<String>& FFindings;
    TQuickIni FIni;
    std::vector<String> FSectionNames;
    std::vector<String> FCaptionSections;
    std::vector<String> FPaletteSections;
    std::map<String, TKeyList> FKnown = KnownSections();
    TKeyList FCaptionKeys = [] {
        TKeyList keys;
        for (const TSkinKey& key : CaptionButtonKeys())
            keys.push_back(&key);
        return keys;
    }();
    inline static const TSkinKey PaletteKey{ColourTableKey, TSkinValue::Colour, TElementField::None};
    TKeyList FPaletteKeys{&PaletteKey};
    std::set<String> FPictureReported;
};

} // namespace

TLintSource TLintSource::Open(const fs::path& path) {
    TLintSource source;
    const String name = Utf8FromPath(path);
    std::error_code error;
    if (fs::is_directory(path, error)) {
        const fs::path ini = FindFileIgnoringCase(path, "skin.ini");
        if (ini.empty()) throw ESkinUnreadable(name + ": no skin.ini in this folder");
        source.FFolder = path;
        source.FIni = ReadWholeFile(ini);
        source.FDescription = "folder " + name;
        return source;
    }
    if (!fs::is_regular_file(path, error)) throw ESkinUnreadable(name + ": no such folder or file");
    std::vector<std::uint8_t> package;
    try {
        package = ReadWholeFile(path);
    } catch (const std::exception& e) {
        throw ESkinUnreadable(e.what());
    }
    TSkinReader reader;
    try {
        TSkinNoticeCapture quiet; // the refusal is reported below, not shown
        if (!reader.Open(package))
            throw ESkinUnreadable(name + ": not a skin package: " + reader.RefusalReason());
    } catch (const ElzhException& e) {
        throw ESkinUnreadable(name + ": the package does not unpack: " + e.what());
    }
    String iniName;
    reader.FindEntryContaining(".ini", source.FIni, iniName);
    if (iniName.empty()) throw ESkinUnreadable(name + ": the package holds no INI text");
    for (int i = 0; i < reader.Count(); ++i) {
        source.FEntryNames.push_back(reader.Name(i));
        const auto entry = reader.Entry(i);
        source.FEntries.emplace_back(entry.begin(), entry.end());
    }
    source.FDescription = "package " + name;
    return source;
}

std::optional<std::vector<std::uint8_t>> TLintSource::Entry(const String& name) const {
    if (!FFolder.empty()) {
        const fs::path file = FindFileIgnoringCase(FFolder, name);
        if (file.empty()) return std::nullopt;
        return ReadWholeFile(file);
    }
    for (std::size_t i = 0; i < FEntryNames.size(); ++i) {
        if (FEntryNames[i] == name) return FEntries[i];
    }
    return std::nullopt;
}

std::vector<String> LintSkin(const TLintSource& skin) {
    std::vector<String> findings;
    TLinter(skin, findings).Run();
    return findings;
}

int RunSkinLint(std::span<const String> argv, std::ostream& out, std::ostream& err) {
    return RunToolBody("skinlint", Usage, err, [&] {
        const TToolArguments args = ParseToolArguments(argv, {});
        if (args.Inputs.size() != 1 || !args.Output.empty())
            ThrowUsage("one skin folder or package is needed");
        const String& input = args.Inputs[0];
        try {
            const std::vector<String> findings = LintSkin(TLintSource::Open(PathFromUtf8(input)));
            for (const String& finding : findings)
                out << input << ": " << finding << "\n";
            if (findings.empty()) {
                out << input << ": clean\n";
                return 0;
            }
            out << input << ": " << findings.size() << (findings.size() == 1 ? " finding\n" : " findings\n");
            return 1;
        } catch (const ESkinUnreadable& e) {
            err << "skinlint: " << e.what() << "\n";
            return 2;
        }
    });
}

} // namespace veneer
