/*
 * Reads and writes stakeout values as items of a shared RefLineModelC, so this class keeps no copy
 * of them and whatever else uses that model sees the same numbers. The constructor adds the items
 * it lists, and the getters and setters then work on them. Measured values travel as
 * OptionalValueC, a number with a validity flag, whereas the two shifts are plain doubles.
 */
#include "REF_StakeoutModel.hpp"

#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace REF {

StakeoutModelC::StakeoutModelC(RefLineModelC* poRefLineModel) : m_poRefLineModel(poRefLineModel)
{
    // The pointer is checked before the loop below dereferences it; nothing here deletes the
    // model.
    VERIFY(m_poRefLineModel != nullptr);
    using M = RefLineModelC;
    // Only missing items are added, so a value already stored under one of these ids survives
    // construction. MI_DELTA_HEIGHT and the two length items are used further down but not added
    // here.
    for (const auto& [nItem, eType] :
         std::initializer_list<std::pair<int, GUI::GModelC::ValueTypeT>>{{M::MI_DEFINED_HEIGHT, M::VT_Real},
                                                                         {M::MI_DIST_TO_START_POINT, M::VT_Real},
                                                                         {M::MI_DIST_TO_END_POINT, M::VT_Real},
                                                                         {M::MI_LINE_HEIGHT_DIFF, M::VT_Real},
                                                                         {M::MI_APPLY_SHIFTS, M::VT_Boolean},
                                                                         {M::MI_LEFTRIGHT_SHIFT, M::VT_Real},
                                                                         {M::MI_VERTICAL_SHIFT, M::VT_Real},
                                                                         {M::MI_DELTA_DIST_ALONG_LINE, M::VT_Real},
                                                                         {M::MI_DELTA_CHAINAGE, M::VT_Real},
                                                                         {M::MI_DESIGN_NORTHING, M::VT_Real},
                                                                         {M::MI_DESIGN_EASTING, M::VT_Real},
                                                                         {M::MI_DELTA_OFFSET, M::VT_Real},
                                                                         {M::MI_CUT_FILL, M::VT_WString}})
        // Another screen may have added one before.
        if (!m_poRefLineModel->HasItem(nItem))
            VERIFY(m_poRefLineModel->AddItem(nItem, eType));
}

double StakeoutModelC::GetLeftRightShift() const
{
    // A shift without a value reads as 0.0, so callers cannot tell unset from a real zero.
    return m_poRefLineModel->GetItem(RefLineModelC::MI_LEFTRIGHT_SHIFT).GetOr(0.0);
}

void StakeoutModelC::SetLeftRightShift(double dShift)
{
    VERIFY(m_poRefLineModel->SetItemVal(RefLineModelC::MI_LEFTRIGHT_SHIFT, dShift));
}

double StakeoutModelC::GetVerticalShift() const
{
    return m_poRefLineModel->GetItem(RefLineModelC::MI_VERTICAL_SHIFT).GetOr(0.0);
}

void StakeoutModelC::SetVerticalShift(double dShift)
{
    VERIFY(m_poRefLineModel->SetItemVal(RefLineModelC::MI_VERTICAL_SHIFT, dShift));
}

void StakeoutModelC::SetDeltaDistAlong(const OptionalValueC& oValue)
{
    // Both items receive the same value and validity, which keeps them in step.
    Set(RefLineModelC::MI_DELTA_DIST_ALONG_LINE, oValue);
    Set(RefLineModelC::MI_DELTA_CHAINAGE, oValue);
}

OptionalValueC StakeoutModelC::GetDefinedDistToEnd() const
{
    // In a segment task distances count from the segment's start, so the end is the segment's.
    const int nLength =
        IsSegmentTask(m_poRefLineModel->GetTask()) ? RefLineModelC::MI_SEGMENT_LENGTH : RefLineModelC::MI_LINE_LENGTH;
    const OptionalValueC oLength = Get(nLength);
    const OptionalValueC oAlong = GetDefinedDistAlong();
    // With a length of 50 and 12 along, the result is 38; at 55 along it is -5, beyond the end.
    // The subtraction runs even if an input is invalid, so check m_bValid before using the number.
    return {oLength.m_dValue - oAlong.m_dValue, oLength.m_bValid && oAlong.m_bValid};
}

void StakeoutModelC::SetDeltaHeight(const OptionalValueC& oValue)
{
    // NaN and infinity count as no value. Both items are cleared together so that no old text
    // stays beside an empty height.
    if (!oValue.m_bValid || !std::isfinite(oValue.m_dValue)) {
        Set(RefLineModelC::MI_DELTA_HEIGHT, {});
        VERIFY(m_poRefLineModel->SetItemEmpty(RefLineModelC::MI_CUT_FILL));
        return;
    }
    Set(RefLineModelC::MI_DELTA_HEIGHT, oValue);
    // The sign is dropped here because the letter put in front carries it.
    const StringC strAmount = UTL::FormatValue(UTL::Q_Distance, std::abs(oValue.m_dValue));
    // A delta of 0.25 gives F and -0.25 gives C, each followed by the same formatted amount;
    // exactly zero also gives C.
    VERIFY(m_poRefLineModel->SetItemVal(RefLineModelC::MI_CUT_FILL,
                                        StringC(oValue.m_dValue > 0.0 ? "F" : "C") + strAmount));
}

} // namespace REF
