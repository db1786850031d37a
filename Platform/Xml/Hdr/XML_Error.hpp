#pragma once

#include <stdexcept>

namespace XML {

/// A file that cannot be read, is not well-formed, or asks for something unsafe. `what()` says which, and where.
class XmlErrorC : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace XML
