/*
 * Converts between a 16-bit shortcut value and text such as "Ctrl+S". The low byte holds the key
 * code and the modifier bits sit above it, so both directions treat key and modifiers separately.
 * One table of key names serves both directions, so text written here can be read back. Input
 * without a known key gives empty text or 0.
 */
#include "ui/menus/ShortCuts.h"

#include <array>
#include <cctype>

namespace veneer {

namespace {

struct KeyName {
    unsigned Key;
    const char* Name;
};

// Virtual-key codes by value, so this file needs no <windows.h>.
constexpr std::array<KeyName, 20> kNamedKeys{{{0x08, "BkSp"},   {0x09, "Tab"},  {0x0D, "Enter"}, {0x1B, "Esc"},
                                              {0x20, "Space"},  {0x21, "PgUp"}, {0x22, "PgDn"},  {0x23, "End"},
                                              {0x24, "Home"},   {0x25, "Left"}, {0x26, "Up"},    {0x27, "Right"},
                                              {0x28, "Down"},   {0x2D, "Ins"},  {0x2E, "Del"},   {0xBB, "="},
                                              {0xBC, ","},      {0xBD, "-"},    {0xBE, "."},     {0xBF, "/"}}};

String KeyToText(unsigned key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return String(1, static_cast<char>(key));
    // F1 to F24 have the consecutive codes 0x70 to 0x87: 0x73 gives 0x73 - 0x70 + 1 = 4, so "F4".
    if (key >= 0x70 && key <= 0x87) return "F" + std::to_string(key - 0x70 + 1);
    for (const KeyName& named : kNamedKeys)
        if (named.Key == key) return named.Name;
    return String();
}

unsigned TextToKey(std::string_view text) {
    if (text.size() == 1) {
        const auto c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(text[0])));
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return c;
    }
    // A lone "F" was already taken as the letter above. No name in the table starts with F, so
    // returning 0 from this branch misses no key.
    if (text.size() >= 2 && (text[0] == 'F' || text[0] == 'f')) {
        int number = 0;
        for (size_t i = 1; i < text.size(); ++i) {
            // Testing number before each further digit keeps it at 249 or less, so a long run of
            // digits cannot overflow it.
            if (!std::isdigit(static_cast<unsigned char>(text[i])) || number > 24) return 0;
            number = number * 10 + (text[i] - '0');
        }
        if (number >= 1 && number <= 24) return 0x70 + static_cast<unsigned>(number) - 1;
        return 0;
    }
    for (const KeyName& named : kNamedKeys)
        if (SameText(named.Name, text)) return named.Key;
    return 0;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

String ShortCutToText(TShortCut shortCut) {
    const String key = KeyToText(shortCut & 0xFF);
    if (key.empty()) return String();
    String text;
    if (shortCut & scShift) text += "Shift+";
    if (shortCut & scCtrl) text += "Ctrl+";
    if (shortCut & scAlt) text += "Alt+";
    return text + key;
}

TShortCut TextToShortCut(std::string_view text) {
    TShortCut modifiers = 0;
    text = Trim(text);
    // Each pass takes one modifier off the front, in whatever order they come; a repeated one sets
    // the same bit again. "Ctrl+S" sets scCtrl and leaves "S" (0x53), which gives 0x4053.
    while (true) {
        // A '+' at the very end is the key "+"-less text's last part, not a separator.
        const size_t plus = text.find('+');
        if (plus == std::string_view::npos || plus + 1 == text.size()) break;
        const std::string_view part = Trim(text.substr(0, plus));
        if (SameText(part, "Shift"))
            modifiers |= scShift;
        else if (SameText(part, "Ctrl"))
            modifiers |= scCtrl;
        else if (SameText(part, "Alt"))
            modifiers |= scAlt;
        else
            return 0;
        text = Trim(text.substr(plus + 1));
    }
    const unsigned key = TextToKey(text);
    return key ? static_cast<TShortCut>(key | modifiers) : 0;
}

} // namespace veneer
