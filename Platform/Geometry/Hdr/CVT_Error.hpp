#pragma once

#include <stdexcept>

namespace CVT {

enum ErrorCodeE {
    ERR_NoSystem = 10,
    ERR_BadTransformation = 11,
    ERR_TransformationFailed = 12,
    ERR_BadProjection = 20,
    ERR_OutsideProjection = 21,
    ERR_BadEllipsoid = 30,
    ERR_NoPosition = 40,
    ERR_NoLibrary = 50,
    ERR_NoGeoidFile = 60,
    ERR_OutsideGeoid = 61,
    ERR_NoCorrectionFile = 70,
    ERR_OutsideCorrection = 71,
};

/// A coordinate conversion that cannot be done. `what()` is a sentence for the surveyor.
class ErrorC : public std::runtime_error {
public:
    explicit ErrorC(ErrorCodeE eCode);

    ErrorCodeE GetCode() const { return m_eCode; }

private:
    ErrorCodeE m_eCode;
};

} // namespace CVT
