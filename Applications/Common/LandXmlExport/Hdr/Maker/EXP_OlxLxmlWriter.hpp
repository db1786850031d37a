#pragma once

#include "Run/EXP_BaseWriter.hpp"

namespace EXP {

/// The root of the maker's block, and its points, lines, areas and codes.
class OlxLxmlWriterC : public BaseWriterC {
public:
    using BaseWriterC::BaseWriterC;

    /// Leaves the element open.
    void WriteTagOlvaneLandXML() const;
    /// Nothing for a point without coordinates.
    void WriteTagPoint(const ODM::PointRefC& oRef) const;
    void WriteTagPlanFeatureOrParcel(const ODM::FeatureRefC& oRef) const;
    /// A code of that line or area, or else a free code.
    void WriteTagFeatureCode(const ODM::DbCodeInstanceC& oInstance, const ODM::DbFeatureC* poFeature = nullptr) const;

private:
    void WriteTagCoordinates(const SDI::PositionC& oPosition) const;
    void WriteDatum(const char* szElement, const SDI::PositionC& oPosition,
                    std::initializer_list<CVT::TargetE> aeForms) const;
    void WritePosition(const SDI::PositionC& oPosition) const;
    void WriteTagPointCode(const ODM::DbCodeInstanceC& oInstance) const;
    void WriteTagAttributes(const ODM::DbCodeInstanceC& oInstance, std::size_t nMostBytes) const;
    void WriteTagAnnotations(const ODM::DbTechnicalPointGenResultAccessorC& oNotes) const;
    void WriteTagOnboardImages(const ODM::DbRefC& oOwner) const;
};

} // namespace EXP
