/*
 * Computes the design shift at a distance along a range, keeps the slope options in a
 * configuration archive and resets parts of the task data. Loading and storing both go through
 * ForEachOption, so that values are read in the order in which they were written. ResetJobPart and
 * ResetShifts complement each other: the first keeps the shifts that the second clears.
 */
#include "Data/KVX_TaskData.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "CTT_Compare.hpp"
#include "ODM_Application.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

constexpr int SLOPE_OPTIONS_SET = 27;
// Raise this when the order, number or type of the values in ForEachOption changes. LoadSettings
// refuses other versions, and without that an old entry would be read into the wrong members.
constexpr std::uint32_t SLOPE_OPTIONS_VERSION = 1;

/// In the order of the archive entry.
template <class OptionsT, class VisitorT>
void ForEachOption(OptionsT& oOptions, VisitorT fnVisit)
{
    fnVisit(oOptions.m_bApplyAdvSlope);
    fnVisit(oOptions.m_nSlopeMethod);
    fnVisit(oOptions.m_dRailOvBattCut);
    fnVisit(oOptions.m_dRailOvGrndCut);
    fnVisit(oOptions.m_dRailOvBattFill);
    fnVisit(oOptions.m_dRailOvGrndFill);
    fnVisit(oOptions.m_dRefOffset);
    fnVisit(oOptions.m_dTravellerHeight);
    fnVisit(oOptions.m_nSlopeMethodOption);
}

/// The part of a change that two equal arcs, level at both ends and meeting half way, have made at x.
double ComputeReverseCurve(double dX, double dLength, double dChange)
{
    // Without a change the radius below would be a division by zero.
    if (dChange == 0.0)
        return 0.0;
    // Length 40 and change 2 give 1604 / 8 = 200.5. At half way the base is 199.5 and the rise 400
    // / 400 = 1, half of the change.
    const double dRadius = (dLength * dLength + dChange * dChange) / (4.0 * std::abs(dChange));
    const auto Rise = [&](double dRun) {
        const double dBase = std::sqrt(std::max(dRadius * dRadius - dRun * dRun, 0.0));
        // Equals radius minus base, but avoids the loss of digits when a large radius makes the
        // two almost the same.
        return std::copysign(dRun * dRun / (dRadius + dBase), dChange);
    };
    return dX <= dLength / 2.0 ? Rise(dX) : dChange - Rise(dLength - dX);
}

} // namespace

ValueC DesignShiftC::GetShiftAt(double dDistance, double dBegin, double dEnd) const
{
    const bool bBefore = !CTT::IsGreaterEqual(dDistance, dBegin);
    if (bBefore || !CTT::IsLessEqual(dDistance, dEnd)) {
        // A constant shift uses only the begin value, so that value also holds after the end.
        if (m_eBeforeAfter == BEAF_Parallel)
            return bBefore || m_eKind == SHIFT_Constant ? m_dShiftBegin : m_dShiftEnd;
        return m_eBeforeAfter == BEAF_Step ? ValueC(0.0) : ValueC();
    }

    const double dChange = m_dShiftEnd - m_dShiftBegin;
    // An empty range gives part 0 and so the begin shift.
    const double dPart = dEnd > dBegin ? (dDistance - dBegin) / (dEnd - dBegin) : 0.0;
    switch (m_eKind) {
    case SHIFT_Constant: return m_dShiftBegin;
    case SHIFT_Linear: return m_dShiftBegin + dChange * dPart;
    // Level at both ends. From 1 to 3 at a quarter of the way: 1 + 2 * 0.0625 * 2.5 = 1.3125.
    case SHIFT_Parabolic: return m_dShiftBegin + dChange * dPart * dPart * (3.0 - 2.0 * dPart);
    case SHIFT_ReverseCurve: return m_dShiftBegin + ComputeReverseCurve(dDistance - dBegin, dEnd - dBegin, dChange);
    default: VERIFY(false); return {};
    }
}

bool SlopeOptionsC::LoadSettings()
{
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, SLOPE_OPTIONS_SET);
    // On failure the members keep the values they had.
    if (!oArchive.Load() || oArchive.GetVersionNumber() != SLOPE_OPTIONS_VERSION)
        return false;
    ForEachOption(*this, [&](auto& oValue) { oArchive.Read(oValue); });
    return true;
}

bool SlopeOptionsC::StoreSettings() const
{
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, SLOPE_OPTIONS_SET, SLOPE_OPTIONS_VERSION);
    ForEachOption(*this, [&](auto oValue) { oArchive.Write(oValue); });
    return oArchive.Store();
}

// Members not named in the initializer fall back to their defaults, so a new member that has to
// survive must be added there. If the slope options cannot be loaded, their defaults remain.
void TaskDataC::ResetJobPart()
{
    *this = {.m_oShiftHoriz = m_oShiftHoriz, .m_oShiftVert = m_oShiftVert, .m_ulShiftChainClId = m_ulShiftChainClId};
    m_oSlope.LoadSettings();
}

void TaskDataC::ResetShifts()
{
    m_oShiftHoriz = {};
    m_oShiftVert = {};
    m_ulShiftChainClId = 0;
}

} // namespace KVX
