#pragma once

#include "GMP_Segment.hpp"
#include "REF_Model.hpp"

namespace REF {

/// The reference line's part of the stake application's measuring model: the items that the stake screens show,
/// added to the reference line model, and a few values beside them. A sensor build's stakeout model derives from the
/// stakeout's model, the survey model and this one.
class StakeoutModelC {
public:
    explicit StakeoutModelC(RefLineModelC* poRefLineModel);
    virtual ~StakeoutModelC() = default;

    RefLineModelC* GetRefLineModel() const { return m_poRefLineModel; }
    /// Null when the model has no such part.
    static StakeoutModelC* FromModel(GUI::ModelC* poModel) { return dynamic_cast<StakeoutModelC*>(poModel); }
    bool IsGridTask() const { return m_poRefLineModel->GetTask() == TSK_GRIDSTAKE_LINE; }

    bool GetApplyShifts() const { return m_poRefLineModel->GetApplyShifts(); }
    void SetApplyShifts(bool bApply) { m_poRefLineModel->SetApplyShifts(bApply); }
    double GetLeftRightShift() const;
    void SetLeftRightShift(double dShift);
    double GetVerticalShift() const;
    void SetVerticalShift(double dShift);

    double GetStoredHeight() const { return m_dStoredHeight; }
    void SetStoredHeight(double dHeight) { m_dStoredHeight = dHeight; }
    bool IsStoredHeightValid() const { return m_bStoredHeightValid; }
    void SetStoredHeightValid(bool bValid) { m_bStoredHeightValid = bValid; }

    double GetGridAlongBegin() const
    {
        return m_poRefLineModel->GetItem(RefLineModelC::MI_GRID_ALONG_BEGIN).GetOr(0.0);
    }
    double GetGridIncrementAlong() const
    {
        return m_poRefLineModel->GetItem(RefLineModelC::MI_GRID_INCREMENT_ALONG).GetOr(0.0);
    }
    double GetGridIncrementAcross() const
    {
        return m_poRefLineModel->GetItem(RefLineModelC::MI_GRID_INCREMENT_ACROSS).GetOr(0.0);
    }

    OptionalValueC GetDefinedHeight() const { return Get(RefLineModelC::MI_DEFINED_HEIGHT); }
    void SetDefinedHeight(const OptionalValueC& oHeight) { Set(RefLineModelC::MI_DEFINED_HEIGHT, oHeight); }
    OptionalValueC GetDeltaOffset() const { return Get(RefLineModelC::MI_DELTA_OFFSET); }
    void SetDeltaOffset(const OptionalValueC& oValue) { Set(RefLineModelC::MI_DELTA_OFFSET, oValue); }
    OptionalValueC GetDeltaDistAlong() const { return Get(RefLineModelC::MI_DELTA_DIST_ALONG_LINE); }
    /// Into the difference along and the chainage difference, which are one value.
    void SetDeltaDistAlong(const OptionalValueC& oValue);
    OptionalValueC GetLineOffset() const { return Get(RefLineModelC::MI_LINE_OFFSET); }
    void SetLineOffset(const OptionalValueC& oValue) { Set(RefLineModelC::MI_LINE_OFFSET, oValue); }
    const OptionalValueC& GetStakedDistStart() const { return m_oStakedDistStart; }
    void SetStakedDistStart(const OptionalValueC& oValue) { m_oStakedDistStart = oValue; }
    const OptionalValueC& GetStakedDistEnd() const { return m_oStakedDistEnd; }
    void SetStakedDistEnd(const OptionalValueC& oValue) { m_oStakedDistEnd = oValue; }
    OptionalValueC GetDistToStartPoint() const { return Get(RefLineModelC::MI_DIST_TO_START_POINT); }
    void SetDistToStartPoint(const OptionalValueC& oValue) { Set(RefLineModelC::MI_DIST_TO_START_POINT, oValue); }
    OptionalValueC GetDistToEndPoint() const { return Get(RefLineModelC::MI_DIST_TO_END_POINT); }
    void SetDistToEndPoint(const OptionalValueC& oValue) { Set(RefLineModelC::MI_DIST_TO_END_POINT, oValue); }
    OptionalValueC GetDefinedOffset() const { return Get(RefLineModelC::MI_DEFINED_OFFSET); }
    OptionalValueC GetDefinedDistAlong() const { return Get(RefLineModelC::MI_DEFINED_DIST_ALONG_LINE); }
    /// To the end of the line, or in a segment task of the segment.
    OptionalValueC GetDefinedDistToEnd() const;
    const OptionalValueC& GetDesignHtOffset() const { return m_oDesignHtOffset; }
    void SetDesignHtOffset(const OptionalValueC& oValue) { m_oDesignHtOffset = oValue; }
    OptionalValueC GetDeltaHeight() const { return Get(RefLineModelC::MI_DELTA_HEIGHT); }
    /// Design minus measured, with "F" and the amount for fill, "C" for cut; both empty without a value.
    void SetDeltaHeight(const OptionalValueC& oValue);
    OptionalValueC GetLineHeightDiff() const { return Get(RefLineModelC::MI_LINE_HEIGHT_DIFF); }
    void SetLineHeightDiff(const OptionalValueC& oValue) { Set(RefLineModelC::MI_LINE_HEIGHT_DIFF, oValue); }
    const OptionalValueC& GetDeltaHtStart() const { return m_oDeltaHtStart; }
    void SetDeltaHtStart(const OptionalValueC& oValue) { m_oDeltaHtStart = oValue; }
    GMP::SegmentPtrC GetDesignSegment() const { return m_spDesignSegment; }
    void SetDesignSegment(GMP::SegmentPtrC spSegment) { m_spDesignSegment = std::move(spSegment); }
    /// The element at the foot of the last measured point.
    GMP::SegmentPtrC GetStakeSegment() const { return m_spStakeSegment; }
    void SetStakeSegment(GMP::SegmentPtrC spSegment) { m_spStakeSegment = std::move(spSegment); }

private:
    OptionalValueC Get(int nItem) const { return m_poRefLineModel->GetItemValue(nItem); }
    void Set(int nItem, const OptionalValueC& oValue) { m_poRefLineModel->SetItemValue(nItem, oValue); }

    RefLineModelC* m_poRefLineModel;
    double m_dStoredHeight = 0.0;
    bool m_bStoredHeightValid = false;
    GMP::SegmentPtrC m_spDesignSegment;
    OptionalValueC m_oStakedDistStart;
    OptionalValueC m_oStakedDistEnd;
    OptionalValueC m_oDesignHtOffset;
    OptionalValueC m_oDeltaHtStart;
    GMP::SegmentPtrC m_spStakeSegment;
};

} // namespace REF
