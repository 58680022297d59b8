// Exceptions raised by the graphics classes (Win32-free, shared by the BMP decoder and the GDI part).
#pragma once

#include <stdexcept>
#include <string>

namespace veneer {

// A picture that cannot be read: malformed, truncated, oversized or of an unsupported kind.
class EInvalidGraphic : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// GDI refused to create an object (bitmap, DC, brush...).
class EOutOfResources : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace veneer
