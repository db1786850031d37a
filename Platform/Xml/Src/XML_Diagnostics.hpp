#pragma once

#include <libxml/xmlerror.h>
#include <string>

namespace XML {

/// While it lives, libxml2 and libxslt print nothing, and their first error is kept as one line.
class DiagnosticsC {
public:
    explicit DiagnosticsC(std::string& strFirstError);
    ~DiagnosticsC();
    DiagnosticsC(const DiagnosticsC&) = delete;
    DiagnosticsC& operator=(const DiagnosticsC&) = delete;
};

} // namespace XML
