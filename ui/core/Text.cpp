/*
 * Converts text between UTF-8 and wide strings, and compares or folds ASCII letters. Widen decodes
 * and checks one sequence at a time and hands the code point to AppendWide; Narrow joins surrogate
 * pairs and hands code points to AppendUtf8. Malformed input is replaced rather than reported, so
 * neither direction signals an error. The case functions work byte by byte and do not depend on
 * the locale.
 */
#include "ui/core/Text.h"

namespace veneer {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// With 16-bit wchar_t a code point from 0x10000 up becomes a surrogate pair: 0x1F600 less 0x10000
// is 0xF600, giving 0xD83D and 0xDE00.
void AppendWide(std::wstring& out, char32_t cp) {
    if constexpr (sizeof(wchar_t) == 2) {
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
            return;
        }
    }
    out.push_back(static_cast<wchar_t>(cp));
}

// Expects a code point already checked by the caller. 0x20AC takes the three-byte branch and gives
// E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

} // namespace

std::wstring Widen(std::string_view utf8) {
    std::wstring out;
    // One unit per input byte is enough: even a four-byte sequence yields at most two units.
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // Counts the continuation bytes the lead announces; -1 marks a byte that cannot start a
        // sequence, such as 0x80 to 0xBF.
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x6  ? 1
                    : (lead >> 4) == 0xE  ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        if (extra < 0 || i + extra >= utf8.size()) { // a stray byte, or a sequence cut short
            AppendWide(out, kReplacement);
            ++i;
            continue;
        }
        // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
        // continuation bytes.
        char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // The smallest code point each length may encode. C0 80 decodes to 0, below 0x80, and is
        // rejected as overlong.
        static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (!valid || cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            AppendWide(out, kReplacement);
            // Skips just the lead, so the bytes after it are decoded afresh: E2 41 42 gives
            // U+FFFD, "A", "B".
            ++i;
            continue;
        }
        AppendWide(out, cp);
        i += extra + 1;
    }
    return out;
}

std::string Narrow(std::wstring_view wide) {
    std::string out;
    out.reserve(wide.size());
    for (size_t i = 0; i < wide.size(); ++i) {
        char32_t cp = static_cast<char32_t>(wide[i]);
        if constexpr (sizeof(wchar_t) == 2) {
            cp &= 0xFFFF;
            if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < wide.size()) {
                char32_t low = static_cast<char32_t>(wide[i + 1]) & 0xFFFF;
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // Reverses AppendWide: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    AppendUtf8(out, 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00));
                    ++i;
                    continue;
                }
            }
        }
        // Surrogates still here had no partner, or came from 32-bit wide text, where pairs are not
        // joined.
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = kReplacement;
        AppendUtf8(out, cp);
    }
    return out;
}

} // namespace veneer

namespace veneer {

namespace {

// Bytes of multi-byte UTF-8 characters lie outside 'A' to 'Z', so folding cannot damage them.
char FoldLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char FoldUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

} // namespace

String LowerCase(std::string_view text) {
    String out(text);
    for (char& c : out)
        c = FoldLower(c);
    return out;
}

String UpperCase(std::string_view text) {
    String out(text);
    for (char& c : out)
        c = FoldUpper(c);
    return out;
}

bool SameText(std::string_view a, std::string_view b) {
    // Folding never changes the length, so texts of different sizes cannot match.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldLower(a[i]) != FoldLower(b[i])) return false;
    return true;
}

// Accepts "a1" and "_x"; rejects "1a", "a.b" and the empty name.
bool IsValidIdent(std::string_view name) {
    if (name.empty() || !IsLetter(name[0])) return false;
    for (char c : name)
        if (!IsLetter(c) && !(c >= '0' && c <= '9')) return false;
    return true;
}

} // namespace veneer
