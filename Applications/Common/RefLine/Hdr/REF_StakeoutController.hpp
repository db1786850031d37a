#pragma once

#include "ODM_Point.hpp"
#include "REF_Computations.hpp"
#include "REF_StakeoutModel.hpp"

namespace REF {

/// The reference line's half of a stake controller: it turns the defined place into the stake target, measures
/// each position against the line, checks the differences before a store, and writes the reference line result of
/// a stored point. A sensor build's stake controller derives from the stakeout's and from this one, and supplies
/// the few things that only the stakeout knows.
class RefStakeoutControllerC {
public:
    /// The source of the design height.
    enum HeightModeE { HM_Line = 0, HM_LineChosen = 1, HM_Entered = 2, HM_FirstPoint = 3, HM_Dtm = 4 };

    explicit RefStakeoutControllerC(RefLineModelC* poRefLineModel);
    virtual ~RefStakeoutControllerC() = default;

    RefLineModelC* GetRefLineModel() const { return m_poRefLineModel; }
    virtual StakeoutModelC* GetStakeoutModel() const = 0;
    /// Gives the stakeout its target; an empty point for none, without a height where it has none.
    virtual void SetStakeTarget(const GMP::Point3DC& oTarget) = 0;
    /// The terrain model's height under a place; false where there is none. The designated model's, unless a sensor
    /// build knows better.
    virtual bool GetDtmHeight(const GMP::Point3DC& oPlace, double& dHeight)
    {
        return m_oDtm.GetHeight(oPlace, dHeight);
    }
    /// The stakeout's own record of a stored point; false stops the store.
    virtual bool StoreStakeoutResult(const ODM::PointRefC& /*oPoint*/) { return true; }
    /// The differences that the check compares with their limits: in plan, and in height.
    virtual OptionalValueC GetPositionDifference() const;
    virtual OptionalValueC GetHeightDifference() const;
    int GetHeightMode() const;

    /// The kinds of place at the defined distance.
    void ClassifyDefinedPoint();
    /// The stake target of the defined distance and offset, or of the stepper's design point, with its height from
    /// the line, the line's first point, the entered height or the terrain model. Without a height it has none.
    void ComputeDesignPoint();
    /// Computes the defined place as the new target, and empties the differences to the last one. A place typed anew
    /// is classified first; the stepper's place keeps the kind that the stepper gave it, and its corner or centre.
    void ResetTarget(bool bClassify = true);
    void NextDesignPoint();
    void PreviousDesignPoint();
    /// A measured position against the line: chainage, offset, differences to the defined place, to the line's
    /// ends and to the terrain model. Without a foot on the line, those are empty.
    void UpdateMeasuredValues(const GMP::Point3DC& oMeasured, const GMP::Point3DC* poTarget);
    /// Against the slope hinged beside the line.
    void UpdateSlopeValues();
    /// All that a measured position gives against the line and the target: the differences, the slope's in a slope
    /// task, and the height difference. Empty without a position.
    void UpdateLineValues(const GMP::Point3DC& oMeasured);
    /// Design minus measured height, with cut or fill.
    void UpdateHeightDifference(const GMP::Point3DC& oMeasured);
    /// True when the differences are within their limits, or the surveyor stores all the same.
    bool CheckQuality();
    /// Which of the differences that the settings check lie beyond their limits.
    struct ExceededC {
        bool bPosition = false;
        bool bChainage = false;
        bool bOffset = false;
        bool bHeight = false;
    };
    ExceededC FindExceeded() const;
    /// A line for each difference beyond its limit: "Offset limit: 0.030"; none while all are within them.
    std::vector<StringC> FindExceededLimits() const;
    /// The stakeout's record, then the reference line's, in one commit; false after the message.
    bool StoreResult(const ODM::PointRefC& oPoint, const GMP::Point3DC& oMeasured);

    /// The grid starts again at its first point, forwards.
    void StartGrid();
    /// The next point of the grid line, after a stored one.
    void GridNextPoint();
    /// The next grid line: from the grid's start again, or in a serpentine grid back from the last stored point.
    void GridNextLine();
    /// "+20.00/+2.00": distance along and offset of the grid point in the display unit, or dashes without a target.
    StringC GetGridPointId() const;
    /// The stake screen's title: "Grid point +20.00 +2.00" in a grid, elsewhere what the place is on the line, as
    /// "Stake to line: Start of curve, Start of vertical curve".
    StringC GetTargetTitle() const;

    /// Where staking starts: a grid at its first point, any other task at the defined place.
    void BeginTargets();
    /// After a stored point: the next grid point, or the next place by the increment. False when the task has no
    /// next place, and the point is defined anew.
    bool StepAfterStore();
    /// The grid's points are named by their position unless the grid says otherwise; empty for none.
    StringC GetTargetPointId() const;

private:
    struct PlaceC;
    struct MeasuredC;

    /// Distance along and offset of the grid point in the display unit, "%+03.2f" each; false without a target.
    bool FormatGridPlace(StringC& strAlong, StringC& strAcross) const;

    void ComputeFromDesignPoint(GMP::Point3DC oPoint);
    /// The place to stake on the stored line, with its vertical offset and shift: the defined place, or in a grid
    /// the grid point's, which becomes the defined place.
    PlaceC ReadDefinedPlace(StakeoutModelC& oStake);
    /// The target's height at a place from the configured source; empty where the source has none.
    OptionalValueC ComputeTargetHeight(const GMP::Point3DC& oDesign, const PlaceC& oPlace,
                                       const KSN::StringlinePtrC& spActive, const KSN::StringlinePtrC& spLine);
    /// A position with a plan against the active line: the foot and what it gives, the ends, the target.
    void MeasureAgainstLine(const GMP::Point3DC& oMeasured, const GMP::Point3DC* poTarget, double dLength,
                            MeasuredC& oValues);
    /// Writes the values against the line as the surveyor sees them, in the direction he walks it.
    void WriteMeasuredValues(const MeasuredC& oValues);
    /// The terrain model's height under the position and the difference to it, in a terrain task.
    void WriteTerrainValues(const GMP::Point3DC& oMeasured);

    DtmHeightsC m_oDtm;
    RefLineModelC* m_poRefLineModel;
    KSN::StringlinePtrC m_spActive;
    KSN::StringlinePtrC m_spLine;
    GMP::Point3DC m_oLastTarget;
    int m_nGridLine = 0;
    int m_nGridPoint = 0;
    int m_nGridStep = 1;
    std::uint32_t m_ulLineCache = 0;
    int m_eTaskCache = -1;
    unsigned m_unSegmentCache = 0;
};

} // namespace REF
