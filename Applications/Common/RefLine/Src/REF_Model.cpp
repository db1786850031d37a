/*
 * Holds the values of a line staking as numbered items that may be empty, and turns them into
 * plain numbers, angles and indexes. Empty and invalid go together: an empty item is read as an
 * invalid value, and an invalid value is written as an empty item. Two helper models are created
 * on first use and kept from then on.
 */
#include "REF_Model.hpp"

#include "SAO_Model.hpp"
#include "UTL_Verify.hpp"

#include <cmath>
#include <numbers>

namespace REF {

RefLineModelC::RefLineModelC(UTL::RefPtrC<GUI::ModelC> poConfigModel) : m_poConfigModel(std::move(poConfigModel))
{
    // The items are registered with their types first, since the slope's start value of pi/4, or
    // 45 degrees, needs its item to be there.
    for (const auto& [nId, eType] :
         std::initializer_list<std::pair<int, ValueTypeT>>{{MI_LINE_INDEX, VT_ULong},
                                                           {MI_LINE_NAME, VT_WString},
                                                           {MI_LINE_TYPE, VT_WString},
                                                           {MI_LINE_LENGTH, VT_Real},
                                                           {MI_DEFINED_DIST_ALONG_LINE, VT_Real},
                                                           {MI_LINE_START_CHAINAGE, VT_Real},
                                                           {MI_DEFINED_CHAINAGE, VT_Real},
                                                           {MI_DEFINED_OFFSET, VT_Real},
                                                           {MI_DEFINED_VERTICAL_OFFSET, VT_Real},
                                                           {MI_REVERSE_LINE, VT_Boolean},
                                                           {MI_SEGMENT_INDEX, VT_ULong},
                                                           {MI_NUMBER_OF_SEGMENTS, VT_ULong},
                                                           {MI_SLOPE_RATIO_DEFINED, VT_Real},
                                                           {MI_SLOPE_RATIO_MEAS, VT_Real},
                                                           {MI_SLOPE_DIST_HINGE, VT_Real},
                                                           {MI_SLOPE_DIST_LINE, VT_Real},
                                                           {MI_SLOPE_HEIGHT_DIFF, VT_Real},
                                                           {MI_DTM_HEIGHT, VT_Real},
                                                           {MI_DTM_HEIGHT_DIFF, VT_Real},
                                                           {MI_DTM_LAYER, VT_WString},
                                                           {MI_INCREMENT_VALUE, VT_Real},
                                                           {MI_CURVE_INCREMENT_VALUE, VT_Real},
                                                           {MI_RADIUS_LIMIT, VT_Real},
                                                           {MI_USE_INCREMENTS, VT_Boolean},
                                                           {MI_USE_DIFFERENT_INCREMENTS, VT_Boolean},
                                                           {MI_ACTION_AFTER_STORING, VT_Short}})
        VERIFY(AddItem(nId, eType));
    // 1 in 1.
    VERIFY(SetItemVal(MI_SLOPE_RATIO_DEFINED, 0.25 * std::numbers::pi));
}

RefLineModelC::~RefLineModelC() = default;

SAO::SaoModelC& RefLineModelC::GetSaoModel()
{
    // Created from this model on the first call; later calls return the same one.
    if (!m_poSaoModel)
        m_poSaoModel = UTL::RefPtrC<SAO::SaoModelC>(new SAO::SaoModelC(*this));
    return *m_poSaoModel;
}

QPX::QpxModelC& RefLineModelC::GetQpxModel()
{
    // The flags are set on creation alone, so a change that a caller makes to them later stays in
    // force.
    if (!m_poQpxModel) {
        m_poQpxModel = new QPX::QpxModelC;
        m_poQpxModel->m_bExclude3D = false;
        m_poQpxModel->m_bExcludeAreas = true;
        m_poQpxModel->m_bLinesAndArcsOnly = true;
        m_poQpxModel->m_eJobUsage = QAF::JobHelperC::JUT_DataJob;
    }
    return *m_poQpxModel;
}

double RefLineModelC::GetReal(int nId) const
{
    return GetItemDouble(nId);
}

void RefLineModelC::SetReal(int nId, double dValue)
{
    VERIFY(SetItemVal(nId, dValue));
}

// North comes first, while points hold east as X: callers pass GetY() and then GetX().
void RefLineModelC::SetDesignPosition(double dNorth, double dEast)
{
    VERIFY(SetItemVal(MI_DESIGN_NORTHING, dNorth));
    VERIFY(SetItemVal(MI_DESIGN_EASTING, dEast));
}

void RefLineModelC::ClearDesignPosition()
{
    VERIFY(SetItemEmpty(MI_DESIGN_NORTHING));
    VERIFY(SetItemEmpty(MI_DESIGN_EASTING));
}

// An offset under 0.001 to either side counts as none: 0.0009 gives false, -0.001 gives true.
bool RefLineModelC::HasDefinedOffset() const
{
    return std::abs(GetDefinedOffset()) >= 0.001;
}

// The complement of the grade: a grade of pi/6 gives an angle of pi/3.
double RefLineModelC::GetSlopeAngle() const
{
    return std::numbers::pi / 2 - GetSlopeGrade();
}

// Turns the item's number, which starts at 1, into an index from 0 in the stored order of the
// line. On a reversed line it counts from the other end: number 2 of 5 gives 5 - 1 - 1 = 3.
// Without a count the index stays unturned, and a number out of range gives 0.
unsigned RefLineModelC::GetSegmentIndex() const
{
    const int nNumber = GetItemInt(MI_SEGMENT_INDEX);
    if (!VERIFY(nNumber >= 1))
        return 0;
    const auto unIndex = static_cast<unsigned>(nNumber - 1);
    if (!IsLineReversed())
        return unIndex;
    const GUI::ItemValueC oCount = GetItem(MI_NUMBER_OF_SEGMENTS);
    int nCount = 0;
    if (!oCount.Get(nCount))
        return unIndex;
    if (!VERIFY(nCount > 0) || !VERIFY(static_cast<unsigned>(nCount) > unIndex))
        return 0;
    return static_cast<unsigned>(nCount) - unIndex - 1;
}

// An empty item gives an invalid value, so callers can tell it from a stored 0.
OptionalValueC RefLineModelC::GetItemValue(int nId) const
{
    OptionalValueC oValue;
    const GUI::ItemValueC oItem = GetItem(nId);
    if (oItem.IsEmpty())
        return oValue;
    oValue.m_bValid = true;
    VERIFY(oItem.Get(oValue.m_dValue));
    return oValue;
}

void RefLineModelC::SetItemValue(int nId, const OptionalValueC& oValue)
{
    VERIFY(oValue.m_bValid ? SetItemVal(nId, oValue.m_dValue) : SetItemEmpty(nId));
}

// The number is converted even when it is invalid and the flag passes through unchanged, so test
// the flag before use.
OptionalValueC RefLineModelC::GetMeasSlopeAngle() const
{
    OptionalValueC oValue = GetMeasSlope();
    oValue.m_dValue = std::numbers::pi / 2 - oValue.m_dValue;
    return oValue;
}

// The reverse of GetMeasSlopeAngle: both subtract from pi/2, and doing that twice gives the first
// value back.
void RefLineModelC::SetMeasSlopeAngle(const OptionalValueC& oValue)
{
    SetMeasSlope(OptionalValueC(std::numbers::pi / 2 - oValue.m_dValue, oValue.m_bValid));
}

void RefLineModelC::SetItemFromValue(int nId, double dValue)
{
    // Infinity counts as undefined where it would be shown or stored.
    VERIFY(std::isfinite(dValue) ? SetItemVal(nId, dValue) : SetItemEmpty(nId));
}

} // namespace REF
