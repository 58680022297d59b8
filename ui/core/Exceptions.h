// The library's exception classes: one base, one class per kind of failure a caller may want to catch.
#pragma once

#include "ui/core/Text.h"

#include <stdexcept>

namespace veneer {

class Exception : public std::runtime_error {
public:
    explicit Exception(const String& message) : std::runtime_error(message) {}
    String Message() const { return what(); }
};

class EStreamError : public Exception {
    using Exception::Exception;
};
class EReadError : public EStreamError { // a stream or a form description could not be read
    using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
    using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError { // a file could not be opened or created
    using EStreamError::EStreamError;
};

// A form description that cannot be read; the message and Line() say where.
class EParserError : public EReadError {
public:
    EParserError(int line, const String& message)
        : EReadError("line " + std::to_string(line) + ": " + message), line_(line) {}
    int Line() const { return line_; }

private:
    int line_;
};

class EClassNotFound : public Exception {
    using Exception::Exception;
};
class EComponentError : public Exception { // invalid or duplicate component name
    using Exception::Exception;
};
class EListError : public Exception { // list index out of bounds
    using Exception::Exception;
};
class EPropertyError : public Exception { // a property value its type cannot hold
    using Exception::Exception;
};
class EConvertError : public Exception { // Assign between classes that cannot copy each other
    using Exception::Exception;
};
class EResNotFound : public Exception {
    using Exception::Exception;
};

} // namespace veneer
