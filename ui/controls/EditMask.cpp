/*
 * Parses an edit mask into one Position per visible character and answers questions about those
 * positions. The constructor first splits off the fields after the picture, then turns the
 * picture's codes into positions; nothing changes them afterwards. Format and Unformat walk the
 * same positions in opposite directions, between a value and the text an edit shows. With the mask
 * 00/00;0 the value 1234 is shown as 12/34 and read back as 1234.
 */
#include "ui/controls/EditMask.h"

#include <cwctype>

namespace veneer {

TEditMask::TEditMask(std::wstring_view mask) {
    // The fields after the picture; a backslash-escaped ';' belongs to the picture.
    std::wstring_view picture = mask;
    size_t split = std::wstring_view::npos;
    for (size_t i = 0; i < mask.size(); ++i) {
        // Steps over the backslash and the character after it. In 0\;0;0 the semicolon at index 2
        // is passed over and the split falls at index 4.
        if (mask[i] == L'\\') {
            ++i;
            continue;
        }
        if (mask[i] == L';') {
            split = i;
            break;
        }
    }
    if (split != std::wstring_view::npos) {
        picture = mask.substr(0, split);
        std::wstring_view rest = mask.substr(split + 1);
        const size_t second = rest.find(L';');
        // Without a second semicolon, second is npos and substr takes all that is left.
        const std::wstring_view save = rest.substr(0, second);
        // Just the exact text 0 turns the literals off; an empty field or any other text leaves
        // them in the value.
        FSaveLiterals = !(save.size() == 1 && save[0] == L'0');
        // An empty third field, as in 00;1; with nothing after it, keeps the default blank.
        if (second != std::wstring_view::npos && second + 1 < rest.size()) FBlank = rest[second + 1];
    }

    Case letterCase = Case::None;
    for (size_t i = 0; i < picture.size(); ++i) {
        const wchar_t c = picture[i];
        Position p;
        // Each position records the case in force when it is reached. The case codes use continue,
        // so they change letterCase for later positions without adding one themselves.
        p.letterCase = letterCase;
        switch (c) {
        case L'>':
            if (i + 1 < picture.size() && picture[i + 1] == L'<') {
                letterCase = Case::None;
                ++i;
            } else {
                letterCase = Case::Upper;
            }
            continue;
        case L'<': letterCase = Case::Lower; continue;
        case L'!': continue; // blank handling of the input; positions are fixed here
        case L'\\':
            // A backslash that ends the picture has nothing to escape and adds no position.
            if (++i >= picture.size()) continue;
            p.literal = picture[i];
            break;
        case L'0': p.kind = Kind::Digit, p.required = true; break;
        case L'9': p.kind = Kind::Digit; break;
        case L'#': p.kind = Kind::DigitOrSign; break;
        case L'L': p.kind = Kind::Letter, p.required = true; break;
        case L'l': p.kind = Kind::Letter; break;
        case L'A': p.kind = Kind::LetterOrDigit, p.required = true; break;
        case L'a': p.kind = Kind::LetterOrDigit; break;
        case L'C': p.kind = Kind::AnyChar, p.required = true; break;
        case L'c': p.kind = Kind::AnyChar; break;
        case L'_': p.literal = L' '; break;
        default: p.literal = c; break;
        }
        FPositions.push_back(p);
    }
}

bool TEditMask::IsLiteral(int position) const {
    return position >= 0 && position < Length() && FPositions[static_cast<size_t>(position)].kind == Kind::Literal;
}

bool TEditMask::Accepts(int position, wchar_t ch) const {
    if (position < 0 || position >= Length()) return false;
    switch (FPositions[static_cast<size_t>(position)].kind) {
    case Kind::Literal: return false;
    case Kind::Digit: return ch >= L'0' && ch <= L'9';
    case Kind::DigitOrSign: return (ch >= L'0' && ch <= L'9') || ch == L'+' || ch == L'-';
    case Kind::Letter: return std::iswalpha(ch) != 0;
    case Kind::LetterOrDigit: return std::iswalnum(ch) != 0;
    case Kind::AnyChar: return ch >= L' ';
    }
    return false;
}

wchar_t TEditMask::ApplyCase(int position, wchar_t ch) const {
    if (position < 0 || position >= Length()) return ch;
    switch (FPositions[static_cast<size_t>(position)].letterCase) {
    case Case::Upper: return static_cast<wchar_t>(std::towupper(ch));
    case Case::Lower: return static_cast<wchar_t>(std::towlower(ch));
    case Case::None: return ch;
    }
    return ch;
}

int TEditMask::NextInput(int position) const {
    if (position < 0) position = 0;
    while (position < Length() && IsLiteral(position))
        ++position;
    return position;
}

// Steps back before the first test, so the given position is not a candidate itself. Expects a
// position no greater than Length(), since IsLiteral answers false for anything outside the mask.
int TEditMask::PreviousInput(int position) const {
    --position;
    while (position >= 0 && IsLiteral(position))
        --position;
    return position;
}

std::wstring TEditMask::Format(std::wstring_view value) const {
    std::wstring text;
    size_t next = 0;
    for (int i = 0; i < Length(); ++i) {
        const Position& p = FPositions[static_cast<size_t>(i)];
        if (p.kind == Kind::Literal) {
            text += p.literal;
            // A value that keeps its literals carries this one too.
            if (FSaveLiterals && next < value.size() && value[next] == p.literal) ++next;
            continue;
        }
        wchar_t c = FBlank;
        if (next < value.size()) {
            // The character is used up even when it does not fit, so those after it keep their
            // places: the mask 000 shows 1x3 as 1_3.
            const wchar_t candidate = value[next++];
            if (Accepts(i, candidate)) c = ApplyCase(i, candidate);
        }
        text += c;
    }
    return text;
}

std::wstring TEditMask::Unformat(std::wstring_view editText) const {
    std::wstring value;
    for (int i = 0; i < Length() && i < static_cast<int>(editText.size()); ++i) {
        const wchar_t c = editText[static_cast<size_t>(i)];
        if (IsLiteral(i)) {
            if (FSaveLiterals) value += c;
        } else {
            // An empty position inside the text has to leave a space, or later characters would
            // move forward when Format reads the value again. With 00/00;0 the text _2/__ gives a
            // space and then 2, which Format shows as _2/__ once more.
            value += c == FBlank ? L' ' : c;
        }
    }
    while (!value.empty() && value.back() == L' ')
        value.pop_back();
    return value;
}

bool TEditMask::IsComplete(std::wstring_view editText) const {
    for (int i = 0; i < Length(); ++i) {
        const Position& p = FPositions[static_cast<size_t>(i)];
        if (!p.required) continue;
        // A text shorter than the mask fails at the first required position it does not reach.
        // Optional positions are not checked, whatever they hold.
        if (i >= static_cast<int>(editText.size()) || !Accepts(i, editText[static_cast<size_t>(i)])) return false;
    }
    return true;
}

} // namespace veneer
