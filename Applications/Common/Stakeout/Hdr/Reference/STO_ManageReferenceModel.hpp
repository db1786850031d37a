#pragma once

#include "GMP_Segment.hpp"
#include "GUI_Model.hpp"
#include "Reference/STO_ManageReferenceCtrl.hpp"
#include "Reference/STO_ManageReferenceRecords.hpp"

namespace STO {

/// One reference line or arc while it is being created or edited. It needs no screen.
class ManageReferenceNewEditModelC : public GUI::ModelC {
public:
    enum PointT { PT_Start, PT_Second, PT_End, PT_Count };

    /// What the surveyor gives. The method decides which of it counts.
    struct InputC {
        StringC strName;
        int nMethod = 0; ///< A `LineMethodT` or an `ArcMethodT`.
        std::array<ODM::PointRefC, PT_Count> aoPoints;
        double dAzimuth = UNDEFINED;
        double dHDistGrid = 100.0;
        double dGrade = UNDEFINED; ///< A zenith angle. Undefined is level, as for the height difference.
        double dDHeight = UNDEFINED;
        double dRadius = 100.0; ///< Positive turns clockwise.
        PointT eFocusPoint = PT_Start;
    };

    /// A new reference, by the method last used.
    ManageReferenceNewEditModelC(ReferenceKindT eKind, ODM::DbDatabaseC oJob);

    /// Edits a stored reference instead, of which only the name can change. Defining points that have been deleted
    /// are null. False, after a message, if it cannot be read.
    bool SetFeatureRef(const ODM::FeatureRefC& oFeature);
    const ODM::FeatureRefC& GetFeatureRef() const { return m_oFeature; }
    bool IsNew() const { return m_oFeature.IsNull(); }
    bool IsArc() const { return m_eKind == RK_Arc; }
    const ODM::DbDatabaseC& GetDatabase() const { return m_oJob; }

    InputC& GetInput() { return m_oInput; }
    bool IsByDirection() const { return !IsArc() && m_oInput.nMethod != RLM_TwoPoints; }
    bool IsByRadius() const { return IsArc() && m_oInput.nMethod != RAM_ThreePoints; }
    /// In the order of picking.
    std::vector<PointT> GetNeededPoints() const;

    /// In the job's grid or, where one of them has no place there, all in geographic coordinates. A point without a
    /// position is empty.
    std::vector<GMP::Point3DC> ReadPoints() const;
    /// Null if the input gives no line or arc. For a stored reference, its own curve.
    GMP::SegmentPtrC BuildCurve() const;
    /// The curve's length in the job's grid. Undefined without a curve, or if that has no place in the grid.
    double ComputeLength() const;

    /// Adds the reference to the job, or renames it, and remembers the method. A failure is shown.
    bool Store();

private:
    void ReadDefinition(const ODM::FeatureRefC& oFeature);
    ODM::DbFeatureC MakeFeature() const;
    void WriteLineRecord(ODM::DbGenericResultC& oRecords) const;
    GMP::SegmentPtrC Construct(const std::vector<GMP::Point3DC>& aoPoints) const;
    double GetElevation() const;

    ReferenceKindT m_eKind;
    ODM::DbDatabaseC m_oJob;
    ODM::FeatureRefC m_oFeature;
    GMP::SegmentPtrC m_spStoredCurve;
    InputC m_oInput;
};

} // namespace STO
