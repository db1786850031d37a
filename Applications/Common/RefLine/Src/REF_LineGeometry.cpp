/*
 * Converts between points and along/offset places on a reference line, compares a staked place
 * with a measured one, rates a height against a slope, and steps through a grid of along/offset
 * pairs. ComputePoint and ProjectPoint are inverse in along and offset because both apply the same
 * reversal and right shift, in opposite order. Missing values travel as UNDEFINED or an empty
 * optional. The grid stepper knows nothing of the line and yields only numbers.
 */
#include "REF_LineGeometry.hpp"

#include "UTL_Format.hpp"

#include <cmath>

namespace REF {

namespace {

/// Grid counts keep a step that lands on the end within a millimetre's thousandth.
constexpr double GRID_TOLERANCE = 1e-6;

} // namespace

// Drops the height of oPoint, so only its plan position is handed to the projection.
KSN::ProjectionPtrC FindNearestFoot(const KSN::StringlineC& oLine, const GMP::Point3DC& oPoint)
{
    return oLine.ProjectPointToNearest(GMP::Point3DC(oPoint.GetX(), oPoint.GetY()));
}

// Elements with an extension status are skipped, so the ends are those of the real line. oStart
// must come in empty, as a filled one is kept; with no usable element both outputs stay untouched.
void FindLineEnds(const KSN::StringlineC& oLine, GMP::Point3DC& oStart, GMP::Point3DC& oEnd)
{
    for (const KSN::ElementC& oElement : oLine.GetElements(KSN::ALN_Horizontal))
        if (oElement.eStatus == KSN::EXT_None && oElement.spSegment) {
            if (oStart.IsEmpty())
                oStart = oElement.spSegment->GetFromPoint();
            oEnd = oElement.spSegment->GetToPoint();
        }
}

RefLineGeometryC::RefLineGeometryC(KSN::StringlinePtrC spLine) : m_spLine(std::move(spLine))
{
    // Changes the line object behind the pointer, so other holders of that object see extensions
    // switched on too.
    if (m_spLine)
        m_spLine->SetExtensionsUsed(true);
}

double RefLineGeometryC::GetLength() const
{
    return m_spLine ? m_spLine->GetLength() : UNDEFINED;
}

std::optional<LinePlaceC> RefLineGeometryC::ComputePoint(double dAlong, double dOffset) const
{
    if (!m_spLine || !std::isfinite(dAlong) || !std::isfinite(dOffset))
        return {};
    const double dLength = GetLength();
    const double dLineOffset = dOffset + m_dRightShift;
    // Reversal mirrors both values. With length 100, right shift 0.5, along 30 and offset 2, the
    // line is evaluated at 70 and -2.5.
    const KSN::ProjectionPtrC spResult =
        m_bReversed ? m_spLine->Evaluate(dLength - dAlong, -dLineOffset) : m_spLine->Evaluate(dAlong, dLineOffset);
    if (!spResult || !spResult->GetDistance2D().IsValid())
        return {};
    LinePlaceC oPlace;
    oPlace.dAlong = dAlong;
    oPlace.dOffset = dOffset;
    const double dBaseHeight = spResult->GetBasePt().GetZ();
    oPlace.dLineHeight = IsUndefined(dBaseHeight) ? UNDEFINED : dBaseHeight + m_dUpShift;
    const GMP::Point3DC oPoint = spResult->GetPoint();
    oPlace.oPoint = GMP::Point3DC(oPoint.GetX(), oPoint.GetY(), oPlace.dLineHeight);
    return oPlace;
}

std::optional<LinePlaceC> RefLineGeometryC::ProjectPoint(const GMP::Point3DC& oPosition) const
{
    if (!m_spLine || IsUndefined(oPosition.GetX()) || IsUndefined(oPosition.GetY()))
        return {};
    const auto oNearest = m_spLine->ProjectToNearestInPlan(oPosition.GetX(), oPosition.GetY());
    if (!oNearest)
        return {};
    const double dDistance = oNearest->dDistance;
    const double dOffset = oNearest->dOffset;
    LinePlaceC oPlace;
    oPlace.dAlong = m_bReversed ? GetLength() - dDistance : dDistance;
    // Undoes the sign first and the shift second: -2.5 on a reversed line with shift 0.5 gives 2
    // again.
    oPlace.dOffset = (m_bReversed ? -dOffset : dOffset) - m_dRightShift;
    const double dBaseHeight = oNearest->oBasePt.GetZ();
    oPlace.dLineHeight = IsUndefined(dBaseHeight) ? UNDEFINED : dBaseHeight + m_dUpShift;
    // Unlike in ComputePoint, this is the base point on the line, not the point at the offset.
    oPlace.oPoint = GMP::Point3DC(oNearest->oBasePt.GetX(), oNearest->oBasePt.GetY(), oPlace.dLineHeight);
    return oPlace;
}

// Differences are defined minus measured: design 102.5 and measured 102.3 give 0.2. One undefined
// value blanks only its own difference.
StakeDifferencesC ComputeStakeDifferences(const LinePlaceC& oDefined, double dDesignHeight, const LinePlaceC& oFoot,
                                          double dMeasuredHeight)
{
    const auto fnDifference = [](double dA, double dB) {
        return IsUndefined(dA) || IsUndefined(dB) ? UNDEFINED : dA - dB;
    };
    return {.dAlong = fnDifference(oDefined.dAlong, oFoot.dAlong),
            .dAcross = fnDifference(oDefined.dOffset, oFoot.dOffset),
            .dHeight = fnDifference(dDesignHeight, dMeasuredHeight)};
}

SlopeValuesC ComputeSlopeValues(const RefSlopeC& oSlope, double dOffset, double dHeight)
{
    SlopeValuesC oValues;
    if (IsUndefined(dOffset))
        return oValues;
    oValues.dFromHinge = std::abs(dOffset - oSlope.dHingeOffset);
    // The angle is taken from the vertical, so the tangent is run per rise and has to divide the
    // distance below; zero is therefore refused.
    const double dRise = std::tan(oSlope.dAngleFromVertical);
    if (IsUndefined(dHeight) || IsUndefined(oSlope.dHingeHeight) || !std::isfinite(dRise) || dRise == 0.0)
        return oValues;
    // With hinge offset 5, hinge height 10, tangent 1 and a falling slope, offset 8 gives slope
    // height 7; a height of 7.5 then lies 0.5 above it.
    const double dSlopeHeight = oSlope.dHingeHeight + (oSlope.bFalling ? -1.0 : 1.0) * oValues.dFromHinge / dRise;
    oValues.dToSlope = dHeight - dSlopeHeight;
    oValues.dSlopeDistance = std::hypot(oValues.dFromHinge, dHeight - oSlope.dHingeHeight);
    return oValues;
}

GridStepperC::GridStepperC(double dAlongFrom, double dAlongTo, double dAlongStep, double dAcrossFrom, double dAcrossTo,
                           double dAcrossStep, bool bSerpentine)
    : m_dAlongFrom(dAlongFrom), m_dAlongTo(dAlongTo), m_dAlongStep(dAlongStep), m_dAcrossFrom(dAcrossFrom),
      m_dAcrossTo(dAcrossTo), m_dAcrossStep(dAcrossStep), m_bSerpentine(bSerpentine)
{
}

bool GridStepperC::IsValid() const
{
    for (const double dValue : {m_dAlongFrom, m_dAlongTo, m_dAlongStep, m_dAcrossFrom, m_dAcrossTo, m_dAcrossStep})
        if (!std::isfinite(dValue))
            return false;
    return m_dAlongStep > 0.0 && m_dAcrossStep > 0.0 && m_dAlongTo >= m_dAlongFrom && m_dAcrossTo >= m_dAcrossFrom;
}

int GridStepperC::GetColumnCount() const
{
    // The tolerance is in steps, not length: 0.3 / 0.1 comes out just below 3 and would lose the
    // last column. A range of 10 with step 3 gives 4 columns, ending at 9.
    return IsValid() ? static_cast<int>(std::floor((m_dAlongTo - m_dAlongFrom) / m_dAlongStep + GRID_TOLERANCE)) + 1
                     : 0;
}

int GridStepperC::GetRowCount() const
{
    return IsValid() ? static_cast<int>(std::floor((m_dAcrossTo - m_dAcrossFrom) / m_dAcrossStep + GRID_TOLERANCE)) + 1
                     : 0;
}

double GridStepperC::GetAlong() const
{
    const bool bBackwards = m_bSerpentine && m_nRow % 2 == 1;
    // m_nColumn counts visits within the row, not position. In odd serpentine rows of 4 columns,
    // visit 0 maps to column 3, right where the previous row ended.
    const int nColumn = bBackwards ? GetColumnCount() - 1 - m_nColumn : m_nColumn;
    return m_dAlongFrom + nColumn * m_dAlongStep;
}

double GridStepperC::GetOffset() const
{
    return m_dAcrossFrom + m_nRow * m_dAcrossStep;
}

StringC GridStepperC::GetPointId() const
{
    return UTL::Format("%+03.2f/%+03.2f", GetAlong(), GetOffset());
}

// Returns false at the last point and leaves the position there; an invalid grid has zero counts,
// so it stops at once.
bool GridStepperC::NextPoint()
{
    if (m_nColumn + 1 < GetColumnCount()) {
        ++m_nColumn;
        return true;
    }
    return NextRow();
}

bool GridStepperC::NextRow()
{
    if (m_nRow + 1 >= GetRowCount())
        return false;
    ++m_nRow;
    m_nColumn = 0;
    return true;
}

} // namespace REF
