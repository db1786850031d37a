/*
 * Turns the surveyor's stored choice of points into a filter for the job's queries, and keeps that
 * choice in the configuration set. GetCurrent and SetCurrent load and store it through Read and
 * Write, which share one member list. GetFilter merges it into a caller's filter, and Select runs
 * the merged filter in the setting's own order.
 */
#include "Points/QAF_DMPointFilterSetting.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Settings/QAF_PlatformSets.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace QAF {

namespace {

// Names the stored members in one place, so that Read and Write cannot differ in their order.
template <class SettingT, class VisitT>
void VisitValues(SettingT& oSetting, VisitT fnVisit)
{
    fnVisit(oSetting.eKind, oSetting.eOrder, oSetting.strFirstId, oSetting.strLastId, oSetting.strIdMask,
            oSetting.dFirstDay, oSetting.dLastDay, oSetting.eClass, oSetting.eSensor, oSetting.strCodeMask,
            oSetting.strCentreId, oSetting.dRadius);
}

std::optional<StringC> UnlessEmpty(const StringC& strText)
{
    return strText.IsEmpty() ? std::nullopt : std::optional(strText);
}

// Gives no circle when the centre is missing or has no plan position; GetFilter then lists one
// record per name instead.
std::optional<ODM::PointFilterC::CircleC> FindCircle(const ODM::DbDatabaseC& oJob, const StringC& strCentreId,
                                                     double dRadius)
{
    const ODM::PointRefC oCentre = ODM::FindPoint(oJob, strCentreId);
    if (!oCentre)
        return {};
    const SDI::PositionC oPosition = oCentre.GetGridPosition();
    if (!oPosition.HasPlan())
        return {};
    return ODM::PointFilterC::CircleC{oPosition.dEast, oPosition.dNorth, dRadius};
}

} // namespace

// Narrows its own copy of the caller's filter: class masks are intersected, whereas an id range,
// mask or sensor replaces the caller's. An undefined day leaves the caller's time as it was.
ODM::PointFilterC DMPointFilterSettingC::GetFilter(const ODM::DbDatabaseC& oJob, ODM::PointFilterC oFilter) const
{
    // Days are cut to whole numbers, so a last day of 100.6 becomes 100.999999999 and takes in
    // that whole day.
    constexpr double LAST_MOMENT_OF_DAY = 1.0 - 1e-9;

    oFilter.nExcludedFlags |= ODM::PF_Deleted;
    switch (eKind) {
    case FK_HighestClass:
        // The first-ranking record of an id may be of a class that the caller does not want.
        oFilter.bOnePerName |= oFilter.nClassMask == ODM::ALL_CLASSES;
        break;
    case FK_IdRange:
        oFilter.strFirstName = UnlessEmpty(strFirstId);
        oFilter.strLastName = UnlessEmpty(strLastId);
        break;
    case FK_IdMask: oFilter.strNameMask = UnlessEmpty(strIdMask); break;
    case FK_All: break;
    case FK_Time:
        if (!IsUndefined(dFirstDay))
            oFilter.dFirstTime = std::floor(dFirstDay);
        if (!IsUndefined(dLastDay))
            oFilter.dLastTime = std::floor(dLastDay) + LAST_MOMENT_OF_DAY;
        break;
    case FK_Class: oFilter.nClassMask &= ODM::ToMask(eClass); break;
    case FK_Instrument: oFilter.eSensor = eSensor; break;
    case FK_Code: oFilter.strCodeMask = UnlessEmpty(strCodeMask); break;
    case FK_Radius:
        oFilter.oCircle = FindCircle(oJob, strCentreId, dRadius);
        oFilter.bOnePerName |= !oFilter.oCircle;
        break;
    }
    return oFilter;
}

ODM::SelectionC<ODM::PointRefC> DMPointFilterSettingC::Select(const ODM::DbDatabaseC& oJob) const
{
    return ODM::SelectPoints(oJob, GetFilter(oJob), eOrder);
}

void DMPointFilterSettingC::Read(CPI::ConfigSetArchiveC& oArchive)
{
    bool bComplete = false;
    // The fold stops at the first value that fails to read; the reset below keeps the values
    // already taken from standing beside unread ones.
    VisitValues(*this, [&](auto&... aValues) { bComplete = (oArchive.Read(aValues) && ...); });
    if (!bComplete)
        Reset();
}

void DMPointFilterSettingC::Write(CPI::ConfigSetArchiveC& oArchive) const
{
    VisitValues(*this, [&](const auto&... aValues) { (oArchive.Write(aValues), ...); });
}

DMPointFilterSettingC DMPointFilterSettingC::GetCurrent()
{
    DMPointFilterSettingC oSetting;
    CPI::ConfigSetArchiveC oArchive(APP_BASE_SETTINGS, SET_PointFilter);
    if (oArchive.Load())
        oSetting.Read(oArchive);
    return oSetting;
}

void DMPointFilterSettingC::SetCurrent(const DMPointFilterSettingC& oSetting)
{
    CPI::ConfigSetArchiveC oArchive(APP_BASE_SETTINGS, SET_PointFilter, 1);
    oSetting.Write(oArchive);
    VERIFY(oArchive.Store());
}

} // namespace QAF
