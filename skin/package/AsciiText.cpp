/*
 * Folds, compares, trims and splits text byte by byte; trimmed text and lines are views into the
 * caller's buffer, which must outlive them.
 */
#include "skin/package/AsciiText.h"

#include <algorithm>

namespace veneer {

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsControlOrSpace(char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be trimmed
    // as controls.
    return static_cast<unsigned char>(c) <= 32;
}

} // namespace

String AsciiLowerCase(std::string_view text) {
    String result(text);
    std::transform(result.begin(), result.end(), result.begin(), LowerAscii);
    return result;
}

bool SameTextAscii(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string_view TrimControls(std::string_view text) {
    while (!text.empty() && IsControlOrSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsControlOrSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // In "a\r\nb" the CR ends "a", i steps onto the LF and start becomes 3; otherwise an empty
        // line would appear between them.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

} // namespace veneer
