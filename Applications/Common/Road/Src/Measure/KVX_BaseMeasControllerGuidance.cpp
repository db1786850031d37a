// The approach beep and the orientation point of the measuring screen.

#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Jobs/QAF_JobHelper.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"
#include "Measure/KVX_BaseMeasController.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "SDI_Conversion.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

using SettingsT = RoadConfigModelC;

// BEEPDISTANCE_1D ignores the sign of the height difference, so above and below count alike.
// BEEPDISTANCE_3D joins plan and height: 3.0 in plan and 4.0 in height give 5.0.
double GetDistanceToGo(const SetoutModelC& oModel, int nKind)
{
    const GMP::Point3DC oPole = oModel.GetCoordinates(MVI_ActEst, MVI_ActNor, MVI_ActHgt);
    const GMP::Point3DC oTarget = oModel.GetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt);
    switch (nKind) {
    case BEEPDISTANCE_1D: return std::abs(oModel.GetDouble(MVI_BlsCutFil).GetDbl());
    case BEEPDISTANCE_2D: return oPole.GetClosestDistance(oTarget);
    case BEEPDISTANCE_3D: return std::hypot(oPole.GetClosestDistance(oTarget), oPole.GetZ() - oTarget.GetZ());
    default: return UNDEFINED;
    }
}

/// Notes the name of the point that is found, which may be null, and gives its grid position.
GMP::Point3DC NotePoint(int nNameItemId, const std::function<ODM::PointRefC()>& fnFind)
{
    // Stays empty when no point is found, which the callers turn into their false result.
    GMP::Point3DC oPosition;
    QAF::ReadFromJob([&] {
        const ODM::PointRefC oPoint = fnFind();
        // Without a point the name is overwritten with an empty one, so the settings don't keep
        // the name of a point that is gone.
        VERIFY(ActiveSettings().SetItemVal(nNameItemId, oPoint ? oPoint.GetName() : StringC()));
        if (oPoint)
            oPosition = SDI::ToGeoPoint(oPoint.GetGridPosition());
    });
    return oPosition;
}

void SetOrientationPoint(const GMP::Point3DC& oPoint)
{
    ActiveSetoutModel()->SetCoordinates(MVI_LstEst, MVI_LstNor, MVI_LstHgt, oPoint);
}

/// The point of that name or, if it is gone, the one that the settings' line would offer.
ODM::PointRefC FindKnownPoint()
{
    const ODM::DbDatabaseC oJob = JobSelectionInfoC::Instance()->GetJobOfKnownPoints();
    const StringC strName = ActiveSettings().GetItemString(SettingsT::MI_strKnowPoint);
    if (const ODM::PointRefC oPoint = ODM::FindPoint(oJob, strName))
        return oPoint;
    return QAF::DataManagementPointCtrlC(oJob, {}).GetSelectedPointRef();
}

} // namespace

// The name is noted under every orientation, but the model's orientation point changes only if the
// last point is the one in use. The result tells whether a point was found, not whether it is
// used.
bool BaseMeasControllerC::UpdateLastPointOrientation()
{
    const GMP::Point3DC oPoint =
        NotePoint(SettingsT::MI_strLastPoint, [] { return ODM::FindLastPoint(QAF::GetMeasJob()); });
    if (ActiveSettings().GetOrientation() == ORIENTATE_LastPoint)
        SetOrientationPoint(oPoint);
    return !oPoint.IsEmpty();
}

bool BaseMeasControllerC::UpdateKnownPointOrientation()
{
    const GMP::Point3DC oPoint = NotePoint(SettingsT::MI_strKnowPoint, FindKnownPoint);
    const OrientationT eOrientation = ActiveSettings().GetOrientation();
    // Both kinds of point share the MVI_Lst coordinates. They are left alone while the last point
    // owns them, and emptied for an orientation that needs no point.
    if (eOrientation != ORIENTATE_LastPoint)
        SetOrientationPoint(eOrientation == ORIENTATE_KnownPoint ? oPoint : GMP::Point3DC());
    return !oPoint.IsEmpty();
}

// Gives how much of the start distance is already covered, cut to a whole number: with a start of
// 10.0 and 2.5 to go it is 75, and on the target 100. At the start distance or beyond there is no
// value.
std::optional<int> BaseMeasControllerC::GetApproachPercent() const
{
    const int nKind = ActiveSettings().GetItemInt(SettingsT::MI_nBeepFasterDistType);
    const double dTyped = std::abs(ActiveSettings().GetItemDouble(SettingsT::MI_dBeepStartDistance));
    // Plan distances come from grid coordinates, so the typed distance loses the scale factor
    // first. A pure height difference is compared as typed.
    const double dStart = nKind == BEEPDISTANCE_1D ? dTyped : RemoveScaleFactor(dTyped).GetDbl();
    const double dDistance = GetDistanceToGo(*ActiveSetoutModel(), nKind);
    // Written as a negation so that a NaN distance also ends here. A start distance of 0 does too,
    // which keeps the division below from dividing by zero.
    if (!(dDistance < dStart))
        return std::nullopt;
    return static_cast<int>((1.0 - dDistance / dStart) * 100.0);
}

// With the setting off there is no percentage, so SetBeep silences a beep that may still be
// sounding.
void BaseMeasControllerC::UpdateBeep(bool bForce)
{
    const std::optional<int> oPercent =
        ActiveSettings().GetItemBool(SettingsT::MI_bBeepFaster) ? GetApproachPercent() : std::nullopt;
    SetBeep(oPercent, bForce);
}

void BaseMeasControllerC::SetBeep(std::optional<int> oPercent, bool bRestart)
{
    // The sensor's signal is passed the opposite of the approach beep, so it is switched off
    // before the beep sounds.
    SetSensorSignal(!oPercent);
    if (oPercent)
        m_oBeep.Sound(*oPercent, bRestart);
    else
        m_oBeep.Stop();
}

} // namespace KVX
