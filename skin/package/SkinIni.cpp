/*
 * Keeps the text as trimmed lines with a list of where the headers stand, and answers lookups by
 * scanning them anew. A lookup finds the first matching header, then walks the lines after it up
 * to the next header; the later bodies of a repeated section are seen by KeyLines alone. Loading
 * replaces both lists together, as each TSection::Line is an index into FLines.
 */
#include "skin/package/SkinIni.h"

#include "skin/package/AsciiText.h"
#include "skin/package/RtlInteger.h"

namespace veneer {

namespace {

// A lone "[" fails the test, so a header has at least two characters and size() - 2 in
// NameOfHeader cannot wrap.
bool IsSectionHeader(std::string_view line) {
    return !line.empty() && line.front() == '[' && line.back() == ']';
}

String KeyOf(std::string_view line) {
    const std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? String() : AsciiLowerCase(TrimControls(line.substr(0, equals)));
}

std::string_view ValueOf(std::string_view line) {
    // Without a "=" the position wraps to 0 and the whole line comes back, so callers test for it
    // first. Later ones stay in the value: "a=b=c" gives "b=c".
    return TrimControls(line.substr(line.find('=') + 1));
}

// The name between the brackets; blanks just inside them are dropped.
String NameOfHeader(std::string_view header) {
    header = TrimControls(header);
    return String(TrimControls(header.substr(1, header.size() - 2)));
}

} // namespace

void TQuickIni::LoadFromStream(std::span<const std::uint8_t> bytes) {
    LoadFromText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void TQuickIni::LoadFromText(std::string_view text) {
    FLines.clear();
    FSections.clear();
    for (std::string_view raw : SplitLines(text)) {
        const std::string_view line = TrimControls(raw);
        if (line.empty() || line.front() == ';') continue;
        // The size before the line is added is the header's own index; it counts kept lines, not
        // lines of the file.
        if (IsSectionHeader(line)) FSections.push_back({String(line), static_cast<int>(FLines.size())});
        FLines.emplace_back(line);
    }
}

int TQuickIni::SectionIndex(std::string_view name) const {
    // Whole headers compared: "[" + name + "]" against each (trimmed) header.
    for (const TSection& section : FSections) {
        const std::string_view header = section.Header;
        if (header.size() == name.size() + 2 && SameTextAscii(header.substr(1, name.size()), name)) {
            return section.Line;
        }
    }
    return -1;
}

std::span<const String> TQuickIni::SectionBody(int headerLine) const {
    // headerLine must be a real index; ReadString turns -1 away beforehand. The span is valid
    // until the next load.
    const auto first = FLines.begin() + headerLine + 1;
    auto last = first;
    while (last != FLines.end() && !IsSectionHeader(*last))
        ++last;
    return {first, last};
}

String TQuickIni::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
    const String wanted = AsciiLowerCase(key);
    const int header = SectionIndex(section);
    if (header < 0) return String(def);
    for (const String& line : SectionBody(header)) {
        if (KeyOf(line) != wanted) continue;
        // The first line with this key decides, even with an empty value.
        if (wanted.empty() || line.find('=') == String::npos) return String(def);
        const std::string_view value = ValueOf(line);
        return value.empty() ? String(def) : String(value);
    }
    return String(def);
}

std::int32_t TQuickIni::ReadInteger(std::string_view section, std::string_view key, std::int32_t def) const {
    String text = ReadString(section, key, "");
    // "0x10" becomes "$10", which is 16. With a sign in front, as in "-0x10", nothing is replaced
    // and the parse fails, giving def.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.replace(0, 2, "$");
    return ParseRtlInteger(text).value_or(def);
}

void TQuickIni::GetSectionNames(std::vector<String>& list) const {
    list.clear();
    for (const TSection& section : FSections)
        list.push_back(NameOfHeader(section.Header));
}

std::vector<TQuickIni::TKeyLine> TQuickIni::KeyLines() const {
    // Lines ahead of the first header belong to no section and are left out.
    std::vector<TKeyLine> result;
    for (const TSection& section : FSections) {
        const String name = NameOfHeader(section.Header);
        for (const String& line : SectionBody(section.Line)) {
            const std::size_t equals = line.find('=');
            if (equals == String::npos) continue;
            result.push_back({name, String(TrimControls(std::string_view(line).substr(0, equals))),
                              String(ValueOf(line))});
        }
    }
    return result;
}

} // namespace veneer
