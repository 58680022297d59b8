// Text encoding at the Win32 boundary: the library keeps text as UTF-8 std::string; Win32 calls
// take UTF-16. Free of <windows.h> so the data layer builds natively too.
#pragma once

#include <string>
#include <string_view>

namespace veneer {

using String = std::string; // UTF-8 text, the library's string type

// UTF-8 to wide text (UTF-16 where wchar_t is 16-bit, UTF-32 elsewhere). Invalid bytes become U+FFFD.
std::wstring Widen(std::string_view utf8);
// Wide text back to UTF-8. Unpaired surrogates become U+FFFD.
std::string Narrow(std::wstring_view wide);

} // namespace veneer

namespace veneer {

// Letter case folding for identifiers, class names and keys: ASCII letters only, other bytes unchanged.
String LowerCase(std::string_view text);
String UpperCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b); // equal ignoring ASCII letter case

// True for a name that may name a component or property: a letter or '_', then letters, digits, '_'.
bool IsValidIdent(std::string_view name);

} // namespace veneer
