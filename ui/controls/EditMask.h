// Edit masks of the "#,###.##;1;0" kind: the picture of each position (digit, letter, any
// character, literal), whether the literals belong to the value, and the blank character shown in
// empty positions. Pure text logic; TMaskEdit applies it to an edit window.
#pragma once

#include "ui/core/Text.h"

#include <vector>

namespace veneer {

class TEditMask {
public:
    // Parses "picture;saveLiterals;blank". The picture's codes: 0 digit, 9 optional digit, # optional
    // digit or sign, L letter, l optional letter, A letter or digit, a optional, C any character,
    // c optional, > upper case from here, < lower case from here, <> no case change, \ the next
    // character is literal; anything else is a literal. A second field "0" keeps literals out of the
    // value; the third field's first character is the blank (default '_'). An empty mask masks nothing.
    explicit TEditMask(std::wstring_view mask = {});

    bool Empty() const { return FPositions.empty(); }
    int Length() const { return static_cast<int>(FPositions.size()); }
    bool SaveLiterals() const { return FSaveLiterals; }
    wchar_t Blank() const { return FBlank; }
    bool IsLiteral(int position) const;
    // Whether ch may stand at position, and ch in the position's letter case.
    bool Accepts(int position, wchar_t ch) const;
    wchar_t ApplyCase(int position, wchar_t ch) const;
    // The first position at or after position that takes input (Length() when none).
    int NextInput(int position) const;
    // The last position before position that takes input (-1 when none).
    int PreviousInput(int position) const;

    // The text the edit shows for a value: literals in place, the value's characters in the input
    // positions (taken in order; with SaveLiterals the value's literal positions are skipped), blanks
    // where the value runs out or a character does not fit.
    std::wstring Format(std::wstring_view value) const;
    // The value of an edit text: blanks become spaces, trailing spaces go, and the literals go too
    // unless SaveLiterals.
    std::wstring Unformat(std::wstring_view editText) const;
    // Every required position of the edit text holds an accepted character.
    bool IsComplete(std::wstring_view editText) const;

private:
    enum class Kind { Literal, Digit, DigitOrSign, Letter, LetterOrDigit, AnyChar };
    enum class Case { None, Upper, Lower };
    struct Position {
        Kind kind = Kind::Literal;
        bool required = false;
        Case letterCase = Case::None;
        wchar_t literal = 0;
    };

    std::vector<Position> FPositions;
    bool FSaveLiterals = true;
    wchar_t FBlank = L'_';
};

} // namespace veneer
