// Splits a form description into tokens: identifiers (dotted names included), integers, strings
// ('quoted' pieces and #nn characters), binary data in braces, and single-character symbols. Every
// error is an EParserError naming the line.
#pragma once

#include "ui/core/Text.h"

#include <cstdint>
#include <vector>

namespace veneer {

enum class TTokenKind { EndOfText, Identifier, Integer, String, Binary, Symbol };

struct TToken {
    TTokenKind Kind = TTokenKind::EndOfText;
    String Text;               // Identifier: the name; String: the decoded text; Symbol: the character
    int64_t Integer = 0;       // Integer
    std::vector<uint8_t> Data; // Binary
    int Line = 1;
};

class TFormParser {
public:
    explicit TFormParser(std::string_view text);

    const TToken& Current() const { return token_; }
    void Next();

    bool IsSymbol(char symbol) const;
    bool IsKeyword(std::string_view keyword) const; // an identifier, ignoring case
    void ExpectSymbol(char symbol);
    String ExpectIdentifier();
    [[noreturn]] void Error(const String& message) const; // at the current token's line

private:
    [[noreturn]] void ErrorAt(int line, const String& message) const;
    void SkipBlanks();
    void ReadIdentifier();
    void ReadNumber();
    void ReadString();
    void ReadBinary();
    uint32_t ReadCharacterCode();

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
    TToken token_;
};

// How a token is named in an error message: "'end'", "the text \"abc\"", "the end of the text".
String DescribeToken(const TToken& token);

} // namespace veneer
