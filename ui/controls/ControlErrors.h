// Exceptions of the window layer.
#pragma once

#include "ui/core/Exceptions.h"

namespace veneer {

// An operation that the object's state does not allow (showing a visible form modally).
class EInvalidOperation : public Exception {
    using Exception::Exception;
};

} // namespace veneer
