/*
 * Turns a conversion error code into an exception that carries both the code and a readable
 * sentence. Describe supplies the text while the base class is being built, and the code is kept
 * beside it, so a handler can tell causes apart without comparing strings.
 */
#include "CVT_Error.hpp"

namespace CVT {
namespace {

const char* Describe(ErrorCodeE eCode)
{
    switch (eCode) {
    case ERR_NoSystem: return "The job has no local coordinate system.";
    case ERR_BadTransformation: return "A transformation of the coordinate system cannot be used.";
    case ERR_TransformationFailed: return "The position cannot be transformed.";
    case ERR_BadProjection: return "The projection of the coordinate system is missing or cannot be used.";
    case ERR_OutsideProjection: return "The position lies outside the projection.";
    case ERR_BadEllipsoid: return "The ellipsoid of the coordinate system cannot be used.";
    case ERR_NoPosition: return "The point has no position to convert.";
    case ERR_NoLibrary: return "The projection library PROJ is not installed.";
    case ERR_NoGeoidFile: return "The geoid file cannot be read.";
    case ERR_OutsideGeoid: return "The position lies outside the geoid model.";
    case ERR_NoCorrectionFile: return "The correction model cannot be read.";
    case ERR_OutsideCorrection: return "The position lies outside the correction model.";
    }
    // Reached by a value that has no case above, so the exception text is never built from a null
    // pointer.
    return "The coordinates cannot be converted.";
}

} // namespace

ErrorC::ErrorC(ErrorCodeE eCode) : std::runtime_error(Describe(eCode)), m_eCode(eCode) {}

} // namespace CVT
