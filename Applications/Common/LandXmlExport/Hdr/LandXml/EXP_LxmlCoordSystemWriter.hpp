#pragma once

#include "Run/EXP_BaseWriter.hpp"
#include "Run/EXP_Parameters.hpp"

namespace EXP {

/// The job's coordinate system. LandXML itself only names it; its definition goes into features.
class LxmlCoordSystemWriterC : public BaseWriterC {
public:
    using BaseWriterC::BaseWriterC;

    void WriteTagCoordinateSystem() const;

private:
    void WriteTransformations(const CVT::CoordinateSystemC& oSystem) const;
    void WriteModels(const CVT::CoordinateSystemC& oSystem) const;
    void BeginTransformation(const char* szCode, const CVT::TransformationC& oTransformation) const;
    void WriteDefinition(const CVT::TransformationC::ParametersT& oParameters) const;
    void WriteTagVendarProjection(const CVT::ProjectionC& oProjection, bool bWriteProjName) const;
    void WriteProperties(const ParametersT& aoParameters) const;
};

} // namespace EXP
