#include "KVE_PIList.hpp"
#include "KVE_RowSearch.hpp"

#include "CTT_Compare.hpp"
#include "GMP_CircularArc.hpp"
#include "GMP_Line.hpp"
#include "GMP_Parabola2.hpp"
#include "KVE_EditorModel.hpp"
#include "MAT_Angle.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Undefined.hpp"
#include "UTL_Verify.hpp"

#include <boost/container/static_vector.hpp>

#include <cmath>

namespace KVE {
namespace {

constexpr double SHORTEST = 0.001;          ///< shorter elements are left out
constexpr double DIRECTION_TOL = 4.848e-06; ///< about one second of arc
constexpr double VALUE_TOL = 0.0001;
constexpr double CLOSURE_TOL = 0.001;

using GT = GMP::GeometryBaseC;
using TC = GMP::TransitionCurveC;

bool Counts(double dLength)
{
    return CTT::IsGreaterEqual(dLength, SHORTEST);
}

bool IsSame(double dA, double dB)
{
    return !CTT::IsGreaterEqual(std::fabs(dA - dB), VALUE_TOL);
}

bool RadiiMatch(double dA, double dB)
{
    return !CTT::IsGreaterEqual(std::fabs(std::fabs(dA) - std::fabs(dB)), VALUE_TOL);
}

double StartBearing(const GMP::SegmentC& oSegment)
{
    return MAT::ConvertAngle(oSegment.GetStartDirection());
}

double EndBearing(const GMP::SegmentC& oSegment)
{
    return MAT::ConvertAngle(oSegment.GetEndDirection());
}

bool DirectionsMatch(double dBearing, double dOther)
{
    return CTT::IsLessEqual(std::fabs(MAT::AngleDifference(dBearing, dOther)), DIRECTION_TOL);
}

GMP::Point3DC Polar(const GMP::Point3DC& oFrom, double dBearing, double dDistance)
{
    return GMP::Point3DC(oFrom.GetX() + dDistance * std::sin(dBearing), oFrom.GetY() + dDistance * std::cos(dBearing));
}

/// Where the ray from the first point in the first bearing meets the ray from the second; false if parallel.
bool IntersectBearings(const GMP::Point3DC& oA, double dBearingA, const GMP::Point3DC& oB, double dBearingB,
                       GMP::Point3DC& oPoint)
{
    const double dAx = std::sin(dBearingA);
    const double dAy = std::cos(dBearingA);
    const double dBx = std::sin(dBearingB);
    const double dBy = std::cos(dBearingB);
    const double dDet = dAx * dBy - dAy * dBx;
    if (std::fabs(dDet) < 1e-12)
        return false;
    const double dT = ((oB.GetX() - oA.GetX()) * dBy - (oB.GetY() - oA.GetY()) * dBx) / dDet;
    oPoint = Polar(oA, dBearingA, dT);
    return true;
}

/// The code of a kind's transition family when one of its elements cannot be made.
std::int32_t FamilyCode(PIElementTypeE eType)
{
    switch (eType) {
    case PIE_Parabola3:
    case PIE_CurveParabola3:
    case PIE_Parabola3Curve:
    case PIE_Parabola3Parabola3:
    case PIE_Parabola3CurveParabola3: return PIComputeResult::PCR_CubicFamily;
    case PIE_Bloss:
    case PIE_CurveBloss:
    case PIE_BlossCurve:
    case PIE_BlossBloss:
    case PIE_BlossCurveBloss: return PIComputeResult::PCR_BlossFamily;
    default: return PIComputeResult::PCR_ClothoidFamily;
    }
}

GT::GeometryTypeE FamilyType(PIElementTypeE eType)
{
    switch (FamilyCode(eType)) {
    case PIComputeResult::PCR_CubicFamily: return GT::GT_Parabola3Segment;
    case PIComputeResult::PCR_BlossFamily: return GT::GT_BlossSegment;
    default: return GT::GT_ClothoidSegment;
    }
}

/// The segment as a transition curve, told by its type: a cast that looks up classes costs more than the rest.
template <class SegmentT>
auto* AsTransition(SegmentT* poSegment)
{
    using TransitionT = std::conditional_t<std::is_const_v<SegmentT>, const TC, TC>;
    switch (poSegment != nullptr ? poSegment->GetGeometryType() : GT::GT_Unknown) {
    case GT::GT_ClothoidSegment:
    case GT::GT_Parabola3Segment:
    case GT::GT_BlossSegment: return static_cast<TransitionT*>(poSegment);
    default: return static_cast<TransitionT*>(nullptr);
    }
}

TC::SpiralSubTypeE SubType(const GMP::SegmentC& oSegment)
{
    const auto* poSpiral = AsTransition(&oSegment);
    return poSpiral != nullptr ? poSpiral->GetSpiralSubType() : TC::ST_None;
}

bool TurnsClockwise(const GMP::SegmentC& oSegment)
{
    if (oSegment.GetGeometryType() == GT::GT_CircularArcSegment)
        return static_cast<const GMP::CircularArcC&>(oSegment).GetRadius() > 0.0;
    if (const auto* poSpiral = AsTransition(&oSegment))
        return poSpiral->IsClockwise();
    return false;
}

/// A curve group's elements: three at most, a transition, an arc and a transition.
using GroupElementsT = boost::container::static_vector<GMP::SegmentPtrC, 3>;

/// The curve group being made for one row, with the row's values by method.
struct GroupC {
    PIRowDataC& oRow;
    std::uint16_t nIndex;
    double dIn;
    double dOut;
    double dTurn; ///< from the bearing in to the bearing out, positive clockwise
    bool bClockwise;
    GroupElementsT apoElements;

