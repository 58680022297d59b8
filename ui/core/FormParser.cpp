/*
 * Turns the text of a form description into tokens on demand, holding one token at a time. Next
 * skips blanks, looks at the first character and hands over to the Read method for that kind of
 * token, which advances pos_ past it and fills token_. The Is and Expect methods test that token,
 * and the Expect ones also move on, so a token's content must be copied before the following Next
 * overwrites it. The text is viewed, not copied, and must outlive the parser. Errors are thrown as
 * EParserError, which ends the parse.
 */
#include "ui/core/FormParser.h"
#include "ui/core/Exceptions.h"

namespace veneer {

namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The leading byte tells the length of the sequence and each further byte carries six bits: 0x20AC
// takes the three-byte branch and becomes E2 82 AC. ReadCharacterCode has already ruled out
// surrogates and codes above 0x10FFFF.
void AppendUtf8(String& out, uint32_t cp) {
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

TFormParser::TFormParser(std::string_view text) : text_(text) {
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") // a UTF-8 byte-order mark from an editor
        pos_ = 3;
    // The first token is read here, so Current is valid from the start and a bad first character
    // throws out of the constructor.
    Next();
}

void TFormParser::ErrorAt(int line, const String& message) const {
    throw EParserError(line, message);
}

void TFormParser::Error(const String& message) const {
    ErrorAt(token_.Line, message);
}

// The kind is tested first because a quoted string '=' has the same Text as the symbol.
bool TFormParser::IsSymbol(char symbol) const {
    return token_.Kind == TTokenKind::Symbol && token_.Text[0] == symbol;
}

bool TFormParser::IsKeyword(std::string_view keyword) const {
    return token_.Kind == TTokenKind::Identifier && SameText(token_.Text, keyword);
}

void TFormParser::ExpectSymbol(char symbol) {
    if (!IsSymbol(symbol)) Error(String("expected '") + symbol + "' but found " + DescribeToken(token_));
    Next();
}

// Accepts dotted names too; a caller that wants a simple name has to check for the dot itself.
String TFormParser::ExpectIdentifier() {
    if (token_.Kind != TTokenKind::Identifier) Error("expected a name but found " + DescribeToken(token_));
    String name = token_.Text;
    Next();
    return name;
}

void TFormParser::SkipBlanks() {
    while (pos_ < text_.size()) {
        char c = text_[pos_];
        if (c == '\n')
            ++line_;
        else if (c != ' ' && c != '\t' && c != '\r')
            return;
        ++pos_;
    }
}

// At the end of the text the token stays the default EndOfText, however often this is called. A
// sign starts a number only when a digit or '$' follows, so a '+' between strings comes out as a
// symbol, while a lone '-' is an error.
void TFormParser::Next() {
    SkipBlanks();
    token_ = TToken{};
    // Taken before the token is read, so binary data over several lines is reported where it
    // starts.
    token_.Line = line_;
    if (pos_ >= text_.size()) return;
    char c = text_[pos_];
    if (IsLetter(c))
        ReadIdentifier();
    else if (IsDigit(c) || c == '$' ||
             ((c == '-' || c == '+') && pos_ + 1 < text_.size() &&
              (IsDigit(text_[pos_ + 1]) || text_[pos_ + 1] == '$')))
        ReadNumber();
    else if (c == '\'' || c == '#')
        ReadString();
    else if (c == '{')
        ReadBinary();
    else if (String("=:[](),+").find(c) != String::npos) {
        token_.Kind = TTokenKind::Symbol;
        token_.Text = String(1, c);
        ++pos_;
    } else if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
        ErrorAt(line_, "unexpected character code " + std::to_string(static_cast<unsigned char>(c)));
    else
        ErrorAt(line_, String("unexpected character '") + c + "'");
}

void TFormParser::ReadIdentifier() {
    size_t start = pos_;
    while (true) {
        while (pos_ < text_.size() && (IsLetter(text_[pos_]) || IsDigit(text_[pos_])))
            ++pos_;
        // Dotted names ("Font.Name") are one token; each part must be a name.
        if (pos_ + 1 < text_.size() && text_[pos_] == '.' && IsLetter(text_[pos_ + 1]))
            ++pos_;
        else
            break;
    }
    token_.Kind = TTokenKind::Identifier;
    token_.Text = String(text_.substr(start, pos_ - start));
}

void TFormParser::ReadNumber() {
    bool negative = false;
    if (text_[pos_] == '-' || text_[pos_] == '+') negative = text_[pos_++] == '-';
    bool hex = text_[pos_] == '$';
    if (hex) ++pos_;
    uint64_t magnitude = 0;
    size_t digits = 0;
    // The negative range reaches one further than the positive. The test below compares before
    // multiplying, so magnitude cannot wrap: 9223372036854775807 passes, and ending in 8 it passes
    // only with a minus sign.
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    while (pos_ < text_.size()) {
        int digit = hex ? HexValue(text_[pos_]) : IsDigit(text_[pos_]) ? text_[pos_] - '0' : -1;
        if (digit < 0) break;
        uint64_t base = hex ? 16 : 10;
        if (magnitude > (limit - static_cast<uint64_t>(digit)) / base) ErrorAt(line_, "number too large");
        magnitude = magnitude * base + static_cast<uint64_t>(digit);
        ++digits;
        ++pos_;
    }
    if (digits == 0) ErrorAt(line_, "a number without digits");
    // Refuses 12px here as one bad number instead of splitting it into 12 and a name.
    if (pos_ < text_.size() && (text_[pos_] == '.' || IsLetter(text_[pos_])))
        ErrorAt(line_, "malformed number (only integers are supported)");
    token_.Kind = TTokenKind::Integer;
    // Negated while unsigned, because 2^63 has no positive int64_t counterpart.
    token_.Integer = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
}

uint32_t TFormParser::ReadCharacterCode() {
    ++pos_; // '#'
    bool hex = pos_ < text_.size() && text_[pos_] == '$';
    if (hex) ++pos_;
    uint32_t code = 0;
    size_t digits = 0;
    while (pos_ < text_.size()) {
        int digit = hex ? HexValue(text_[pos_]) : IsDigit(text_[pos_]) ? text_[pos_] - '0' : -1;
        if (digit < 0) break;
        code = code * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
        // Checked after each digit, which also keeps code far from overflowing its 32 bits.
        if (code > 0x10FFFF) ErrorAt(line_, "character code out of range");
        ++digits;
        ++pos_;
    }
    if (digits == 0) ErrorAt(line_, "'#' without a character code");
    if (code >= 0xD800 && code <= 0xDFFF) ErrorAt(line_, "character code of a surrogate half");
    return code;
}

void TFormParser::ReadString() {
    token_.Kind = TTokenKind::String;
    // 'quoted'#13#10'quoted' ... with nothing in between is one string.
    while (pos_ < text_.size()) {
        if (text_[pos_] == '#') {
            AppendUtf8(token_.Text, ReadCharacterCode());
        } else if (text_[pos_] == '\'') {
            ++pos_;
            while (true) {
                if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r')
                    ErrorAt(line_, "unterminated string");
                if (text_[pos_] == '\'') {
                    // A doubled quote stands for one quote: 'It''s' gives It's.
                    if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                        token_.Text.push_back('\'');
                        pos_ += 2;
                        continue;
                    }
                    ++pos_;
                    break;
                }
                token_.Text.push_back(text_[pos_++]);
            }
        } else {
            break;
        }
    }
}

void TFormParser::ReadBinary() {
    int startLine = line_;
    ++pos_; // '{'
    token_.Kind = TTokenKind::Binary;
    // First digit of a pair, or -1 between pairs. It survives blanks and line breaks, so a pair
    // may be split: {0A F F} gives the bytes 10 and 255.
    int high = -1;
    while (true) {
        if (pos_ >= text_.size()) ErrorAt(startLine, "binary data without its closing '}'");
        char c = text_[pos_++];
        if (c == '}') break;
        if (c == '\n') {
            ++line_;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\r') continue;
        int digit = HexValue(c);
        if (digit < 0) ErrorAt(line_, "binary data holds a character that is not a hex digit");
        if (high < 0) {
            high = digit;
        } else {
            token_.Data.push_back(static_cast<uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0) ErrorAt(line_, "binary data with an odd number of hex digits");
}

String DescribeToken(const TToken& token) {
    switch (token.Kind) {
    case TTokenKind::EndOfText: return "the end of the text";
    case TTokenKind::Identifier: return "'" + token.Text + "'";
    case TTokenKind::Integer: return "the number " + std::to_string(token.Integer);
    case TTokenKind::String: return "a string";
    case TTokenKind::Binary: return "binary data";
    case TTokenKind::Symbol: return "'" + token.Text + "'";
    }
    return "?";
}

} // namespace veneer
