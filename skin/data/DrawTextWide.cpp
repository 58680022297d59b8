/*
 * Draws wide text with DrawTextW on the NT family and converts it to the ANSI code page for
 * DrawTextA elsewhere. The system's family is asked for once and kept in function statics.
 */
#include "skin/data/DrawTextWide.h"

#include <string>

namespace veneer {

bool IsWinNT() {
    return !IsWin9x();
}

bool IsWin9x() {
    // GetVersion sets its top bit on the Windows 9x family only.
    static const bool win9x = (GetVersion() & 0x80000000u) != 0;
    return win9x;
}

bool IsWinNT4() {
    // The low byte of GetVersion's low word is the major version.
    static const bool nt4 = IsWinNT() && LOBYTE(LOWORD(GetVersion())) == 4;
    return nt4;
}

int DrawTextWide(HDC dc, std::wstring_view text, RECT rect, UINT format) {
    if (text.empty()) text = L""; // never hand DrawText a null pointer
    // The length is passed because a string view need not end in a zero.
    if (IsWinNT()) return DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, format);
    // The first call only measures; the second fills a buffer of exactly that many bytes.
    const int length = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string ansi(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), ansi.data(), length, nullptr,
                        nullptr);
    return DrawTextA(dc, ansi.c_str(), -1, &rect, format);
}

} // namespace veneer
