#pragma once

#include "CNV_JobProperties.hpp"
#include "Model/CNV_AlignmentElm.hpp"
#include "XML_DocObject.hpp"

/// Elements of a RoadGM file, each read with its branch.
namespace RGM {

/// Both give false, log where, and leave nothing of use if a point, a child or an attribute is missing.
bool BuildHorizontal(const XML::DocObjectC& oHorizontal, UTL::FileLengthUnitT eUnit, CNV::AlignmentElmC& oAlignment);
bool BuildVertical(const XML::DocObjectC& oVertical, UTL::FileLengthUnitT eUnit, CNV::AlignmentElmC& oAlignment);

/// Turns the "tsf:XSection" elements of one alignment into sections. Their heights are given above the profile, and
/// their lengths in the file's unit; the profile is in metres.
class SectionBuilderC {
public:
    SectionBuilderC(CNV::CrLayerCollection& oTarget, const GMP::Polyline2DC& oProfile, UTL::FileLengthUnitT eUnit)
        : m_oTarget(oTarget), m_aspProfile(oProfile.GetSegments()), m_dFactor(CNV::LinearUnitFactor(eUnit))
    {
    }

    /// Gives the names of its build forms.
    std::vector<StringC> Add(const XML::DocObjectC& oXSection);
    void Finish();

private:
    struct BuildFormC {
        XML::DocObjectRefT rElement;
        double dChainage;
    };

    void Queue(BuildFormC oForm, bool bChange);
    void BuildSection(const BuildFormC& oForm);
    double GetProfileHeight(double dChainage) const;

    CNV::CrLayerCollection& m_oTarget;
    std::vector<GMP::SegmentPtrC> m_aspProfile;
    double m_dFactor;
    /// The last of each name waits, as the next may have its chainage.
    std::map<StringC, BuildFormC> m_oPending;
};

} // namespace RGM
