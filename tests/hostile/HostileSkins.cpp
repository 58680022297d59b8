/*
 * Turns one well-formed skin into families of damaged ones, each a complete package with a label
 * saying what was done to it. ReadSkinFolder loads the INI text and the bitmaps once. Each family
 * function then takes that source by const reference, alters a copy of either the INI or the
 * bitmaps, and hands both to Skin, which packs them. INI damage mostly goes through MapValues,
 * which rewrites chosen values and leaves the other lines alone, while bitmap damage goes through
 * EveryBitmap. Nothing is random and the bitmaps are sorted, so the same folder gives the same
 * skins in the same order.
 */
#include "tests/hostile/HostileSkins.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace veneer::hostile {

namespace {

// --- INI text as lines -----------------------------------------------------------------------------

std::vector<std::string> Lines(const std::string& text) {
    // Splits at LF and drops one CR before it, so CRLF and LF texts give the same lines. Blank
    // lines are kept as empty strings, but a final line end adds no extra line: "a\r\n\r\nb\r\n"
    // gives "a", "" and "b".
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string Join(const std::vector<std::string>& lines, const char* end = "\r\n") {
    // The line end also follows the last line, so Join(Lines(text)) turns LF into CRLF and adds a
    // final line end where there was none.
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

bool IsSectionLine(const std::string& line) {
    // Only the first character counts: a header behind a space is not seen as one, and a missing
    // "]" does not matter.
    return !line.empty() && line.front() == '[';
}

bool IsKeyLine(const std::string& line) {
    // Comments are ruled out first, because "; x=1" also holds an equals sign.
    return !line.empty() && line.front() != ';' && !IsSectionLine(line) &&
           line.find('=') != std::string::npos;
}

std::string KeyOf(const std::string& line) {
    // Cuts at the first "=", so "a=b=c" has the key "a" and the value "b=c". Spaces around the
    // sign are kept on both sides.
    return line.substr(0, line.find('='));
}

std::string ValueOf(const std::string& line) {
    // For a line without "=", npos + 1 wraps to 0 and the whole line comes back, as it does from
    // KeyOf.
    return line.substr(line.find('=') + 1);
}

bool EndsWithBmp(const std::string& value) {
    // Compared in lower case, so "Left.BMP" counts. A bare ".bmp" does not, since there must be a
    // name before the extension. The unsigned char parameter matters: tolower is undefined for
    // negative values, which a plain char above 127 may be.
    std::string lower = value;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return lower.size() > 4 && lower.ends_with(".bmp");
}

// Applies `change` to the value of every key line for which `wanted(section, key, value)` holds.
template <class Wanted, class Change>
std::string MapValues(const std::string& ini, Wanted wanted, Change change) {
    // Lines are visited in file order, and `change` is called once for each wanted line and for no
    // other. CaptionButtonSkins counts its calls and depends on this.
    std::vector<std::string> lines = Lines(ini);
    std::string section;
    for (std::string& line : lines) {
        if (IsSectionLine(line)) {
            // For "[A]" the bracket is at 2, so one character is taken. Without "]" the count
            // becomes huge and substr stops at the end of the line. Key lines before the first
            // header see an empty section name.
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        if (!IsKeyLine(line)) continue;
        const std::string key = KeyOf(line), value = ValueOf(line);
        if (wanted(section, key, value)) line = key + "=" + change(value);
    }
    return Join(lines);
}

// The names of the sections that describe caption buttons: those with an Action key.
std::vector<std::string> CaptionButtonSections(const std::string& ini) {
    // Names come in file order, and a section with two Action lines is listed twice. The key is
    // matched with its exact case, and one that stands before any header is ignored.
    std::vector<std::string> names;
    std::string section;
    for (const std::string& line : Lines(ini)) {
        if (IsSectionLine(line))
            section = line.substr(1, line.find(']') - 1);
        else if (IsKeyLine(line) && KeyOf(line) == "Action" && !section.empty())
            names.push_back(section);
    }
    return names;
}

// The lines of section `name`, header included.
std::vector<std::string> SectionLines(const std::string& ini, const std::string& name) {
    std::vector<std::string> out;
    bool inside = false;
    for (const std::string& line : Lines(ini)) {
        // Decided afresh at each header, so when a name occurs more than once the lines of all its
        // sections are returned, one header line for each. The header must be exactly "[name]",
        // with nothing after the bracket.
        if (IsSectionLine(line)) inside = line == "[" + name + "]";
        if (inside && !line.empty() && line.front() != ';') out.push_back(line);
    }
    return out;
}

// --- packages -----------------------------------------------------------------------------------

Bytes Package(const std::string& ini, const std::vector<TSkinArchiveEntry>& bitmaps) {
    // Works on a copy so that the caller's bitmaps can serve the next skin. The INI is copied by
    // its length, not as a C string, so NUL bytes inside it reach the package.
    std::vector<TSkinArchiveEntry> entries = bitmaps;
    entries.push_back({"skin.ini", Bytes(ini.begin(), ini.end())});
    return WriteSkinPackage(entries);
}

THostileSkin Skin(std::string what, const std::string& ini, const std::vector<TSkinArchiveEntry>& bitmaps) {
    return {std::move(what), Package(ini, bitmaps)};
}

// Every bitmap of the source passed through `change`.
template <class Change> std::vector<TSkinArchiveEntry> EveryBitmap(const TSourceSkin& source, Change change) {
    std::vector<TSkinArchiveEntry> out;
    // Names are kept, so the names in the INI still find their pictures and only the picture data
    // differs.
    for (const TSkinArchiveEntry& entry : source.Bitmaps)
        out.push_back({entry.Name, change(entry.Data)});
    return out;
}

// --- BMP headers --------------------------------------------------------------------------------

// Offsets in a BMP file with a BITMAPINFOHEADER (what our skins are written with).
enum BmpField : std::size_t {
    FileSize = 2,
    DataOffset = 10,
    HeaderSize = 14,
    Width = 18,
    Height = 22,
    Planes = 26,
    BitCount = 28,
    Compression = 30,
    ImageSize = 34,
    ColoursUsed = 46,
};

void Put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    // Grows the file when the field lies past its end, so a header can be written into a buffer
    // that is too short. The bytes are stored lowest first whatever the host's own order, as BMP
    // wants them: 30000 (0x7530) becomes 30 75 00 00.
    if (bytes.size() < at + 4) bytes.resize(at + 4);
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void Put16(Bytes& bytes, std::size_t at, std::uint16_t value) {
    if (bytes.size() < at + 2) bytes.resize(at + 2);
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// One way to falsify a BMP, applied in place to a copy of each source picture. Fields an entry
// does not touch keep their true values, so each skin tests one contradiction. The entries that
// cut the pixel data or overwrite the signature need a picture that has its 54 header bytes.
// Cutting to 20 bytes ends the file in the middle of the width field, which covers bytes 18 to 21.
struct TBmpLie {
    const char* What;
    void (*Apply)(Bytes& bmp);
};

// clang-format off
const TBmpLie BmpLies[] = {
    {"width 2^31-1", [](Bytes& b) { Put32(b, Width, INT_MAX); }},
    {"width 0", [](Bytes& b) { Put32(b, Width, 0); }},
    {"width negative", [](Bytes& b) { Put32(b, Width, static_cast<std::uint32_t>(-7)); }},
    {"width -2^31", [](Bytes& b) { Put32(b, Width, 0x80000000u); }},
    {"height 2^31-1", [](Bytes& b) { Put32(b, Height, INT_MAX); }},
    {"height 0", [](Bytes& b) { Put32(b, Height, 0); }},
    {"height -2^31", [](Bytes& b) { Put32(b, Height, 0x80000000u); }},
    {"width x height past the pixel limit", [](Bytes& b) { Put32(b, Width, 30000); Put32(b, Height, 30000); }},
    {"depth 0", [](Bytes& b) { Put16(b, BitCount, 0); }},
    {"depth 7", [](Bytes& b) { Put16(b, BitCount, 7); }},
    {"depth 64", [](Bytes& b) { Put16(b, BitCount, 64); }},
    {"depth 1 with colours used 2^31", [](Bytes& b) { Put16(b, BitCount, 1); Put32(b, ColoursUsed, 0x80000000u); }},
    {"planes 0", [](Bytes& b) { Put16(b, Planes, 0); }},
    {"compressed RLE8 at 24 bits", [](Bytes& b) { Put32(b, Compression, 1); }},
    {"compressed RLE4 at 8 bits", [](Bytes& b) { Put16(b, BitCount, 8); Put32(b, Compression, 2); }},
    {"compressed JPEG", [](Bytes& b) { Put32(b, Compression, 4); }},
    {"compressed PNG", [](Bytes& b) { Put32(b, Compression, 5); }},
    {"compression unknown", [](Bytes& b) { Put32(b, Compression, 0x7FFFFFFF); }},
    {"data offset past the end", [](Bytes& b) { Put32(b, DataOffset, static_cast<std::uint32_t>(b.size()) + 16); }},
    {"data offset 2^32-1", [](Bytes& b) { Put32(b, DataOffset, 0xFFFFFFFFu); }},
    {"data offset inside the header", [](Bytes& b) { Put32(b, DataOffset, 3); }},
    {"header size 2^32-16", [](Bytes& b) { Put32(b, HeaderSize, 0xFFFFFFF0u); }},
    {"header size 0", [](Bytes& b) { Put32(b, HeaderSize, 0); }},
    {"file and image sizes 2^32-1", [](Bytes& b) { Put32(b, FileSize, 0xFFFFFFFFu); Put32(b, ImageSize, 0xFFFFFFFFu); }},
    {"pixel data cut in half", [](Bytes& b) { b.resize(54 + (b.size() - 54) / 2); }},
    {"header cut short", [](Bytes& b) { b.resize(20); }},
    {"empty file", [](Bytes& b) { b.clear(); }},
    {"not a BMP", [](Bytes& b) { b[0] = 'X'; b[1] = 'X'; }},
};
// clang-format on

std::vector<TSkinArchiveEntry> Renamed(std::vector<TSkinArchiveEntry> bitmaps) {
    // The parameter is a copy, so the source keeps its names. "button.bmp" becomes
    // "other-button.bmp" with its data unchanged.
    for (TSkinArchiveEntry& entry : bitmaps)
        entry.Name = "other-" + entry.Name;
    return bitmaps;
}

} // namespace

// --- the source skin ----------------------------------------------------------------------------

TSourceSkin ReadSkinFolder(const std::string& folder) {
    const auto read = [](const std::filesystem::path& path) {
        // Binary mode keeps CRLF and every other byte as it is on disk.
        std::ifstream file(path, std::ios::binary);
        if (!file) throw std::runtime_error("cannot read " + path.string());
        return Bytes(std::istreambuf_iterator<char>(file), {});
    };
    TSourceSkin skin;
    const Bytes ini = read(std::filesystem::path(folder) / "skin.ini");
    skin.Ini.assign(ini.begin(), ini.end());
    std::vector<std::filesystem::path> bitmaps;
    // Looks only at the folder itself, not below it, and the extension must be in lower case.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".bmp") bitmaps.push_back(entry.path());
    // A directory is listed in no guaranteed order; sorting gives every run the same order of
    // entries in the packages.
    std::sort(bitmaps.begin(), bitmaps.end());
    for (const auto& path : bitmaps)
        skin.Bitmaps.push_back({path.filename().string(), read(path)});
    // Without this stop, the bitmap families would quietly build skins with nothing in them to
    // damage.
    if (skin.Bitmaps.empty()) throw std::runtime_error("no bitmaps in " + folder);
    return skin;
}

const std::vector<long long>& AbsurdNumbers() {
    // Zero, a negative, both ends of a 32-bit int, a large value that still fits, and 2^32, which
    // does not fit and becomes 0 when cut to 32 bits. That last one is why the element type is
    // long long.
    static const std::vector<long long> numbers{0, -1, INT_MAX, INT_MIN, 5'000'000, 4'294'967'296LL};
    return numbers;
}

std::string WithEveryNumber(const std::string& ini, long long number) {
    const auto numeric = [](const std::string&, const std::string&, const std::string& value) {
        // A value counts as numeric when it has at least one digit and otherwise only signs and
        // spaces. "12", "-4" and "1 2 3" pass; "left.bmp", "255,0,0" and a lone "-" do not.
        return !value.empty() && value.find_first_of("0123456789") != std::string::npos &&
               value.find_first_not_of("+-0123456789 ") == std::string::npos;
    };
    const auto replace = [number](const std::string& value) {
        std::istringstream parts(value);
        std::string part, out;
        // Each part is replaced separately, so a value keeps its count of numbers: with -1, "1 2
        // 3" becomes "-1 -1 -1". Runs of spaces shrink to one.
        while (parts >> part)
            out += (out.empty() ? "" : " ") + std::to_string(number);
        return out;
    };
    return MapValues(ini, numeric, replace);
}

Bytes SolidBmp(int width, int height) {
    // BMP rows take three bytes a pixel and are padded to a multiple of 4: width 1 gives (3 + 3) &
    // ~3 = 4, width 3 gives 12 and width 200 gives 600. Both dimensions must be positive.
    const std::uint32_t stride = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    // Fills the headers with the pixel byte too, so every header field has to be written below;
    // one left out would hold 0x5A bytes. A 1x1 picture takes 54 + 4 = 58 bytes.
    Bytes bmp(54 + stride * static_cast<std::uint32_t>(height), 0x5A);
    bmp[0] = 'B';
    bmp[1] = 'M';
    Put32(bmp, FileSize, static_cast<std::uint32_t>(bmp.size()));
    Put32(bmp, 6, 0);
    Put32(bmp, DataOffset, 54);
    Put32(bmp, HeaderSize, 40);
    Put32(bmp, Width, static_cast<std::uint32_t>(width));
    Put32(bmp, Height, static_cast<std::uint32_t>(height));
    Put16(bmp, Planes, 1);
    Put16(bmp, BitCount, 24);
    Put32(bmp, Compression, 0);
    Put32(bmp, ImageSize, stride * static_cast<std::uint32_t>(height));
    // Clears the last four header fields, at 38, 42, 46 and 50, and stops exactly where the pixels
    // start. ColoursUsed at 46 is among them.
    for (std::size_t at = 38; at < 54; at += 4)
        Put32(bmp, at, 0);
    return bmp;
}

// --- the families -------------------------------------------------------------------------------

std::vector<THostileSkin> AbsurdNumberSkins(const TSourceSkin& source) {
    std::vector<THostileSkin> skins;
    for (long long number : AbsurdNumbers())
        skins.push_back(Skin("every number " + std::to_string(number), WithEveryNumber(source.Ini, number),
                             source.Bitmaps));
    // Millions of frames in every frame count, and every other number kept: frames of a fraction of a pixel.
    const auto frameKey = [](const std::string&, const std::string& key, const std::string&) {
        // Any key with "frame" somewhere in its name is taken, in any case and any section, and
        // its value is replaced whether or not it was a number.
        std::string lower = key;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return lower.find("frame") != std::string::npos;
    };
    skins.push_back(Skin("millions of frames",
                         MapValues(source.Ini, frameKey, [](auto&) { return "3000000"; }), source.Bitmaps));
    return skins;
}

std::vector<THostileSkin> OnePixelPictureSkins(const TSourceSkin& source) {
    // The INI is untouched, so its margins and frame counts now describe pictures far smaller than
    // they were written for. The second skin leaves 200 pixels of width, so that only the height
    // is too small.
    return {Skin("every picture 1x1, margins kept", source.Ini,
                 EveryBitmap(source, [](const Bytes&) { return SolidBmp(1, 1); })),
            Skin("every picture 1 pixel high", source.Ini,
                 EveryBitmap(source, [](const Bytes&) { return SolidBmp(200, 1); }))};
}

std::vector<THostileSkin> LyingBitmapSkins(const TSourceSkin& source) {
    std::vector<THostileSkin> skins;
    // Each skin tells the same lie in all its pictures. The inner function takes its bitmap by
    // value, so the source stays whole for the next lie.
    for (const TBmpLie& lie : BmpLies)
        skins.push_back(
            Skin(std::string("every bitmap: ") + lie.What, source.Ini, EveryBitmap(source, [&](Bytes bmp) {
                     lie.Apply(bmp);
                     return bmp;
                 })));
    return skins;
}

// The INI keeps asking for its pictures in the first two skins. In the third the package still has
// a skin.ini entry, of zero length, because Package adds one whatever the text.
std::vector<THostileSkin> MissingBitmapSkins(const TSourceSkin& source) {
    // Named but absent; and present under other names only.
    return {Skin("every named bitmap missing", source.Ini, {}),
            Skin("bitmaps present under other names", source.Ini, Renamed(source.Bitmaps)),
            Skin("no INI at all", "", source.Bitmaps)};
}

std::vector<THostileSkin> HostileIniSkins(const TSourceSkin& source) {
    std::vector<THostileSkin> skins;
    const auto every = [](const std::string&, const std::string&, const std::string&) { return true; };
    const auto bitmapValue = [](const std::string&, const std::string&, const std::string& value) {
        return EndsWithBmp(value);
    };

    // Control characters (NUL, tab, escape, DEL and a byte above 127) in every name and value.
    {
        // Damages whole lines, headers included: none starts with "[" any more, and each ends in
        // five extra bytes. The length 5 is given because the leading NUL would otherwise end the
        // literal at once. The second skin goes through MapValues instead, so sections and keys
        // stay readable and only the values are spoilt.
        std::string ini;
        for (const std::string& line : Lines(source.Ini))
            ini += std::string("\x01") + line + std::string("\0\t\x1b\x7f\xff", 5) + "\r\n";
        skins.push_back(Skin("control characters on every line", ini, source.Bitmaps));
        skins.push_back(
            Skin("control characters in every value",
                 MapValues(source.Ini, every, [](const std::string& v) { return "\x02" + v + "\x1f"; }),
                 source.Bitmaps));
    }
    // Lines of 1 MiB: a value, a line without "=", a section name.
    {
        // The long line is put before the source text, so a reader has to get past it to reach the
        // real sections.
        const std::string mebibyte(1 << 20, 'A');
        skins.push_back(
            Skin("a 1 MiB value", "[Buttons]\r\nBitmap=" + mebibyte + "\r\n" + source.Ini, source.Bitmaps));
        skins.push_back(Skin("a 1 MiB line without =", mebibyte + "\r\n" + source.Ini, source.Bitmaps));
        skins.push_back(
            Skin("a 1 MiB section name", "[" + mebibyte + "]\r\nAction=1\r\n" + source.Ini, source.Bitmaps));
    }
    // Thousands of sections: empty ones, colour-table entries, and one element section repeated.
    {
        // Adds 4000 + 4000 + 2000 sections to those of the source. The source text must end with a
        // line end, or the first new header would run on from its last line.
        std::string many = source.Ini;
        for (int i = 0; i < 4000; ++i)
            many += "[Section" + std::to_string(i) + "]\r\n";
        // The first number runs from 0 to 299, so entries such as 256 to 299 give a colour part
        // above 255.
        for (int i = 0; i < 4000; ++i)
            many += "[Colour" + std::to_string(i) + "]\r\ncolor=" + std::to_string(i % 300) + " 1 2\r\n";
        for (int i = 0; i < 2000; ++i)
            many += "[Buttons]\r\nBitmap=button.bmp\r\n";
        skins.push_back(Skin("10,000 sections", many, source.Bitmaps));
    }
    // Lines without "=": every key line loses it.
    {
        std::string ini;
        for (std::string line : Lines(source.Ini)) {
            // Only the first "=" goes, so "a=b=c" becomes "ab=c" and still reads as a key line.
            if (IsKeyLine(line)) line.erase(line.find('='), 1);
            ini += line + "\r\n";
        }
        skins.push_back(Skin("lines without =", ini, source.Bitmaps));
    }
    // Picture names with folders, drive letters, device names and streams: only the archive is ever read.
    for (const char* prefix : {"..\\..\\..\\", "C:\\Windows\\System32\\", "\\\\server\\share\\", "Z:/etc/",
                               "\\\\?\\GLOBALROOT\\Device\\", "CON\\", "file.bmp:", "/"}) {
        // The prefix goes in front of the real name, so "button.bmp" becomes "file.bmp:button.bmp"
        // or "CON\button.bmp". The part after the prefix is still a name the archive holds.
        skins.push_back(
            Skin(std::string("picture names behind ") + prefix,
                 MapValues(source.Ini, bitmapValue, [&](const std::string& v) { return prefix + v; }),
                 source.Bitmaps));
    }
    for (const char* device :
         {"CON", "NUL.bmp", "COM1.bmp", "LPT1", "AUX.bmp", "CONIN$", "\\\\.\\PhysicalDrive0"})
        skins.push_back(
            Skin(std::string("every picture named ") + device,
                 MapValues(source.Ini, bitmapValue, [&](const std::string&) { return std::string(device); }),
                 source.Bitmaps));
    // Colours that are not numbers, or numbers out of every range.
    const auto colourValue = [](const std::string& section, const std::string& key, const std::string&) {
        // Chosen by section and key, never by the value, so whatever stands there is overwritten.
        // The match depends on case, and keys containing "Colour2" or "Text" are taken in every
        // section.
        return section == "Colours" || section.starts_with("Colour") ||
               key.find("Colour2") != std::string::npos || key.find("Text") != std::string::npos;
    };
    // Covers words, other notations, numbers below 0 and above 255, too few and too many parts, a
    // blank, and a number of 20 digits that overflows even 64 bits.
    for (const char* colour : {"red green blue", "0x1F 0x20 0x30", "1e9 2e9 3e9", "-1 -1 -1", "999 999 999",
                               "12", "1 2 3 4 5", " ", "$FF00FF", "255,0,0", "99999999999999999999 0 0"})
        skins.push_back(
            Skin(std::string("every colour \"") + colour + "\"",
                 MapValues(source.Ini, colourValue, [&](const std::string&) { return std::string(colour); }),
                 source.Bitmaps));
    // Line ends and encodings: bare CR, no line end at the end, a byte-order mark, UTF-16.
    {
        // No LF is left, so a reader that splits only at LF sees the whole INI as one line.
        std::string cr = Join(Lines(source.Ini), "\r");
        skins.push_back(Skin("bare CR line ends", cr, source.Bitmaps));
        std::string bom = "\xEF\xBB\xBF" + source.Ini;
        bom.pop_back();
        skins.push_back(Skin("byte-order mark, no final line end", bom, source.Bitmaps));
        // The little-endian mark, then each byte followed by a zero: "[" becomes 5B 00. Read as
        // bytes, the text has a NUL after every character.
        std::string wide = "\xFF\xFE";
        for (char c : source.Ini) {
            wide += c;
            wide += '\0';
        }
        skins.push_back(Skin("UTF-16 text", wide, source.Bitmaps));
        skins.push_back(Skin("only a bracket", "[", source.Bitmaps));
    }
    return skins;
}

std::vector<THostileSkin> CaptionButtonSkins(const TSourceSkin& source) {
    std::vector<THostileSkin> skins;
    // The button sections are found by content, not by a fixed list of names; both the field
    // changes and the copies below rest on this list.
    const std::vector<std::string> sections = CaptionButtonSections(source.Ini);
    const std::vector<std::string> fields{"Action",     "Align",       "Xcoord",    "Ycoord",
                                          "Visibility", "Visibility1", "CombineOp", "frame"};
    const auto inButton = [&](const std::string& section) {
        return std::find(sections.begin(), sections.end(), section) != sections.end();
    };
    // One field at a time, every absurd number in turn across the buttons, then every field at once.
    for (const std::string& field : fields) {
        // Starts again for each field and moves on only at a matching key. The first button gets
        // 0, the second -1, the third 2147483647 and so on; the seventh gets 0 again.
        int turn = 0;
        const auto numbers = AbsurdNumbers();
        skins.push_back(
            Skin("caption buttons: " + field + " out of range",
                 MapValues(
                     source.Ini,
                     [&](const std::string& section, const std::string& key, const std::string&) {
                         return inButton(section) && key == field;
                     },
                     [&](const std::string&) { return std::to_string(numbers[turn++ % numbers.size()]); }),
                 source.Bitmaps));
    }
    for (long long number : AbsurdNumbers())
        skins.push_back(Skin("caption buttons: every field " + std::to_string(number),
                             MapValues(
                                 source.Ini,
                                 [&](const std::string& section, const std::string& key, const std::string&) {
                                     // Every other key of the button is overwritten, including
                                     // those whose value is not a number.
                                     return inButton(section) && key != "ButtonImage";
                                 },
                                 [&](const std::string&) { return std::to_string(number); }),
                             source.Bitmaps));
    // Hundreds of buttons: copies of ours with every action, alignment and place.
    std::string many = source.Ini;
    // The moduli differ so that the fields do not repeat in step: 45 and 4 share no factor, so the
    // first 180 buttons already pair every action from -2 to 42 with every alignment from 0 to 3.
    // Xcoord runs from -100 to 799 and Ycoord from -10 to 29. Button 0 gets action -2 at (-100,
    // -10); button 129 gets Xcoord 903 % 900 - 100 = -97.
    for (int i = 0; i < 400; ++i) {
        // Takes the source's buttons in turn. The modulo needs at least one section with an Action
        // key in the source INI.
        const std::vector<std::string> lines = SectionLines(source.Ini, sections[i % sections.size()]);
        many += "[Button" + std::to_string(i) + "x]\r\n";
        for (std::size_t l = 1; l < lines.size(); ++l) {
            const std::string key = KeyOf(lines[l]);
            std::string value = ValueOf(lines[l]);
            if (key == "Action") value = std::to_string(i % 45 - 2);
            if (key == "Align") value = std::to_string(i % 4);
            if (key == "Xcoord") value = std::to_string(i * 7 % 900 - 100);
            if (key == "Ycoord") value = std::to_string(i % 40 - 10);
            if (key == "Visibility") value = std::to_string(i % 12);
            many += key + "=" + value + "\r\n";
        }
    }
    skins.push_back(Skin("400 caption buttons", many, source.Bitmaps));
    return skins;
}

} // namespace veneer::hostile