    PIComputeResult Result(std::int32_t eCode) const { return {eCode, nIndex, &oRow}; }
};

/// Radius and length of one transition side by the row's method.
void SideValues(const PIRowDataC& oRow, bool bEntry, double& dRadius, double& dLength)
{
    dRadius = oRow.m_dRadius;
    dLength = bEntry ? oRow.m_dLengthIn : oRow.m_dLengthOut;
    const double dParam = bEntry ? oRow.m_dParamIn : oRow.m_dParamOut;
    if (oRow.m_eMethod == PIM_LengthParam && dLength > 0.0)
        dRadius = dParam * dParam / dLength;
    else if (oRow.m_eMethod == PIM_RadiusParam && dRadius > 0.0)
        dLength = dParam * dParam / dRadius;
}

/// A transition of the row's family; null if it cannot be set up.
GMP::SegmentPtrC MakeTransition(PIElementTypeE eType, const GMP::Point3DC& oStart, double dBearing, double dStartRadius,
                                double dEndRadius, double dLength, bool bClockwise)
{
    GMP::SegmentPtrC poCurve = CreateTransitionCurve(eType);
    auto* poSpiral = AsTransition(poCurve.get());
    if (poSpiral == nullptr || !std::isfinite(dLength) || dLength <= 0.0 ||
        poSpiral->Create(oStart, MAT::ConvertAngle(dBearing), dStartRadius, dEndRadius, dLength, bClockwise) !=
            GMP::GMP_OK)
        return {};
    return poCurve;
}

GMP::SegmentPtrC MakeArc(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double dRadius, bool bClockwise)
{
    GMP::SegmentPtrC poArc(new GMP::CircularArcC);
    if (!std::isfinite(dRadius) || dRadius <= 0.0 ||
        static_cast<GMP::CircularArcC&>(*poArc).Create(oFrom, oTo, dRadius, bClockwise) != GMP::GMP_OK)
        return {};
    return poArc;
}

/// The arc's centre to the side it turns to, from a point with a bearing.
GMP::Point3DC ArcCentre(const GMP::Point3DC& oPoint, double dBearing, double dRadius, bool bClockwise)
{
    const double dMu = MAT::WrapAngle(bClockwise ? dBearing + MAT::HALF_PI : dBearing - MAT::HALF_PI);
    return Polar(oPoint, dMu, dRadius);
}

bool MoveAll(GroupElementsT& apoElements, double dX, double dY)
{
    for (auto& poElement : apoElements)
        if (poElement->Move(dX, dY) != GMP::GMP_OK)
            return false;
    return true;
}

/// Moves the group so that its start and end tangents meet on the row's PI; false if they do not meet.
bool PlaceOnPI(GroupC& oGroup)
{
    const GMP::SegmentC& oFirst = *oGroup.apoElements.front();
    const GMP::SegmentC& oLast = *oGroup.apoElements.back();
    GMP::Point3DC oCorner;
    if (!IntersectBearings(oFirst.GetFromPoint(), StartBearing(oFirst), oLast.GetToPoint(),
                           MAT::WrapAngle(EndBearing(oLast) - MAT::PI), oCorner))
        return false;
    return MoveAll(oGroup.apoElements, oGroup.oRow.m_dEast - oCorner.GetX(), oGroup.oRow.m_dNorth - oCorner.GetY());
}

} // namespace

void PIRowDataC::Reset()
{
    m_eType = PIE_None;
    m_eMethod = PIM_Unknown;
    m_dStation = m_dPIStation = m_dChainage = m_dHeight = m_dLength = m_dRadius = m_dKValue = 0.0;
    m_dNorth = m_dEast = m_dLengthIn = m_dLengthOut = m_dParamIn = m_dParamOut = 0.0;
    m_dStartRadius = m_dEndRadius = 0.0;
    m_bPartial = m_bEntry = m_bNeighbourChanged = false;
    m_nId = 0;
}

StringC PIRowDataC::GetStationText() const
{
    return UTL::FormatValue(UTL::Q_Chainage, m_dStation);
}

StringC PIRowDataC::GetPIStationText() const
{
    return UTL::FormatValue(UTL::Q_Chainage, m_dPIStation);
}

bool PIRowDataC::operator==(const PIRowDataC& oOther) const
{
    return m_eType == oOther.m_eType && m_eMethod == oOther.m_eMethod && IsSame(m_dStation, oOther.m_dStation) &&
           IsSame(m_dHeight, oOther.m_dHeight) && IsSame(m_dLength, oOther.m_dLength) &&
           IsSame(m_dRadius, oOther.m_dRadius) && IsSame(m_dKValue, oOther.m_dKValue) &&
           IsSame(m_dNorth, oOther.m_dNorth) && IsSame(m_dEast, oOther.m_dEast) &&
           IsSame(m_dLengthIn, oOther.m_dLengthIn) && IsSame(m_dLengthOut, oOther.m_dLengthOut) &&
           IsSame(m_dParamIn, oOther.m_dParamIn) && IsSame(m_dParamOut, oOther.m_dParamOut) &&
           IsSame(m_dStartRadius, oOther.m_dStartRadius) && IsSame(m_dEndRadius, oOther.m_dEndRadius) &&
           m_bPartial == oOther.m_bPartial && m_bEntry == oOther.m_bEntry;
}

GMP::SegmentPtrC CreateTransitionCurve(PIElementTypeE eType)
{
    switch (eType) {
    case PIE_Clothoid:
    case PIE_CurveClothoid:
    case PIE_ClothoidCurve:
    case PIE_ClothoidClothoid: return GMP::SegmentPtrC(new GMP::ClothoidC);
    case PIE_Parabola3:
    case PIE_CurveParabola3:
    case PIE_Parabola3Curve:
    case PIE_Parabola3Parabola3: return GMP::SegmentPtrC(new GMP::Parabola3C);
    case PIE_Bloss:
    case PIE_CurveBloss:
    case PIE_BlossCurve:
    case PIE_BlossBloss: return GMP::SegmentPtrC(new GMP::BlossC);
    default: return {};
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The list

PIListIteratorC::PIListIteratorC(KVEditorModelC* poKVEModel) : m_poKVEModel(poKVEModel)
{
    if (!VERIFY(0 != poKVEModel) || !VERIFY(0 != m_poKVEModel->m_pAlignmentCopy))
        return;
    m_poAlignment = m_poKVEModel->m_pAlignmentCopy.get();
    m_dStartChainage =
        m_poAlignment->IsVerticalAlignment() ? m_poKVEModel->m_dVtStartChainage : m_poKVEModel->m_dHzStartChainage;
    Refresh(true);
}

PIListIteratorC::~PIListIteratorC()
{
    ClearRows();
    m_poKVEModel = nullptr;
    m_poAlignment = nullptr;
}

void PIListIteratorC::ClearRows()
{
    MoveTo(0);
    RowDataListIteratorC::ClearRows();
}

// The list holds PI rows alone: it makes every row itself, and takes no other kind.
PIRowDataC* PIListIteratorC::GetRowData() const
{
    return static_cast<PIRowDataC*>(GetCurrentRowData());
}

PIRowDataC* PIListIteratorC::GetRowDataAt(int nIndex) const
{
    return static_cast<PIRowDataC*>(RowDataListIteratorC::GetRowDataAt(nIndex));
}

bool PIListIteratorC::IsVertical() const
{
    return m_poAlignment != nullptr && m_poAlignment->IsVerticalAlignment();
}

bool PIListIteratorC::Refresh(bool bReload)
{
    if (!VERIFY(m_poKVEModel != nullptr && m_poAlignment != nullptr))
        return false;
    if (!bReload)
        UpdateChainages();
    const StringC strSelected = GetSelectedName();
    if (bReload) {
        ClearRows();
        if (IsVertical())
            CreatePVIRowsFromAlignment();
        else
            CreatePIRowsFromAlignment();
        UpdateChainages();
    }
    if (!strSelected.IsEmpty())
        Search(strSelected, false);
    return true;
}

bool PIListIteratorC::RemoveCurrentRow()
{
    const int nIndex = GetIndex();
    if (nIndex < 0 || nIndex >= GetItemCount())
        return false;
    const bool bLast = nIndex + 1 == GetItemCount();
    m_vecRowData.erase(m_vecRowData.begin() + nIndex);
    if (m_vecRowData.empty())
        MoveTo(0);
    else if (bLast)
        MoveTo(nIndex - 1);
    else
        MoveTo(nIndex);
    m_bModified = true;
    return true;
}

void PIListIteratorC::InsertRow(std::unique_ptr<PIRowDataC> poRow)
{
    if (!VERIFY(poRow != nullptr))
        return;
    if (m_vecRowData.empty()) {
        m_vecRowData.push_back(std::move(poRow));
        MoveTo(0);
    } else {
        const int nIndex = GetIndex() + 1;
        m_vecRowData.insert(m_vecRowData.begin() + nIndex, std::move(poRow));
        MoveTo(nIndex);
    }
    m_bModified = true;
}

void PIListIteratorC::ShiftRows(double dFirst, double dSecond)
{
    const bool bVertical = IsVertical();
    for (int nIndex = 0; nIndex < GetItemCount(); ++nIndex) {
        PIRowDataC& oRow = *GetRowDataAt(nIndex);
        if (bVertical) {
            oRow.m_dChainage += dFirst;
            oRow.m_dHeight += dSecond;
            SetStation(oRow, oRow.m_dChainage);
        } else {
            oRow.m_dEast += dFirst;
            oRow.m_dNorth += dSecond;
        }
    }
}

std::uint16_t PIListIteratorC::FindRowIndexById(std::uint16_t nId) const
{
    for (int nIndex = 0; nIndex < GetItemCount(); ++nIndex)
        if (GetRowDataAt(nIndex)->m_nId == nId)
            return static_cast<std::uint16_t>(nIndex);
    return 0;
}

bool PIListIteratorC::Search(const StringC& strText, bool bPartial)
{
    return SearchRowByName(*this, strText, bPartial);
}

StringC PIListIteratorC::GetSelectedName() const
{
    const PIRowDataC* poRow = GetRowData();
    return poRow != nullptr ? poRow->GetPIStationText() : StringC();
}

double PIListIteratorC::GetCurrentChainage(bool bContinuous) const
{
    const PIRowDataC* poRow = GetRowData();
    if (poRow == nullptr)
        return 0.0;
    return bContinuous ? poRow->m_dChainage : poRow->m_dStation;
}

namespace {

/// The bearing of the leg from one PI to the next, in [0, 2π).
double LegBearing(const PIRowDataC& oFrom, const PIRowDataC& oTo)
{
    return MAT::WrapAngle(std::atan2(oTo.m_dEast - oFrom.m_dEast, oTo.m_dNorth - oFrom.m_dNorth));
}

} // namespace

void PIListIteratorC::GetTangentBearings(const PIRowDataC& oA, const PIRowDataC& oB, const PIRowDataC& oC, double& dIn,
                                         double& dOut)
{
    dIn = LegBearing(oA, oB);
    dOut = LegBearing(oB, oC);
}

void PIListIteratorC::UpdateChainages()
{
    if (IsVertical()) {
        for (int nIndex = 0; nIndex < GetItemCount(); ++nIndex)
            GetRowDataAt(nIndex)->m_dPIStation = GetRowDataAt(nIndex)->m_dStation;
        return;
    }
    double dDistance = 0.0;
    for (int nIndex = 0; nIndex < GetItemCount(); ++nIndex) {
        PIRowDataC& oRow = *GetRowDataAt(nIndex);
        if (nIndex > 0) {
            const PIRowDataC& oBefore = *GetRowDataAt(nIndex - 1);
            dDistance += std::hypot(oRow.m_dEast - oBefore.m_dEast, oRow.m_dNorth - oBefore.m_dNorth);
        }
        oRow.m_dPIStation = dDistance;
    }
}

void PIListIteratorC::SetStation(PIRowDataC& oRow, double dChainage) const
{
    oRow.m_dChainage = dChainage;
    oRow.m_dStation = m_poKVEModel->GetEquationChainage(dChainage);
}

std::unique_ptr<PIRowDataC> PIListIteratorC::MakePlainRow(const GMP::Point3DC& oPoint, std::uint16_t nId,
                                                          double dChainage) const
{
    auto poRow = std::make_unique<PIRowDataC>();
    if (IsVertical()) {
        poRow->m_dHeight = oPoint.GetY();
    } else {
        poRow->m_dEast = oPoint.GetX();
        poRow->m_dNorth = oPoint.GetY();
    }
    poRow->m_nId = nId;
    SetStation(*poRow, dChainage);
    return poRow;
}

bool PIListIteratorC::IsTangential(const GMP::SegmentC& oFirst, const GMP::SegmentC& oSecond) const
{
    return DirectionsMatch(m_poAlignment->GetDirection(&oFirst, false), m_poAlignment->GetDirection(&oSecond, true));
}

namespace {

using ElementT = PIListIteratorC::ElementC;

bool AreTangential(const ElementT& oFirst, const ElementT& oSecond)
{
    return DirectionsMatch(oFirst.dEndBearing, oSecond.dStartBearing);
}

bool IsTransition(const ElementT& oElement)
{
    return oElement.eType == GT::GT_ClothoidSegment || oElement.eType == GT::GT_Parabola3Segment ||
           oElement.eType == GT::GT_BlossSegment;
}

} // namespace

PIListIteratorC::ElementC PIListIteratorC::DescribeElement(const GMP::SegmentC& oSegment, std::uint16_t nIndex) const
{
    ElementC oElement;
    oElement.poSegment = &oSegment;
    oElement.nIndex = nIndex;
    oElement.eType = oSegment.GetGeometryType();
    oElement.eSubType = SubType(oSegment);
    oElement.bValid = oSegment.Validate() == GMP::GMP_OK;
    oElement.bClockwise = TurnsClockwise(oSegment);
    oElement.dLength = oSegment.GetLength();
    oElement.dStartBearing = m_poAlignment->GetDirection(&oSegment, true);
    oElement.dEndBearing = m_poAlignment->GetDirection(&oSegment, false);
    oElement.dStartRadius = oSegment.GetStartRadius();
    oElement.dEndRadius = oSegment.GetEndRadius();
    return oElement;
}

// ---------------------------------------------------------------------------------------------------------------
// Rows from the alignment

PIElementTypeE PIListIteratorC::GetCombinedCurve(const ElementC& oFirst, const ElementC& oSecond, bool& bTangential)
{
    bTangential = AreTangential(oFirst, oSecond);
    if (!bTangential)
        return PIE_None;
    const GT::GeometryTypeE eFirst = oFirst.eType;
    double dRadius = 0.0;
    if (eFirst == GT::GT_CircularArcSegment) {
        dRadius = oFirst.dStartRadius;
    } else if (IsTransition(oFirst)) {
        if (oFirst.eSubType != TC::ST_FullEntry)
            return PIE_None;
        dRadius = oFirst.dEndRadius;
    } else {
        VERIFY(eFirst == GT::GT_LineSegment);
        return PIE_None;
    }
    const GT::GeometryTypeE eSecond = oSecond.eType;
    if (eSecond == GT::GT_LineSegment)
        return PIE_None;
    if (eSecond != GT::GT_CircularArcSegment && !IsTransition(oSecond)) {
        VERIFY(false);
        return PIE_None;
    }
    if (IsTransition(oSecond) && oSecond.eSubType != TC::ST_FullExit)
        return PIE_None;
    if (oFirst.bClockwise != oSecond.bClockwise || !RadiiMatch(dRadius, oSecond.dStartRadius))
        return PIE_None;
    const bool bArcFirst = eFirst == GT::GT_CircularArcSegment;
    const bool bArcSecond = eSecond == GT::GT_CircularArcSegment;
    if (bArcFirst && bArcSecond)
        return PIE_None;
    if (bArcFirst) {
        switch (eSecond) {
        case GT::GT_ClothoidSegment: return PIE_CurveClothoid;
        case GT::GT_Parabola3Segment: return PIE_CurveParabola3;
        default: return PIE_CurveBloss;
        }
    }
    if (bArcSecond) {
        switch (eFirst) {
        case GT::GT_ClothoidSegment: return PIE_ClothoidCurve;
        case GT::GT_Parabola3Segment: return PIE_Parabola3Curve;
        default: return PIE_BlossCurve;
        }
    }
    if (eFirst != eSecond)
        return PIE_None;
    switch (eFirst) {
    case GT::GT_ClothoidSegment: return PIE_ClothoidClothoid;
    case GT::GT_Parabola3Segment: return PIE_Parabola3Parabola3;
    default: return PIE_BlossBloss;
    }
}

void PIListIteratorC::FillRowFromElement(const ElementC& oElement, PIRowDataC& oRow)
{
    oRow.m_eType = PIE_None;
    const GT::GeometryTypeE eType = oElement.eType;
    if (eType == GT::GT_LineSegment)
        return;
    if (eType == GT::GT_CircularArcSegment) {
        if (!oElement.bValid)
            return;
        const GMP::Point3DC oPI = oElement.poSegment->GetPIPoint();
        oRow.m_eType = PIE_Curve;
        oRow.m_dEast = oPI.GetX();
        oRow.m_dNorth = oPI.GetY();
        oRow.m_dRadius = std::fabs(oElement.dStartRadius);
        return;
    }
    if (!IsTransition(oElement)) {
        VERIFY(false);
        return;
    }
    if (!oElement.bValid)
        return;
    oRow.m_eType = eType == GT::GT_ClothoidSegment    ? PIE_Clothoid
                   : eType == GT::GT_Parabola3Segment ? PIE_Parabola3
                                                      : PIE_Bloss;
    const GMP::Point3DC oPI = oElement.poSegment->GetPIPoint();
    oRow.m_dEast = oPI.GetX();
    oRow.m_dNorth = oPI.GetY();
    const TC::SpiralSubTypeE eSubType = oElement.eSubType;
    const bool bClothoid = eType == GT::GT_ClothoidSegment;
    if (eSubType == TC::ST_PartialEntry || eSubType == TC::ST_PartialExit) {
        oRow.m_dStartRadius = std::fabs(oElement.dStartRadius);
        oRow.m_dEndRadius = std::fabs(oElement.dEndRadius);
        oRow.m_bPartial = true;
    } else {
        oRow.m_dRadius = std::fabs(eSubType == TC::ST_FullEntry ? oElement.dEndRadius : oElement.dStartRadius);
        oRow.m_bPartial = false;
    }
    if (eSubType == TC::ST_FullEntry || eSubType == TC::ST_PartialEntry) {
        oRow.m_dLengthIn = oElement.dLength;
        oRow.m_bEntry = true;
        if (bClothoid && eSubType == TC::ST_FullEntry)
            oRow.m_dParamIn = std::sqrt(oRow.m_dLengthIn * oRow.m_dRadius);
    } else {
        oRow.m_dLengthOut = oElement.dLength;
        oRow.m_bEntry = false;
        if (bClothoid && eSubType == TC::ST_FullExit)
            oRow.m_dParamOut = std::sqrt(oRow.m_dLengthOut * oRow.m_dRadius);
    }
}

void PIListIteratorC::MakeCombinedRow(const ElementC& oFirst, const ElementC& oSecond, PIElementTypeE eKind,
                                      PIRowDataC& oRow)
{
    oRow.m_eType = PIE_None;
    oRow.m_eMethod = PIM_Unknown;
    const bool bArcFirst = oFirst.eType == GT::GT_CircularArcSegment;
    const bool bArcSecond = oSecond.eType == GT::GT_CircularArcSegment;
    const GT::GeometryTypeE eFamily = FamilyType(eKind);
    if (!VERIFY(bArcFirst || oFirst.eType == eFamily) || !VERIFY(bArcSecond || oSecond.eType == eFamily) ||
        !VERIFY(oFirst.bValid && oSecond.bValid) || !VERIFY(bArcFirst || oFirst.eSubType == TC::ST_FullEntry) ||
        !VERIFY(bArcSecond || oSecond.eSubType == TC::ST_FullExit) ||
        !VERIFY(RadiiMatch(oFirst.dEndRadius, oSecond.dStartRadius)) ||
        !VERIFY(oFirst.bClockwise == oSecond.bClockwise) || !VERIFY(AreTangential(oFirst, oSecond)))
        return;
    GMP::Point3DC oPI;
    VERIFY(IntersectBearings(oFirst.poSegment->GetFromPoint(), oFirst.dStartBearing, oSecond.poSegment->GetToPoint(),
                             MAT::WrapAngle(oSecond.dEndBearing - MAT::PI), oPI));
    oRow.m_dEast = oPI.GetX();
    oRow.m_dNorth = oPI.GetY();
    oRow.m_dRadius = std::fabs(oFirst.dEndRadius);
    if (!bArcFirst) {
        oRow.m_dLengthIn = oFirst.dLength;
        oRow.m_dParamIn = std::sqrt(oRow.m_dLengthIn * oRow.m_dRadius);
    }
    if (!bArcSecond) {
        oRow.m_dLengthOut = oSecond.dLength;
        oRow.m_dParamOut = std::sqrt(oRow.m_dLengthOut * oRow.m_dRadius);
    }
    oRow.m_eType = eKind;
}

void PIListIteratorC::MakeClothoidCurveClothoidRow(const ElementC& oEntry, const ElementC& oArc, const ElementC& oExit,
                                                   PIRowDataC& oRow)
{
    oRow.m_eType = PIE_None;
    oRow.m_eMethod = PIM_Unknown;
    if (oEntry.eType != GT::GT_ClothoidSegment || oExit.eType != GT::GT_ClothoidSegment ||
        oArc.eType != GT::GT_CircularArcSegment)
        return;
    if (!oEntry.bValid || !oExit.bValid || !oArc.bValid || oEntry.eSubType != TC::ST_FullEntry ||
        oExit.eSubType != TC::ST_FullExit || !RadiiMatch(oEntry.dEndRadius, oExit.dStartRadius) ||
        !RadiiMatch(oEntry.dEndRadius, oArc.dStartRadius) || oEntry.bClockwise != oExit.bClockwise ||
        oEntry.bClockwise != oArc.bClockwise || !AreTangential(oEntry, oArc) || !AreTangential(oArc, oExit))
        return;
    const double dR = std::fabs(oArc.dStartRadius);
    const double dL1 = oEntry.dLength;
    const double dL2 = oExit.dLength;
    const double dArc = std::fabs(static_cast<const GMP::CircularArcC&>(*oArc.poSegment).GetCentralAngle());
    const double dTau1 = dL1 / (2.0 * dR);
    const double dTau2 = dL2 / (2.0 * dR);
    const double dDelta = dTau1 + dArc + dTau2;
    const double dDeg1 = dTau1 * 180.0 / MAT::PI;
    const double dDeg2 = dTau2 * 180.0 / MAT::PI;
    const double dY1 = (0.58178 * dDeg1 - 0.000012659 * dDeg1 * dDeg1 * dDeg1) * dL1 / 100.0;
    const double dY2 = (0.58178 * dDeg2 - 0.000012659 * dDeg2 * dDeg2 * dDeg2) * dL2 / 100.0;
    const double dP1 = dY1 - (1.0 - std::cos(dTau1)) * dR;
    const double dP2 = dY2 - (1.0 - std::cos(dTau2)) * dR;
    const double dA1 = 20000.0 * dDeg1 / (dL1 * dL1);
    const double dA2 = 20000.0 * dDeg2 / (dL2 * dL2);
    const double dK1 = 0.5 * dL1 - 0.000127 * dA1 * dA1 * std::pow(dL1 / 100.0, 5);
    const double dK2 = 0.5 * dL2 - 0.000127 * dA2 * dA2 * std::pow(dL2 / 100.0, 5);
    const double dT1 = (dR + dP2) / std::sin(dDelta) - (dR + dP1) / std::tan(dDelta) + dK1;
    const double dT2 = (dR + dP1) / std::sin(dDelta) - (dR + dP2) / std::tan(dDelta) + dK2;
    const GMP::Point3DC oFromEntry = Polar(oEntry.poSegment->GetFromPoint(), oEntry.dStartBearing, dT1);
    const GMP::Point3DC oFromExit =
        Polar(oExit.poSegment->GetToPoint(), MAT::WrapAngle(oExit.dEndBearing + MAT::PI), dT2);
    if (!(std::fabs(oFromEntry.GetX() - oFromExit.GetX()) < CLOSURE_TOL) ||
        !(std::fabs(oFromEntry.GetY() - oFromExit.GetY()) < CLOSURE_TOL))
        return;
    oRow.m_dEast = oFromEntry.GetX();
    oRow.m_dNorth = oFromEntry.GetY();
    oRow.m_dRadius = dR;
    oRow.m_dLengthIn = dL1;
    oRow.m_dLengthOut = dL2;
    oRow.m_dParamIn = std::sqrt(dL1 * dR);
    oRow.m_dParamOut = std::sqrt(dL2 * dR);
    oRow.m_eType = PIE_ClothoidCurveClothoid;
}

bool PIListIteratorC::ReadAfterClothoidCurve(PIReadingC& oRead, const ElementC& oNext)
{
    const ElementC& oE = *oRead.poE;
    const ElementC& oC = *oRead.poC;
    auto poRow = std::make_unique<PIRowDataC>();
    SetStation(*poRow, oRead.dS);
    if (oNext.eType == GT::GT_ClothoidSegment)
        MakeClothoidCurveClothoidRow(oE, oC, oNext, *poRow);
    if (poRow->m_eType == PIE_None)
        MakeCombinedRow(oE, oC, PIE_ClothoidCurve, *poRow);
    if (!VERIFY(poRow->m_eType != PIE_None))
        return false;
    poRow->m_nId = static_cast<std::uint16_t>(oNext.nIndex - 2);
    if (poRow->m_eType == PIE_ClothoidCurveClothoid) {
        m_vecRowData.push_back(std::move(poRow));
        oRead.dS += oE.dLength + oC.dLength + oNext.dLength;
        oRead.bMark = true;
    } else {
        m_vecRowData.push_back(std::move(poRow));
        oRead.dS += oE.dLength + oC.dLength;
        if (!AreTangential(oC, oNext))
            m_vecRowData.push_back(MakePlainRow(oC.poSegment->GetToPoint(), oNext.nIndex, oRead.dS));
    }
    oRead.poE = &oNext;
    oRead.poC = nullptr;
    return true;
}

bool PIListIteratorC::ReadAfterElement(PIReadingC& oRead, const ElementC& oNext)
{
    const ElementC& oE = *oRead.poE;
    bool bTangential = false;
    const PIElementTypeE eKind = GetCombinedCurve(oE, oNext, bTangential);
    if (eKind == PIE_ClothoidCurve) {
        oRead.poC = &oNext;
        return true;
    }
    auto poRow = std::make_unique<PIRowDataC>();
    SetStation(*poRow, oRead.dS);
    if (eKind == PIE_None) {
        FillRowFromElement(oE, *poRow);
        if (poRow->m_eType != PIE_None) {
            poRow->m_nId = static_cast<std::uint16_t>(oNext.nIndex - 1);
            m_vecRowData.push_back(std::move(poRow));
        }
        oRead.dS += oE.dLength;
        if (!bTangential)
            m_vecRowData.push_back(MakePlainRow(oE.poSegment->GetToPoint(), oNext.nIndex, oRead.dS));
        oRead.poE = &oNext;
        return true;
    }
    MakeCombinedRow(oE, oNext, eKind, *poRow);
    if (!VERIFY(poRow->m_eType != PIE_None))
        return false;
    poRow->m_nId = static_cast<std::uint16_t>(oNext.nIndex - 1);
    m_vecRowData.push_back(std::move(poRow));
    oRead.dS += oE.dLength + oNext.dLength;
    oRead.bMark = true;
    oRead.poE = &oNext;
    return true;
}

void PIListIteratorC::FinishPIRows(PIReadingC& oRead, std::uint16_t nCount)
{
    const ElementC& oE = *oRead.poE;
    const ElementC* poLast = &oE;
    if (oRead.poC != nullptr) {
        auto poRow = std::make_unique<PIRowDataC>();
        SetStation(*poRow, oRead.dS);
        MakeCombinedRow(oE, *oRead.poC, PIE_ClothoidCurve, *poRow);
        if (!VERIFY(poRow->m_eType != PIE_None))
            return;
        for (std::uint16_t nI = 0; nI < nCount; ++nI)
            if (m_poAlignment->GetSegment(nI) == oE.poSegment)
                poRow->m_nId = nI;
        m_vecRowData.push_back(std::move(poRow));
        oRead.dS += oE.dLength + oRead.poC->dLength;
        poLast = oRead.poC;
    } else if (!oRead.bMark) {
        auto poRow = std::make_unique<PIRowDataC>();
        SetStation(*poRow, oRead.dS);
        FillRowFromElement(oE, *poRow);
        if (poRow->m_eType != PIE_None) {
            poRow->m_nId = static_cast<std::uint16_t>(nCount - 1);
            m_vecRowData.push_back(std::move(poRow));
        }
        oRead.dS += oE.dLength;
    }
    m_vecRowData.push_back(
        MakePlainRow(poLast->poSegment->GetToPoint(), static_cast<std::uint16_t>(nCount - 1), oRead.dS));
}

void PIListIteratorC::CreatePIRowsFromAlignment()
{
    const std::uint16_t nCount = m_poAlignment->GetSegmentCount();
    m_aoElements.clear();
    m_aoElements.reserve(nCount);
    for (std::uint16_t nI = 0; nI < nCount; ++nI) {
        const GMP::SegmentC* poF = m_poAlignment->GetSegment(nI);
        if (!VERIFY(poF != nullptr))
            break;
        m_aoElements.push_back(DescribeElement(*poF, nI));
    }
    PIReadingC oRead;
    oRead.dS = m_dStartChainage;
    for (const ElementC& oF : m_aoElements) {
        if (!Counts(oF.dLength))
            continue;
        if (oRead.poE == nullptr) {
            m_vecRowData.push_back(MakePlainRow(oF.poSegment->GetFromPoint(), oF.nIndex, oRead.dS));
            oRead.poE = &oF;
            continue;
        }
        if (oRead.bMark) {
            if (!AreTangential(*oRead.poE, oF))
                m_vecRowData.push_back(MakePlainRow(oRead.poE->poSegment->GetToPoint(), oF.nIndex, oRead.dS));
            oRead.bMark = false;
            oRead.poE = &oF;
            continue;
        }
        const bool bGoOn = oRead.poC != nullptr ? ReadAfterClothoidCurve(oRead, oF) : ReadAfterElement(oRead, oF);
        if (!bGoOn) {
            m_aoElements.clear();
            return;
        }
    }
    if (oRead.poE != nullptr)
        FinishPIRows(oRead, nCount);
    m_aoElements.clear();
}

void PIListIteratorC::CreatePVIRowsFromAlignment()
{
    const GMP::SegmentC* poE = nullptr;
    double dS = m_dStartChainage;
    const std::uint16_t nCount = m_poAlignment->GetSegmentCount();
    for (std::uint16_t nI = 0; nI < nCount; ++nI) {
        const GMP::SegmentC* poF = m_poAlignment->GetSegment(nI);
        if (!VERIFY(poF != nullptr))
            break;
        if (!Counts(poF->GetLength()))
            continue;
        if (poE == nullptr)
            m_vecRowData.push_back(MakePlainRow(poF->GetFromPoint(), nI, dS));
        else if (!IsTangential(*poE, *poF))
            m_vecRowData.push_back(MakePlainRow(poE->GetToPoint(), nI, dS));
        const double dStartX = poF->GetFromPoint().GetX();
        switch (poF->GetGeometryType()) {
        case GT::GT_LineSegment: break;
        case GT::GT_CircularArcSegment:
        case GT::GT_Parabola2Segment: {
            if (poF->Validate() != GMP::GMP_OK)
                break;
            const bool bArc = poF->GetGeometryType() == GT::GT_CircularArcSegment;
            const GMP::Point3DC oPVI = poF->GetPIPoint();
            auto poRow = std::make_unique<PIRowDataC>();
            SetStation(*poRow, oPVI.GetX() - dStartX + dS);
            poRow->m_eType = bArc ? PIE_Curve : PIE_Parabola;
            poRow->m_dHeight = oPVI.GetY();
            poRow->m_dLength = poF->GetToPoint().GetX() - dStartX;
            if (bArc)
                poRow->m_dRadius = std::fabs(poF->GetStartRadius());
            else
                poRow->m_dKValue = std::fabs(static_cast<const GMP::Parabola2C&>(*poF).GetK());
            poRow->m_nId = nI;
            m_vecRowData.push_back(std::move(poRow));
            break;
        }
        default: VERIFY(false); return;
        }
        const double dHrzDist = poF->GetToPoint().GetX() - dStartX;
        VERIFY(dHrzDist >= 0.0);
        dS += dHrzDist;
        poE = poF;
    }
    if (poE != nullptr)
        m_vecRowData.push_back(MakePlainRow(poE->GetToPoint(), static_cast<std::uint16_t>(nCount - 1), dS));
}

// ---------------------------------------------------------------------------------------------------------------
// The alignment from the rows

PIComputeResult PIListIteratorC::ComputeAlignment()
{
    const int nCount = GetItemCount();
    if (nCount == 0 || m_poAlignment == nullptr)
        return {PIComputeResult::PCR_Failed, 0, nullptr};
    if (nCount == 1)
        return {PIComputeResult::PCR_SingleRow, 0, GetRowDataAt(0)};
    const bool bVertical = IsVertical();
    for (int nIndex = 0; nIndex < nCount; ++nIndex) {
        PIRowDataC* poRow = GetRowDataAt(nIndex);
        if (poRow == nullptr)
            return {PIComputeResult::PCR_Failed, 0, nullptr};
        if (bVertical && nIndex > 0 &&
            CTT::IsLessEqual(poRow->m_dChainage - GetRowDataAt(nIndex - 1)->m_dChainage, VALUE_TOL))
            return {PIComputeResult::PCR_ChainageNotRising, static_cast<std::uint16_t>(nIndex), poRow};
    }
    if (GetRowDataAt(0)->m_eType != PIE_None)
        return {PIComputeResult::PCR_FirstNotPlain, 0, GetRowDataAt(0)};
    if (GetRowDataAt(nCount - 1)->m_eType != PIE_None)
        return {PIComputeResult::PCR_LastNotPlain, static_cast<std::uint16_t>(nCount - 1), GetRowDataAt(nCount - 1)};
    return bVertical ? ComputeVerticalAlignment() : ComputeHorizontalAlignment();
}

namespace {

/// The new alignment while it is built, and the end of what it holds.
struct BuildC {
    QPX::QpxReference2DC oAlignment;
    GMP::Point3DC oCurrent;
    /// The end bearing of the last curve group while nothing follows it yet.
    double dGroupEnd = GetNullValue();
    PIComputeResult oLastGroup;
    bool bHasGroup = false;

    explicit BuildC(bool bVertical) : oAlignment(4, bVertical) {}
};

/// A straight from the current point to the start of the group, if longer than the shortest. It must run on into
/// the group, and out of the group before it where there is one: else the group starts behind the current point.
int Connect(BuildC& oBuild, const GMP::SegmentC& oFirst, std::int32_t eBuildFailure)
{
    const GMP::Point3DC& oStart = oFirst.GetFromPoint();
    const double dLength = std::hypot(oStart.GetX() - oBuild.oCurrent.GetX(), oStart.GetY() - oBuild.oCurrent.GetY());
    if (!Counts(dLength))
        return PIComputeResult::PCR_Ok;
    const auto spLine = GMP::MakeCounted<GMP::LineC>(oBuild.oCurrent, oStart);
    const GMP::LineC& oLine = *spLine;
    if (oLine.IsEmpty())
        return eBuildFailure;
    const double dLineBearing = MAT::ConvertAngle(oLine.GetEndDirection());
    if (!(std::fabs(MAT::AngleDifference(dLineBearing, StartBearing(oFirst))) < DIRECTION_TOL))
        return PIComputeResult::PCR_Behind;
    if (!IsUndefined(oBuild.dGroupEnd) &&
        !(std::fabs(MAT::AngleDifference(dLineBearing, oBuild.dGroupEnd)) < DIRECTION_TOL))
        return PIComputeResult::PCR_Behind;
    return oBuild.oAlignment.TakeSegment(spLine) == 0 ? PIComputeResult::PCR_Ok : eBuildFailure;
}

/// Connects and appends the group; the current point moves to its end.
PIComputeResult AppendGroup(BuildC& oBuild, GroupC& oGroup, std::int32_t eFailure, bool bSkipShort)
{
    const PIComputeResult oResult = oGroup.Result(PIComputeResult::PCR_Ok);
    if (const int nConnect = Connect(oBuild, *oGroup.apoElements.front(), eFailure); nConnect != 0)
        return oGroup.Result(nConnect);
    // The group's elements are not changed once placed: the alignment keeps them as they are, not copies.
    for (const auto& poElement : oGroup.apoElements) {
        if (bSkipShort && !Counts(poElement->GetLength()))
            continue;
        if (oBuild.oAlignment.TakeSegment(poElement) != 0)
            return oGroup.Result(eFailure);
    }
    oBuild.oCurrent = oGroup.apoElements.back()->GetToPoint();
    oBuild.dGroupEnd = EndBearing(*oGroup.apoElements.back());
    oBuild.oLastGroup = oResult;
    oBuild.bHasGroup = true;
    return oResult;
}

bool DeflectionMatches(double dEndBearing, double dTarget)
{
    return std::fabs(MAT::AngleDifference(dTarget, dEndBearing)) < DIRECTION_TOL;
}

/// The group's elements, once the last of them leaves in the direction dTarget: placed on the PI and appended.
PIComputeResult PlaceAndAppend(BuildC& oBuild, GroupC& oGroup, double dTarget, bool bSkipShort)
{
    if (!DeflectionMatches(EndBearing(*oGroup.apoElements.back()), dTarget))
        return oGroup.Result(PIComputeResult::PCR_Deflection);
    if (!PlaceOnPI(oGroup))
        return oGroup.Result(PIComputeResult::PCR_Failed);
    return AppendGroup(oBuild, oGroup, PIComputeResult::PCR_Failed, bSkipShort);
}

/// The arc of dRadius that goes on from a transition's end until it runs in the direction dOut; null when it cannot be
/// made.
GMP::SegmentPtrC ArcOnFrom(const GMP::SegmentC& oTransition, double dRadius, double dOut, bool bClockwise)
{
    const GMP::Point3DC oCentre = ArcCentre(oTransition.GetToPoint(), EndBearing(oTransition), dRadius, bClockwise);
    const double dNu = MAT::WrapAngle(bClockwise ? dOut - MAT::HALF_PI : dOut + MAT::HALF_PI);
    return MakeArc(oTransition.GetToPoint(), Polar(oCentre, dNu, dRadius), dRadius, bClockwise);
}

PIComputeResult ComputeCircularCurve(BuildC& oBuild, GroupC& oGroup, const PIRowDataC& oBefore,
                                     const PIRowDataC& oAfter)
{
    const PIRowDataC& oRow = oGroup.oRow;
    GMP::SegmentPtrC poArc(new GMP::CircularArcC);
    if (!std::isfinite(oRow.m_dRadius) || oRow.m_dRadius <= 0.0 ||
        static_cast<GMP::CircularArcC&>(*poArc).CreateFromLegs(
            GMP::Point3DC(oBefore.m_dEast, oBefore.m_dNorth), GMP::Point3DC(oRow.m_dEast, oRow.m_dNorth),
            GMP::Point3DC(oAfter.m_dEast, oAfter.m_dNorth), oRow.m_dRadius) != GMP::GMP_OK)
        return oGroup.Result(PIComputeResult::PCR_Curve);
    oGroup.apoElements.push_back(poArc);
    return AppendGroup(oBuild, oGroup, PIComputeResult::PCR_Curve, true);
}

PIComputeResult ComputeTransition(BuildC& oBuild, GroupC& oGroup)
{
    const PIRowDataC& oRow = oGroup.oRow;
    const std::int32_t eFamily = FamilyCode(oRow.m_eType);
    double dStartRadius = GetNullValue();
    double dEndRadius = GetNullValue();
    double dLength = 0.0;
    if (oRow.m_bPartial) {
        VERIFY(oRow.m_eMethod == PIM_RadiusLength || oRow.m_eMethod == PIM_Unknown);
        if (oRow.m_eType == PIE_Bloss)
            return oGroup.Result(PIComputeResult::PCR_Failed);
        dStartRadius = oRow.m_dStartRadius;
        dEndRadius = oRow.m_dEndRadius;
        dLength = oRow.m_bEntry ? oRow.m_dLengthIn : oRow.m_dLengthOut;
    } else {
        double dRadius = 0.0;
        SideValues(oRow, oRow.m_bEntry, dRadius, dLength);
        (oRow.m_bEntry ? dEndRadius : dStartRadius) = dRadius;
    }
    GMP::SegmentPtrC poCurve = MakeTransition(oRow.m_eType, GMP::Point3DC(0.0, 0.0), oGroup.dIn, dStartRadius,
                                              dEndRadius, dLength, oGroup.bClockwise);
    if (poCurve == nullptr)
        return oGroup.Result(eFamily);
    oGroup.apoElements.push_back(poCurve);
    return PlaceAndAppend(oBuild, oGroup, oGroup.dOut, true);
}

PIComputeResult ComputeTransitionCurve(BuildC& oBuild, GroupC& oGroup)
{
    const PIRowDataC& oRow = oGroup.oRow;
    const std::int32_t eFamily = FamilyCode(oRow.m_eType);
    double dRadius = 0.0;
    double dLength = 0.0;
    SideValues(oRow, true, dRadius, dLength);
    GMP::SegmentPtrC poCurve = MakeTransition(oRow.m_eType, GMP::Point3DC(0.0, 0.0), oGroup.dIn, GetNullValue(),
                                              dRadius, dLength, oGroup.bClockwise);
    if (poCurve == nullptr)
        return oGroup.Result(eFamily);
    GMP::SegmentPtrC poArc = ArcOnFrom(*poCurve, dRadius, oGroup.dOut, oGroup.bClockwise);
    if (poArc == nullptr)
        return oGroup.Result(eFamily);
    oGroup.apoElements = {poCurve, poArc};
    return PlaceAndAppend(oBuild, oGroup, oGroup.dOut, false);
}

PIComputeResult ComputeCurveTransition(BuildC& oBuild, GroupC& oGroup)
{
    const PIRowDataC& oRow = oGroup.oRow;
    const std::int32_t eFamily = FamilyCode(oRow.m_eType);
    const double dInRev = MAT::WrapAngle(oGroup.dIn + MAT::PI);
    const double dOutRev = MAT::WrapAngle(oGroup.dOut + MAT::PI);
    const bool bRevClockwise = MAT::AngleDifference(dInRev, dOutRev) > 0.0;
    double dRadius = 0.0;
    double dLength = 0.0;
    SideValues(oRow, false, dRadius, dLength);
    // Built backwards from the outgoing tangent, placed, then made again forwards.
    GMP::SegmentPtrC poRevCurve =
        MakeTransition(oRow.m_eType, GMP::Point3DC(0.0, 0.0), dOutRev, GetNullValue(), dRadius, dLength, bRevClockwise);
    if (poRevCurve == nullptr)
        return oGroup.Result(eFamily);
    GMP::SegmentPtrC poRevArc = ArcOnFrom(*poRevCurve, dRadius, dInRev, bRevClockwise);
    if (poRevArc == nullptr)
        return oGroup.Result(eFamily);
    if (!DeflectionMatches(EndBearing(*poRevArc), dInRev))
        return oGroup.Result(PIComputeResult::PCR_Deflection);
    oGroup.apoElements = {poRevCurve, poRevArc};
    if (!PlaceOnPI(oGroup))
        return oGroup.Result(PIComputeResult::PCR_Failed);
    GMP::SegmentPtrC poArc = MakeArc(poRevArc->GetToPoint(), poRevArc->GetFromPoint(), dRadius, !bRevClockwise);
    if (poArc == nullptr)
        return oGroup.Result(eFamily);
    GMP::SegmentPtrC poCurve = MakeTransition(oRow.m_eType, poArc->GetToPoint(), EndBearing(*poArc), dRadius,
                                              GetNullValue(), dLength, !bRevClockwise);
    if (poCurve == nullptr)
        return oGroup.Result(eFamily);
    oGroup.apoElements = {poArc, poCurve};
    return AppendGroup(oBuild, oGroup, PIComputeResult::PCR_Failed, false);
}

PIComputeResult ComputeTransitionTransition(BuildC& oBuild, GroupC& oGroup)
{
    const PIRowDataC& oRow = oGroup.oRow;
    const std::int32_t eFamily = FamilyCode(oRow.m_eType);
    const double dRadius = oRow.m_dRadius;
    double dLengthIn = oRow.m_dLengthIn;
    double dLengthOut = oRow.m_dLengthOut;
    if (oRow.m_eMethod == PIM_RadiusParams && dRadius > 0.0) {
        dLengthIn = oRow.m_dParamIn * oRow.m_dParamIn / dRadius;
        dLengthOut = oRow.m_dParamOut * oRow.m_dParamOut / dRadius;
    }
    GMP::SegmentPtrC poEntry = MakeTransition(oRow.m_eType, GMP::Point3DC(0.0, 0.0), oGroup.dIn, GetNullValue(),
                                              dRadius, dLengthIn, oGroup.bClockwise);
    if (poEntry == nullptr)
        return oGroup.Result(eFamily);
    GMP::SegmentPtrC poExit = MakeTransition(oRow.m_eType, poEntry->GetToPoint(), EndBearing(*poEntry), dRadius,
                                             GetNullValue(), dLengthOut, oGroup.bClockwise);
    if (poExit == nullptr)
        return oGroup.Result(eFamily);
    oGroup.apoElements = {poEntry, poExit};
    return PlaceAndAppend(oBuild, oGroup, oGroup.dOut, false);
}

PIComputeResult ComputeClothoidCurveClothoid(BuildC& oBuild, GroupC& oGroup)
{
    const PIRowDataC& oRow = oGroup.oRow;
    const double dDelta = std::fabs(oGroup.dTurn);
    const double dR = oRow.m_dRadius;
    double dL1 = oRow.m_dLengthIn;
    double dL2 = oRow.m_dLengthOut;
    if (oRow.m_eMethod != PIM_RadiusLengths && oRow.m_eMethod != PIM_Unknown && dR > 0.0) {
        dL1 = oRow.m_dParamIn * oRow.m_dParamIn / dR;
        dL2 = oRow.m_dParamOut * oRow.m_dParamOut / dR;
    }
    if (!std::isfinite(dR) || dR <= 0.0 || !(dL1 > 0.0) || !(dL2 > 0.0) || !(dDelta > 0.0))
        return oGroup.Result(PIComputeResult::PCR_ClothoidFamily);
    const double dTau1 = dL1 / (2.0 * dR);
    const double dTau2 = dL2 / (2.0 * dR);
    const double dArcAngle = dDelta - dTau1 - dTau2;
    const double dDeg1 = dTau1 * 180.0 / MAT::PI;
    const double dDeg2 = dTau2 * 180.0 / MAT::PI;
    const double dY1 = (dL1 / 100.0) * (0.58178 * dDeg1 - 1.2659e-05 * dDeg1 * dDeg1 * dDeg1);
    const double dY2 = (dL2 / 100.0) * (0.58178 * dDeg2 - 1.2659e-05 * dDeg2 * dDeg2 * dDeg2);
    const double dP1 = dY1 - dR * (1.0 - std::cos(dTau1));
    const double dP2 = dY2 - dR * (1.0 - std::cos(dTau2));
    const double dK1Rate = 20000.0 * dDeg1 / (dL1 * dL1);
    const double dK2Rate = 20000.0 * dDeg2 / (dL2 * dL2);
    const double dK1 = 0.5 * dL1 - 0.000127 * dK1Rate * dK1Rate * std::pow(dL1 / 100.0, 5);
    const double dK2 = 0.5 * dL2 - 0.000127 * dK2Rate * dK2Rate * std::pow(dL2 / 100.0, 5);
    const double dT1 = (dR + dP2) / std::sin(dDelta) - (dR + dP1) / std::tan(dDelta) + dK1;
    const double dT2 = (dR + dP1) / std::sin(dDelta) - (dR + dP2) / std::tan(dDelta) + dK2;
    const GMP::Point3DC oPI(oRow.m_dEast, oRow.m_dNorth);
    const GMP::Point3DC oStart = Polar(oPI, MAT::WrapAngle(oGroup.dIn + MAT::PI), dT1);
    GMP::SegmentPtrC poEntry =
        MakeTransition(PIE_Clothoid, oStart, oGroup.dIn, GetNullValue(), dR, dL1, oGroup.bClockwise);
    if (poEntry == nullptr)
        return oGroup.Result(PIComputeResult::PCR_ClothoidFamily);
    const double dTheta = EndBearing(*poEntry);
    const double dMu = MAT::WrapAngle(oGroup.bClockwise ? dTheta + MAT::HALF_PI : dTheta - MAT::HALF_PI);
    const GMP::Point3DC oCentre = Polar(poEntry->GetToPoint(), dMu, dR);
    const double dNu = MAT::WrapAngle(oGroup.bClockwise ? dMu + MAT::PI + dArcAngle : dMu + MAT::PI - dArcAngle);
    GMP::SegmentPtrC poArc = MakeArc(poEntry->GetToPoint(), Polar(oCentre, dNu, dR), dR, oGroup.bClockwise);
    if (poArc == nullptr)
        return oGroup.Result(PIComputeResult::PCR_ClothoidFamily);
    GMP::SegmentPtrC poExit = MakeTransition(PIE_Clothoid, poArc->GetToPoint(), EndBearing(*poArc), dR, GetNullValue(),
                                             dL2, oGroup.bClockwise);
    if (poExit == nullptr)
        return oGroup.Result(PIComputeResult::PCR_ClothoidFamily);
    const GMP::Point3DC oEnd = Polar(oPI, oGroup.dOut, dT2);
    if (!(std::fabs(poExit->GetToPoint().GetX() - oEnd.GetX()) < CLOSURE_TOL) ||
        !(std::fabs(poExit->GetToPoint().GetY() - oEnd.GetY()) < CLOSURE_TOL))
        return oGroup.Result(PIComputeResult::PCR_ClothoidFamily);
    oGroup.apoElements = {poEntry, poArc, poExit};
    return AppendGroup(oBuild, oGroup, PIComputeResult::PCR_ClothoidFamily, false);
}

/// A straight to a plain corner or to the end. After a curve group it must leave the group in its direction.
PIComputeResult StraightTo(BuildC& oBuild, const GMP::Point3DC& oTo, const PIComputeResult& oFailure)
{
    const double dLength = std::hypot(oTo.GetX() - oBuild.oCurrent.GetX(), oTo.GetY() - oBuild.oCurrent.GetY());
    if (Counts(dLength)) {
        const auto spLine = GMP::MakeCounted<GMP::LineC>(oBuild.oCurrent, oTo);
        const GMP::LineC& oLine = *spLine;
        if (oLine.IsEmpty())
            return oFailure;
        if (!IsUndefined(oBuild.dGroupEnd) &&
            !(std::fabs(MAT::AngleDifference(MAT::ConvertAngle(oLine.GetStartDirection()), oBuild.dGroupEnd)) <
              DIRECTION_TOL))
            return {PIComputeResult::PCR_Behind, oBuild.oLastGroup.m_nRowIndex, oBuild.oLastGroup.m_pRowData};
        if (oBuild.oAlignment.TakeSegment(spLine) != 0)
            return oFailure;
    }
    oBuild.oCurrent = oTo;
    oBuild.dGroupEnd = GetNullValue();
    return {PIComputeResult::PCR_Ok, 0, nullptr};
}

/// Fits the curve group of one PI between its neighbours, by the kind of the group.
PIComputeResult ComputeGroup(BuildC& oBuild, GroupC& oGroup, const PIRowDataC& oBefore, const PIRowDataC& oAfter)
{
    switch (oGroup.oRow.m_eType) {
    case PIE_Curve: return ComputeCircularCurve(oBuild, oGroup, oBefore, oAfter);
    case PIE_Clothoid:
    case PIE_Parabola3:
    case PIE_Bloss: return ComputeTransition(oBuild, oGroup);
    case PIE_ClothoidCurve:
    case PIE_Parabola3Curve:
    case PIE_BlossCurve: return ComputeTransitionCurve(oBuild, oGroup);
    case PIE_CurveClothoid:
    case PIE_CurveParabola3:
    case PIE_CurveBloss: return ComputeCurveTransition(oBuild, oGroup);
    case PIE_ClothoidClothoid:
    case PIE_Parabola3Parabola3:
    case PIE_BlossBloss: return ComputeTransitionTransition(oBuild, oGroup);
    case PIE_ClothoidCurveClothoid: return ComputeClothoidCurveClothoid(oBuild, oGroup);
    case PIE_Parabola3CurveParabola3: return oGroup.Result(PIComputeResult::PCR_CubicFamily);
    case PIE_BlossCurveBloss: return oGroup.Result(PIComputeResult::PCR_BlossFamily);
    default: return oGroup.Result(PIComputeResult::PCR_Failed);
    }
}

} // namespace

PIComputeResult PIListIteratorC::ComputeHorizontalAlignment()
{
    const int nCount = GetItemCount();
    if (nCount < 2)
        return {PIComputeResult::PCR_Failed, 0, nullptr};
    BuildC oBuild(false);
    const PIRowDataC& oFirst = *GetRowDataAt(0);
    oBuild.oCurrent = GMP::Point3DC(oFirst.m_dEast, oFirst.m_dNorth);
    const double dStartChainage = oFirst.m_dChainage;
    int nLegOut = -1;
    double dLegOut = 0.0;
    for (int nIndex = 1; nIndex + 1 < nCount; ++nIndex) {
        PIRowDataC& oRow = *GetRowDataAt(nIndex);
        const PIRowDataC& oBefore = *GetRowDataAt(nIndex - 1);
        const PIRowDataC& oAfter = *GetRowDataAt(nIndex + 1);
        PIComputeResult oResult;
        if (oRow.m_eType == PIE_None) {
            // A straight refused here is a failure, reported at the last curve group before it.
            PIComputeResult oFailure = oBuild.bHasGroup ? oBuild.oLastGroup : PIComputeResult{};
            oFailure.m_eResult = PIComputeResult::PCR_Failed;
            oResult = StraightTo(oBuild, GMP::Point3DC(oRow.m_dEast, oRow.m_dNorth), oFailure);
            if (oResult.m_eResult == PIComputeResult::PCR_Ok)
                oRow.m_bNeighbourChanged = false;
            else
                return oResult;
            continue;
        }
        // The leg out of the curve before is the leg into this one.
        const double dIn = nLegOut == nIndex - 1 ? dLegOut : LegBearing(oBefore, oRow);
        const double dOut = LegBearing(oRow, oAfter);
        nLegOut = nIndex;
        dLegOut = dOut;
        const double dTurn = MAT::AngleDifference(dOut, dIn);
        GroupC oGroup{oRow, static_cast<std::uint16_t>(nIndex), dIn, dOut, dTurn, dTurn > 0.0, {}};
        oResult = ComputeGroup(oBuild, oGroup, oBefore, oAfter);
        if (oResult.m_eResult != PIComputeResult::PCR_Ok)
            return oResult;
        oRow.m_bNeighbourChanged = false;
    }
    const PIRowDataC& oLast = *GetRowDataAt(nCount - 1);
    const PIComputeResult oEnd =
        StraightTo(oBuild, GMP::Point3DC(oLast.m_dEast, oLast.m_dNorth),
                   {PIComputeResult::PCR_Failed, static_cast<std::uint16_t>(nCount - 1), GetRowDataAt(nCount - 1)});
    if (oEnd.m_eResult != PIComputeResult::PCR_Ok)
        return oEnd;
    if (oBuild.oAlignment.IsEmpty())
        return NothingToWrite();
    if (!WriteBack(std::move(oBuild.oAlignment), dStartChainage))
        return {PIComputeResult::PCR_Failed, 0, nullptr};
    if (!oBuild.bHasGroup)
        return {PIComputeResult::PCR_Ok, 0, nullptr};
    return {PIComputeResult::PCR_Ok, oBuild.oLastGroup.m_nRowIndex, oBuild.oLastGroup.m_pRowData};
}

PIComputeResult PIListIteratorC::NothingToWrite()
{
    // Every point lies on the one before it: the list describes no alignment, and the one computed before must not
    // pass for it. Refused like a list of one point, at the last row; the alignment copy keeps what it holds.
    const auto nLast = static_cast<std::uint16_t>(GetItemCount() - 1);
    return {PIComputeResult::PCR_SingleRow, nLast, GetRowDataAt(nLast)};
}

bool PIListIteratorC::WriteBack(QPX::QpxReference2DC&& oNew, double dStartChainage)
{
    // The copy keeps its name; what it held before stays if it refuses an element.
    if (m_poAlignment->TakeSegments(std::move(oNew)) != 0)
        return false;
    m_dStartChainage = dStartChainage;
    m_bModified = true;
    return true;
}

int PIListIteratorC::AskMethod(PIRowDataC& oRow, bool bParabola, int& nCurveAnswer, int& nParabolaAnswer) const
{
    const PIMethodE eKeep = bParabola ? PIM_KValue : PIM_Radius;
    int& nRemembered = bParabola ? nParabolaAnswer : nCurveAnswer;
    if (!oRow.m_bNeighbourChanged || !m_fnAskMethod) {
        oRow.m_eMethod = bParabola ? PIM_Length : PIM_Radius;
        return 0;
    }
    if (nRemembered != 0) {
        oRow.m_eMethod = static_cast<PIMethodE>(nRemembered);
        return 0;
    }
    switch (m_fnAskMethod(oRow, bParabola)) {
    case 1: oRow.m_eMethod = eKeep; return 0;
    case 2:
        oRow.m_eMethod = eKeep;
        nRemembered = eKeep;
        return 0;
    case 3: oRow.m_eMethod = PIM_Length; return 0;
    case 4:
        oRow.m_eMethod = PIM_Length;
        nRemembered = PIM_Length;
        return 0;
    case 5: return PIComputeResult::PCR_Cancelled;
    default: VERIFY(false); return 0;
    }
}

namespace {

/// A grade line from the current point, appended when it counts and does not run backwards.
std::int32_t AppendGrade(BuildC& oBuild, const GMP::Point3DC& oTo, std::int32_t eFailure)
{
    const GMP::LineC oLine(oBuild.oCurrent, oTo);
    const double dLength = std::hypot(oTo.GetX() - oBuild.oCurrent.GetX(), oTo.GetY() - oBuild.oCurrent.GetY());
    if (!Counts(dLength))
        return PIComputeResult::PCR_Ok;
    if (oLine.IsEmpty())
        return eFailure;
    if (!CTT::IsLessEqual(oBuild.oCurrent.GetX() - oTo.GetX(), VALUE_TOL))
        return PIComputeResult::PCR_Behind;
    return oBuild.oAlignment.AddSegment(&oLine) == 0 ? PIComputeResult::PCR_Ok : eFailure;
}

/// The arc or parabola of a PVI between the grades from the PVI before and to the one after, by the row's method;
/// null where it cannot be made.
GMP::SegmentPtrC MakeVerticalCurve(const PIRowDataC& oRow, const GMP::Point3DC& oBefore, const GMP::Point3DC& oPVI,
                                   const GMP::Point3DC& oAfter)
{
    const double dZIn = std::atan2(oPVI.GetX() - oBefore.GetX(), oPVI.GetY() - oBefore.GetY());
    const double dZOut = std::atan2(oAfter.GetX() - oPVI.GetX(), oAfter.GetY() - oPVI.GetY());
    const double dGIn = std::tan(MAT::HALF_PI - dZIn);
    const double dGOut = std::tan(MAT::HALF_PI - dZOut);
    const double dDeltaG = dGOut - dGIn;
    if (oRow.m_eType == PIE_Parabola) {
        double dLength = 0.0;
        if (oRow.m_eMethod == PIM_Length) {
            dLength = oRow.m_dLength;
        } else if (oRow.m_eMethod == PIM_KValue) {
            if (CTT::IsEqual(dDeltaG, 0.0))
                return nullptr;
            // K is entered positive, a crest has a falling grade: the length is positive either way.
            dLength = oRow.m_dKValue * std::fabs(dDeltaG);
        }
        auto* poParabola = new GMP::Parabola2C;
        GMP::SegmentPtrC poCurve(poParabola);
        if (!std::isfinite(dLength) || dLength < 0.0 ||
            poParabola->Create(oBefore, oPVI, oAfter, dLength) != GMP::GMP_OK)
            return nullptr;
        return poCurve;
    }
    double dRadius = 0.0;
    if (oRow.m_eMethod == PIM_Radius) {
        dRadius = oRow.m_dRadius;
    } else if (oRow.m_eMethod == PIM_Length) {
        if (CTT::IsEqual(dDeltaG, 0.0))
            return nullptr;
        const bool bCrest = dGOut < dGIn;
        const double dA1 = MAT::WrapAngle(bCrest ? dZIn - MAT::HALF_PI : dZIn + MAT::HALF_PI);
        const double dA2 = MAT::WrapAngle(bCrest ? dZOut - MAT::HALF_PI : dZOut + MAT::HALF_PI);
        dRadius = oRow.m_dLength / (std::sin(dA2) - std::sin(dA1));
    }
    auto* poArc = new GMP::CircularArcC;
    GMP::SegmentPtrC poCurve(poArc);
    if (!std::isfinite(dRadius) || dRadius <= 0.0 ||
        poArc->CreateFromLegs(oBefore, oPVI, oAfter, dRadius) != GMP::GMP_OK)
        return nullptr;
    return poCurve;
}

} // namespace

PIComputeResult PIListIteratorC::ComputeVerticalAlignment()
{
    const int nCount = GetItemCount();
    if (nCount == 0)
        return {PIComputeResult::PCR_Failed, 0, nullptr};
    BuildC oBuild(true);
    const double dOrigin = m_poKVEModel->m_dHzStartChainage;
    const auto fnPoint = [dOrigin](const PIRowDataC& oRow) {
        return GMP::Point3DC(oRow.m_dChainage - dOrigin, oRow.m_dHeight);
    };
    const PIRowDataC& oFirst = *GetRowDataAt(0);
    oBuild.oCurrent = fnPoint(oFirst);
    const double dStartChainage = oFirst.m_dChainage;
    int nCurveAnswer = 0;
    int nParabolaAnswer = 0;
    for (int nIndex = 1; nIndex + 1 < nCount; ++nIndex) {
        PIRowDataC& oRow = *GetRowDataAt(nIndex);
        const auto nRow = static_cast<std::uint16_t>(nIndex);
        const GMP::Point3DC oPVI = fnPoint(oRow);
        if (oRow.m_eType == PIE_None) {
            if (const std::int32_t eCode = AppendGrade(oBuild, oPVI, PIComputeResult::PCR_Failed); eCode != 0)
                return {eCode, nRow, &oRow};
            oBuild.oCurrent = oPVI;
            oRow.m_bNeighbourChanged = false;
            continue;
        }
        if (oRow.m_eType != PIE_Curve && oRow.m_eType != PIE_Parabola)
            return {PIComputeResult::PCR_Failed, nRow, &oRow};
        const bool bParabola = oRow.m_eType == PIE_Parabola;
        const std::int32_t eFailure = bParabola ? PIComputeResult::PCR_Parabola : PIComputeResult::PCR_Curve;
        if (oRow.m_eMethod == PIM_Unknown && AskMethod(oRow, bParabola, nCurveAnswer, nParabolaAnswer) != 0)
            return {PIComputeResult::PCR_Cancelled, nRow, &oRow};
        const GMP::SegmentPtrC poCurve =
            MakeVerticalCurve(oRow, fnPoint(*GetRowDataAt(nIndex - 1)), oPVI, fnPoint(*GetRowDataAt(nIndex + 1)));
        if (poCurve == nullptr)
            return {eFailure, nRow, &oRow};
        if (const std::int32_t eCode = AppendGrade(oBuild, poCurve->GetFromPoint(), eFailure); eCode != 0)
            return {eCode, nRow, &oRow};
        if (Counts(poCurve->GetLength()) && oBuild.oAlignment.AddSegment(poCurve.get()) != 0)
            return {eFailure, nRow, &oRow};
        oBuild.oCurrent = poCurve->GetToPoint();
        oRow.m_bNeighbourChanged = false;
    }
    PIRowDataC& oLast = *GetRowDataAt(nCount - 1);
    const auto nLast = static_cast<std::uint16_t>(nCount - 1);
    if (oLast.m_eType != PIE_None)
        return {PIComputeResult::PCR_LastNotPlain, nLast, &oLast};
    if (const std::int32_t eCode = AppendGrade(oBuild, fnPoint(oLast), PIComputeResult::PCR_Failed); eCode != 0)
        return {eCode, nLast, &oLast};
    if (oBuild.oAlignment.IsEmpty())
        return NothingToWrite();
    if (!WriteBack(std::move(oBuild.oAlignment), dStartChainage))
        return {PIComputeResult::PCR_Failed, 0, nullptr};
    return {PIComputeResult::PCR_Ok, 0, nullptr};
}

} // namespace KVE
