// The demonstration form's description as the program holds it, with the stored skin package replaced:
// how the tests give the form a package of their own.
#pragma once

#include "ui/core/FormResource.h"
#include "ui/core/Text.h"

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace veneer::test {

// A binary property's value in form text: the 32-bit little-endian length, then the bytes, in hex.
inline String BinaryValue(const std::vector<std::uint8_t>& bytes) {
    const auto length = static_cast<std::uint32_t>(bytes.size());
    std::vector<std::uint8_t> all{static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
                                  static_cast<std::uint8_t>(length >> 16),
                                  static_cast<std::uint8_t>(length >> 24)};
    all.insert(all.end(), bytes.begin(), bytes.end());
    String hex = "{";
    char digits[3];
    for (std::uint8_t byte : all) {
        std::snprintf(digits, sizeof digits, "%02X", byte);
        hex += digits;
    }
    return hex + "}";
}

// The TFORM1 resource's text with SkinData1's SkinStream holding `package`.
inline String DemoFormTextWithPackage(const std::vector<std::uint8_t>& package) {
    String text(FindFormResource("TFORM1"));
    const std::size_t start = text.find('{', text.find("SkinStream = "));
    const std::size_t end = text.find('}', start);
    if (end == String::npos) throw std::runtime_error("the demonstration form stores no skin package");
    text.replace(start, end + 1 - start, BinaryValue(package));
    return text;
}

} // namespace veneer::test
