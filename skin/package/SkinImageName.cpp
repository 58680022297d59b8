/*
 * Cuts the folder part off a value and returns the rest only when its last extension matches:
 * "C:a.bmp" gives "a.bmp", "x.BMP" gives nothing.
 */
#include "skin/package/SkinImageName.h"

namespace veneer {

String SkinImageEntryName(std::string_view value) {
    const std::size_t separator = value.find_last_of("\\:");
    const std::string_view name = separator == std::string_view::npos ? value : value.substr(separator + 1);
    const std::size_t dot = name.rfind('.');
    if (name.empty() || dot == std::string_view::npos || name.substr(dot) != ".bmp") return {};
    return String(name);
}

} // namespace veneer
