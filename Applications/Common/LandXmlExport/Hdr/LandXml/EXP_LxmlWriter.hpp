#pragma once

#include "GMP_Polycurve.hpp"
#include "Run/EXP_BaseWriter.hpp"

namespace EXP {

/// The frame of a LandXML document, and its points, lines and areas with their codes and images.
class LxmlWriterC : public BaseWriterC {
public:
    using BaseWriterC::BaseWriterC;

    /// Leaves the root open.
    void WriteTagLandXML(UTL::TimeStampT dNow) const;
    void WriteTagUnits() const;
    void WriteTagApplication(UTL::TimeStampT dNow) const;

    /// A `CgPoint` cannot hold features, so a point with its codes is a `CgPoints` of its own.
    bool IsEachPointAGroup() const { return HasFeatures() && GetSettings().HasDataKinds(DK_FeatureCodes); }
    /// Whether the record keeps its point's own name, and is not a further record of a point already written.
    bool WriteTagCgPoint(const ODM::PointRefC& oRef) const;
    void WriteTagPlanFeatureOrParcel(const ODM::FeatureRefC& oRef, const GMP::PolycurveC& oCurve) const;

    /// The codes of the point of that name, of a line or area, or else free codes.
    void WriteFeatureCodes(const ODM::CodeSetT& aoCodes, const StringC& strName = {},
                           const ODM::DbFeatureC* poFeature = nullptr) const;

private:
    void WritePointElement(const ODM::PointRefC& oRef, const ODM::DbPointC& oPoint, const StringC& strName) const;
    void AddGeodeticPosition(TagC& oTag, const SDI::PositionC& oPosition) const;
    void WriteFeatureCode(const ODM::DbCodeInstanceC& oInstance, const StringC& strName,
                          const ODM::DbFeatureC* poFeature) const;
    void WriteDisplayProperties(const ODM::DbDisplayC& oDisplay) const;
    void WriteFeatureAnnotations(const ODM::DbTechnicalPointGenResultAccessorC& oNotes, const StringC& strName) const;
    void WriteFeatureOnboardImages(const std::vector<StringC>& astrPaths) const;
};

} // namespace EXP
