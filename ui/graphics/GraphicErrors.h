// Exceptions raised by the graphics classes (Win32-free, shared by the BMP decoder and the GDI part).
#pragma once

#include "ui/core/Exceptions.h"

namespace veneer {

// A picture that cannot be read: malformed, truncated, oversized or of an unsupported kind.
class EInvalidGraphic : public Exception {
    using Exception::Exception;
};

// An operation the picture or canvas cannot do in its state (no DC, scan line out of range...).
class EInvalidGraphicOperation : public Exception {
    using Exception::Exception;
};

// GDI refused to create an object (bitmap, DC, brush...).
class EOutOfResources : public Exception {
    using Exception::Exception;
};

} // namespace veneer
