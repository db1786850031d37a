#pragma once

#include "ODM_Point.hpp"
#include "REF_Computations.hpp"

namespace REF {

/// Measuring to the line: each measured position reduced to chainage or distance along, offset, line height and
/// height difference, design height, and distances to the line's ends; the slope values in the slope tasks; and the
/// result record of a stored point. The measuring controller of a sensor build keeps one and calls it for every
/// measurement.
///
/// Heights are measured minus reference, so that a positive difference is cut.
class SurveyComputationC {
public:
    /// Whether and how heights are compared: not at all while the design height is being edited, by the configured
    /// source, or against the entered design height.
    enum HeightModeE { HM_None = 0, HM_Configured = 1, HM_Entered = 2 };

    /// Adds the items it writes to the model.
    explicit SurveyComputationC(RefLineModelC& oModel);
    virtual ~SurveyComputationC() = default;

    RefLineModelC& GetRefLineModel() const { return m_oModel; }
    void SetHeightMode(int eMode) { m_eHeightMode = eMode; }
    /// The terrain model's height under a place; false where there is none. The designated model's, unless a sensor
    /// build knows better.
    virtual bool GetDtmHeight(const GMP::Point3DC& oPlace, double& dHeight)
    {
        return m_oDtm.GetHeight(oPlace, dHeight);
    }

    /// A measured position, or with none a refresh that keeps the measured values.
    void ComputeMeasuredValues(const GMP::Point3DC* poMeasured);
    /// Against the slope hinged beside the line, from the offset and line height difference.
    void ComputeSlopeValues();
    /// The reference line's result of a point just stored; false after the message.
    bool StoreSurveyResult(const ODM::PointRefC& oPoint, const GMP::Point3DC& oMeasured);
    /// Whether the last position lay outside the terrain model.
    bool IsOutsideTerrain() const { return m_bOutsideTerrain; }

private:
    struct ReductionC;

    /// The line's shifts, direction and ends, before a position is reduced against it.
    ReductionC ReadLine() const;
    /// Coordinates, distance along, chainage, offset and height difference of a measured position.
    void ReduceMeasured(const GMP::Point3DC& oPoint, ReductionC& oLine);
    /// The design height from the configured source or the entry; empty where it has none.
    OptionalValueC ComputeDesignHeight(const GMP::Point3DC* poMeasured, int eKind, const ReductionC& oLine);
    /// The terrain model's height under the position, raised by the defined vertical offset; false outside it.
    bool FindTerrainHeight(const GMP::Point3DC& oMeasured, double& dTerrain);
    /// Measured minus design height, with cut or fill; empty without either.
    OptionalValueC WriteHeightDifference(const GMP::Point3DC* poMeasured, const OptionalValueC& oDesign);
    /// Distances along the line to its ends, to its end points, and along the perpendicular, as the surveyor sees them.
    void WriteDistances(const ReductionC& oLine);

    RefLineModelC& m_oModel;
    DtmHeightsC m_oDtm;
    int m_eHeightMode = HM_Configured;
    bool m_bOutsideTerrain = false;
    KSN::StringlinePtrC m_spActive;
    KSN::StringlinePtrC m_spLine;
    std::uint32_t m_ulLineCache = 0;
    int m_eTaskCache = -1;
    unsigned m_unSegmentCache = 0;
};

} // namespace REF
