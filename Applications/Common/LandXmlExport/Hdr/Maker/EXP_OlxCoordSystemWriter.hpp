#pragma once

#include "Run/EXP_BaseWriter.hpp"
#include "Run/EXP_Parameters.hpp"

namespace EXP {

/// The definition of the job's coordinate system in the maker's block, which has no place for a local transformation.
class OlxCoordSystemWriterC : public BaseWriterC {
public:
    using BaseWriterC::BaseWriterC;

    void WriteTagCoordinateSystem() const;

private:
    void WriteTagCoordinateSystemNone() const;
    void WriteTagVendarEllipsoid(const StringC& strName, double dSemiMajorAxis, double dReciprocalFlattening) const;
    void WriteTagDatumTransformation(const CVT::TransformationC& oTransformation) const;
    void WriteTagProjection(const CVT::ProjectionC& oProjection) const;
    void WriteTagProjectedTransformation(const CVT::TransformationC& oTransformation) const;
    void WriteTagVendarGeoidModel(const CVT::GeoidModelC& oModel) const;
    void WriteTagVendarCorrectionModel(const CVT::CorrectionModelC& oModel) const;
    void WriteParameters(const char* szElement, const ParametersT& aoParameters) const;
    void WriteFileReference(const StringC& strFileName) const;
};

} // namespace EXP
