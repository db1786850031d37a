/*
 * Keeps the reference plane in use, turns positions into distances from it, and writes the results
 * to the job. LoadPlane has to succeed first: while the plane is empty, distances stay unset and
 * plane coordinates come back as nullopt. A measured or selected position goes through
 * ConvPosition to the grid, then through MapPosition2GeoPoint to a geometry point that the plane
 * can measure or transform. UpdateCurrentDeltas and SetSelectedTechPt share m_aoDelta and notify
 * observers, while ComputeDeltasOf returns its values for a stored point. CreateDbApplSettings
 * fills the application record under which the point results are filed.
 */
#include "REP_Model.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Result.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "QAF_Texts.hpp"
#include "REP_Config.hpp"
#include "REP_DefineRefPlaneModel.hpp"
#include "REP_Tables.hpp"
#include "REP_Texts.hpp"
#include "REP_Util.hpp"
#include "SDI_Conversion.hpp"
#include "UTL_Format.hpp"
#include "UTL_Undefined.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace REP {

namespace {

// The survey pages keep an archive of their own under the same APPLICATION with set number 3, so
// the two numbers must stay different.
constexpr int MODEL_SET = 1;
// LoadSettings accepts this version alone. Raise it when the order or type of the values in
// StoreSettings changes, or older settings would be read into the wrong members.
constexpr std::uint32_t MODEL_VERSION = 1;

// The names go into the job record as they stand, through SetTaskName. A number outside the three
// tasks gives nullptr, which CreateDbApplSettings checks before it writes anything.
const char* TaskName(int nTask)
{
    switch (nTask) {
    case RefPlaneModelC::TSK_MeasOnPlane: return "Measure to Plane";
    case RefPlaneModelC::TSK_ScanPlane: return "Scan Plane";
    case RefPlaneModelC::TSK_ScanSurface: return "Scan Surface";
    default: return nullptr;
    }
}

StringC YesNo(bool bYes)
{
    return StringC(bYes ? QAF::V_YES_TOK : QAF::V_NO_TOK);
}

/// Where a position that has no place against the plane lies on the grid: a position without a height, or with one
/// that has no orthometric form, still has its easting and northing. Its height is left out.
SDI::PositionC GridPlanOf(const SDI::PositionC& oPosition)
{
    if (!oPosition.HasPlan())
        return {};
    const std::optional<SDI::PositionC> oGrid = SDI::TryToGrid(oPosition);
    // A conversion that yields NaN or infinity counts as failed, and the empty position tells the
    // caller that there is nothing to show.
    if (!oGrid || !std::isfinite(oGrid->dEast) || !std::isfinite(oGrid->dNorth))
        return {};
    return SDI::PositionC::FromEastNorth(oGrid->dEast, oGrid->dNorth);
}

} // namespace

RefPlaneModelC::~RefPlaneModelC() = default;

// Reads the values in the order in which StoreSettings writes them: task, stored-plane flag, plane
// ID. Without an archive, or with another version, it returns early and the members keep what they
// had.
void RefPlaneModelC::LoadSettings()
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, MODEL_SET);
    if (!oArchive.Load())
        return;
    const std::optional<std::uint32_t> oVersion = oArchive.GetVersionNumber();
    if (!VERIFY(oVersion) || *oVersion != MODEL_VERSION)
        return;
    m_nSelectedTask = oArchive.ReadLong(TSK_MeasOnPlane);
    m_bStoredPlane = oArchive.ReadLong(1) != 0;
    m_strPlaneId = oArchive.ReadString();
}

void RefPlaneModelC::StoreSettings() const
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, MODEL_SET, MODEL_VERSION);
    oArchive.WriteLong(m_nSelectedTask);
    oArchive.WriteLong(m_bStoredPlane ? 1 : 0);
    oArchive.WriteString(m_strPlaneId);
    VERIFY(oArchive.Store());
}

// Rebuilds m_oPlane from the stored feature through a temporary definition model. A null reference
// changes nothing. m_oPlaneRef is set before the plane is created, so after a failed CreatePlane
// it already names the new plane, while the grid flag and the plane ID are still those from
// before.
bool RefPlaneModelC::LoadPlane(const ODM::FeatureRefC& oPlane)
{
    if (!oPlane)
        return false;
    m_oPlaneRef = oPlane;
    UTL::RefPtrC<DefineReferencePlaneModelC> poDefinition(new DefineReferencePlaneModelC(GetDatabase(), this));
    poDefinition->LoadPlane(oPlane);
    poDefinition->UpdatePoints(false, true);
    if (!poDefinition->CreatePlane(m_oPlane, false))
        return false;
    poDefinition->ApplyOffset(m_oPlane);
    m_bUseGridCoord = poDefinition->IsLocalPlaneCoordSysNotUsed();
    m_strPlaneId = poDefinition->GetPlaneId();
    return true;
}

// Fills the two m_aoDelta entries of one source and leaves the notification to the caller. The
// position must already be on the grid; both callers run ConvPosition first.
void RefPlaneModelC::ComputeDeltas(const SDI::PositionC& oGridPosition, DeltaSourceT eSource)
{
    // Both entries are cleared before anything can fail, so a position that cannot be mapped does
    // not keep the distances of the one before it.
    m_aoDelta[DK_Height][eSource].reset();
    m_aoDelta[DK_Distance][eSource].reset();
    GMP::Point3DC oGmpPt;
    if (!VERIFY(QAF::DBCommonFunctionsC::MapPosition2GeoPoint(oGridPosition, oGmpPt)))
        return;
    double dDistance = 0.0;
    if (m_oPlane.GetClosestDistance(oGmpPt, dDistance, GMP::PlaneC::e3D) == GMP::GMP_OK && std::isfinite(dDistance))
        m_aoDelta[DK_Distance][eSource] = dDistance;
    // A vertical plane has no single height at a point's easting and northing, so only the 3D
    // distance is given. On other planes the two differ with the slope: a point 2 m straight above
    // a plane inclined by 45 degrees has a height difference of 2 m in size but a 3D distance of
    // about 1.414 m.
    if (m_oPlane.IsVertical())
        return;
    if (m_oPlane.GetClosestDistance(oGmpPt, dDistance, GMP::PlaneC::eVertical) == GMP::GMP_OK &&
        std::isfinite(dDistance))
        m_aoDelta[DK_Height][eSource] = dDistance;
}

void RefPlaneModelC::UpdateCurrentDeltas(const SDI::PositionC& oPosition)
{
    // ConvPosition changes its argument, so it gets a copy. When it fails, GridPlanOf still needs
    // the position as it came in.
    SDI::PositionC oGrid = oPosition;
    m_bCurrentOnSight = false;
    if (m_oPlane.IsEmpty() || !ConvPosition(oGrid)) {
        m_aoDelta[DK_Height][DS_Current].reset();
        m_aoDelta[DK_Distance][DS_Current].reset();
        m_oCurrentGrid = GridPlanOf(oPosition);
    } else {
        ComputeDeltas(oGrid, DS_Current);
        m_oCurrentGrid = oGrid;
    }
    // Sent on failure as well, so that observers also learn when distances have gone.
    GetSubject().Notify(NT_CurrentDeltasChanged);
}

// Gives the same two distances as ComputeDeltas, and the plane coordinates too, but leaves
// m_aoDelta and the observers alone. A stored record thus depends on the position passed in and
// not on the one that is current. Each member stays empty where its value cannot be computed.
RefPlaneModelC::DeltasC RefPlaneModelC::ComputeDeltasOf(const SDI::PositionC& oPosition) const
{
    DeltasC oDeltas;
    SDI::PositionC oGrid = oPosition;
    GMP::Point3DC oGmpPt;
    if (m_oPlane.IsEmpty() || !ConvPosition(oGrid) || !QAF::DBCommonFunctionsC::MapPosition2GeoPoint(oGrid, oGmpPt))
        return oDeltas;
    double dDistance = 0.0;
    if (m_oPlane.GetClosestDistance(oGmpPt, dDistance, GMP::PlaneC::e3D) == GMP::GMP_OK && std::isfinite(dDistance))
        oDeltas.oDistance = dDistance;
    if (!m_oPlane.IsVertical() &&
        m_oPlane.GetClosestDistance(oGmpPt, dDistance, GMP::PlaneC::eVertical) == GMP::GMP_OK &&
        std::isfinite(dDistance))
        oDeltas.oHeight = dDistance;
    oDeltas.oLocal = GetPlaneCoordinates(oGrid);
    return oDeltas;
}

void RefPlaneModelC::WriteMeasurePntsResult(const ODM::PointRefC& oPoint, const ODM::ApplicationRefC& oApplication,
                                            const SDI::PositionC& oPosition) const
{
    ODM::DbResultC oResult;
    oResult.oParent = oApplication;
    oResult.oPoint = oPoint;
    oResult.strName = StringC(ScanningPntsResultAccessorC::GetPointInfoText());
    oResult.nKind = 2;
    MeasurePntsResultAccessorC oAccessor(GetDatabase().Add(oResult));
    const DeltasC oDeltas = ComputeDeltasOf(oPosition);
    if (oDeltas.oDistance)
        oAccessor.SetDeltaDFromPlane(*oDeltas.oDistance);
    // Empty on a vertical plane, where the record then gets no height difference from here.
    if (oDeltas.oHeight)
        oAccessor.SetDeltaHtFromPlane(*oDeltas.oHeight);
    if (oDeltas.oLocal) {
        oAccessor.SetXCoordinate(oDeltas.oLocal->GetX());
        oAccessor.SetYCoordinate(oDeltas.oLocal->GetY());
        oAccessor.SetZCoordinate(oDeltas.oLocal->GetZ());
    }
}

// With bRead the point is read from the job and its position and distances are computed anew.
// Without it only the reference changes, and the earlier position and distances stay. Observers
// are notified either way.
void RefPlaneModelC::SetSelectedTechPt(const ODM::PointRefC& oPoint, bool bRead)
{
    m_oSelectedTechPt = oPoint;
    if (bRead) {
        // If the read or the conversion fails, or there is no plane, the position stays empty.
        // CalcOffsetTabbedControllerC relies on that to refuse storing.
        m_oPosSelected = {};
        m_aoDelta[DK_Height][DS_Selected].reset();
        m_aoDelta[DK_Distance][DS_Selected].reset();
        SDI::PositionC oPosition;
        StringC strPointId;
        if (ReadDbPoint(oPoint, oPosition, strPointId) && ConvPosition(oPosition) && !m_oPlane.IsEmpty()) {
            m_oPosSelected = oPosition;
            ComputeDeltas(m_oPosSelected, DS_Selected);
        }
    }
    GetSubject().Notify(NT_SelectedPointChanged);
}

// TransformToPlane works in place: oGmpPt goes in with grid coordinates and comes out in the
// plane's system. Plan and height are both required, because the transformation needs a full point
// in space.
std::optional<GMP::Point3DC> RefPlaneModelC::GetPlaneCoordinates(const SDI::PositionC& oGridPosition) const
{
    GMP::Point3DC oGmpPt;
    if (m_oPlane.IsEmpty() || !oGridPosition.HasPlan() || !oGridPosition.HasHeight() ||
        !QAF::DBCommonFunctionsC::MapPosition2GeoPoint(oGridPosition, oGmpPt) || !m_oPlane.TransformToPlane(oGmpPt))
        return std::nullopt;
    return oGmpPt;
}

// Stores the distances that SetSelectedTechPt computed last, without reading the point again. They
// belong to the selected point only if it was selected with bRead set.
bool RefPlaneModelC::StoreComparePoint(const ODM::ApplicationRefC& oApplication)
{
    if (!VERIFY(oApplication) || !m_oSelectedTechPt)
        return false;
    return QAF::WriteToJob([&] {
        ODM::DbResultC oResult;
        oResult.oParent = oApplication;
        oResult.oPoint = m_oSelectedTechPt;
        oResult.strName = StringC("Compare point");
        const ODM::ResultRefC oRecord = GetDatabase().Add(oResult);
        MeasurePntsResultAccessorC oAccessor(oRecord);
        if (const auto oDistance = GetDelta(DK_Distance, DS_Selected))
            oAccessor.SetDeltaDFromPlane(*oDistance);
        if (const auto oHeight = GetDelta(DK_Height, DS_Selected))
            oAccessor.SetDeltaHtFromPlane(*oHeight);
        if (const auto oLocal = GetPlaneCoordinates(m_oPosSelected)) {
            oAccessor.SetXCoordinate(oLocal->GetX());
            oAccessor.SetYCoordinate(oLocal->GetY());
            oAccessor.SetZCoordinate(oLocal->GetZ());
        }
        if (!oAccessor.Exists())
            oAccessor.WriteDefaults();
    });
}

namespace {

/// The origin point of the plane, in the plane's system, where it can be read and placed.
void WriteOrigin(ApplSettingsAccessorC& oSettings, const ODM::PointRefC& oOrigin, const REP_PlaneC& oPlane)
{
    SDI::PositionC oOriginPos;
    StringC strOriginId;
    if (!ReadDbPoint(oOrigin, oOriginPos, strOriginId))
        return;
    VERIFY(ConvPlaneDefPoint(strOriginId, false, oOriginPos));
    GMP::Point3DC oGmpPosOrigin;
    VERIFY(QAF::DBCommonFunctionsC::MapPosition2GeoPoint(oOriginPos, oGmpPosOrigin));
    // The ID and the coordinates are set together or not at all, so the record does not name an
    // origin without its place.
    if (oPlane.TransformToPlane(oGmpPosOrigin)) {
        oSettings.SetOriginPntId(strOriginId);
        oSettings.SetOriginX(oGmpPosOrigin.GetX());
        oSettings.SetOriginY(oGmpPosOrigin.GetY());
        oSettings.SetOriginZ(oGmpPosOrigin.GetZ());
    }
}

/// The total station's station in the plane's system. One that cannot be placed is stored undefined, never as the
/// defaults' 0, 0, 0.
void WriteStation(ApplSettingsAccessorC& oSettings, const SDI::PositionC& oStation, const REP_PlaneC& oPlane)
{
    GMP::Point3DC oLocal;
    // The order matters: the mapping fills oLocal and the transformation then converts it. If one
    // step fails, all three axes become undefined, so grid values are not stored as plane
    // coordinates.
    const bool bPlaced = oStation.HasPlan() && oStation.HasHeight() &&
                         QAF::DBCommonFunctionsC::MapPosition2GeoPoint(oStation, oLocal) &&
                         oPlane.TransformToPlane(oLocal);
    oSettings.SetStationX(bPlaced ? oLocal.GetX() : UTL::UNDEFINED);
    oSettings.SetStationY(bPlaced ? oLocal.GetY() : UTL::UNDEFINED);
    oSettings.SetStationZ(bPlaced ? oLocal.GetZ() : UTL::UNDEFINED);
}

/// A record of each point that defines the plane: its place in the plane's system, whether it is used, and its
/// distance from the plane against the limit.
void WriteDefinitionPoints(const ODM::DbDatabaseC& oJob, const ODM::ApplicationRefC& oApplication,
                           const GMP::MultipointC& oPoints, const REP_PlaneC& oPlane, double dLimit)
{
    // Runs over disabled points as well; the use flag in each record tells them apart.
    for (int i = 0; i < oPoints.GetPointCount(); ++i) {
        ODM::DbResultC oResult;
        oResult.oParent = oApplication;
        oResult.oPoint = ODM::PointRefC(oJob, oPoints.GetJobPointId(i));
        // Names count from 1, so index 0 becomes "Def Point 1".
        oResult.strName = UTL::Format("Def Point %d", i + 1);
        oResult.nKind = 2;
        PlaneDefPntsAccessorC oDefPoint(oJob.Add(oResult));
        GMP::Point3DC oLocal = oPoints.GetPoint(i);
        oDefPoint.SetUseFlag(YesNo(oPoints.IsEnabled(i)));
        // A point without a position has no place on the plane and no distance from it: both are stored undefined,
        // never as the defaults' 0.
        double dDeltaD = UTL::UNDEFINED;
        const bool bHasPosition = !oLocal.IsEmpty();
        // The distance has to be taken before TransformToPlane, which overwrites oLocal with plane
        // coordinates.
        if (bHasPosition)
            VERIFY(GMP::GMP_OK == oPlane.GetClosestDistance(oLocal, dDeltaD, GMP::PlaneC::e3D));
        const bool bPlaced = bHasPosition && oPlane.TransformToPlane(oLocal);
        oDefPoint.SetXCoordinate(bPlaced ? oLocal.GetX() : UTL::UNDEFINED);
        oDefPoint.SetYCoordinate(bPlaced ? oLocal.GetY() : UTL::UNDEFINED);
        oDefPoint.SetZCoordinate(bPlaced ? oLocal.GetZ() : UTL::UNDEFINED);
        // The sign is dropped, so both sides of the plane are treated alike. With a limit of 0.020
        // a distance of -0.025 is out, while one equal to the limit is still within it.
        oDefPoint.SetOutOfLimit(YesNo(std::fabs(dDeltaD) > dLimit));
        oDefPoint.SetDeltaDFromPlane(dDeltaD);
    }
}

} // namespace

// The record, the configuration and the task name are checked ahead of WriteToJob, so a missing
// one fails without touching the job.
bool RefPlaneModelC::CreateDbApplSettings(const ODM::ApplicationRefC& oApplication)
{
    if (!VERIFY(oApplication))
        return false;
    const ConfigModelC* poConfig = GetLastUsedConfigModel();
    if (!VERIFY(poConfig))
        return false;
    const double dLimit = poConfig->m_dPlaneDefDist;
    const char* szTask = TaskName(m_nSelectedTask);
    if (!VERIFY(szTask))
        return false;

    return QAF::WriteToJob([&] {
        ApplSettingsAccessorC oSettings(oApplication);
        oSettings.SetTaskName(StringC(szTask));
        // For a surface scan the settings end with the task name; no plane, station or definition
        // points are written.
        if (m_nSelectedTask == TSK_ScanSurface)
            return true;

        UTL::RefPtrC<DefineReferencePlaneModelC> poDefinition(new DefineReferencePlaneModelC(GetDatabase(), this));
        poDefinition->LoadPlane(m_oPlaneRef);
        // Points moved or deleted since the plane was stored must not give stale results.
        poDefinition->UpdatePoints(false, true);
        // Built apart from m_oPlane, which stays as LoadPlane left it. ApplyOffset is not called
        // on this one; the offset is recorded below as a value of its own.
        REP_PlaneC oPlane;
        if (!VERIFY(poDefinition->CreatePlane(oPlane, false)))
            return false;

        oSettings.SetPlaneId(poDefinition->GetPlaneId());
        oSettings.SetDeltaDLimit(dLimit);
        // The maximum and the standard deviation are set only where the definition has them.
        if (poDefinition->HasDeltaDistMax())
            oSettings.SetDeltaDMax(poDefinition->GetDeltaDistMax());
        if (poDefinition->HasDefPntsStdDev())
            oSettings.SetStdDev(poDefinition->GetDefPntsStdDev());
        const GMP::MultipointC& oPoints = *poDefinition->GetMultipoint();
        // Counts the points in use, whereas WriteDefinitionPoints adds a record for each point. Of
        // five points with one disabled, this stores 4 and five records follow.
        oSettings.SetNoOfPoints(static_cast<std::uint32_t>(oPoints.GetEnabledPointCount()));

        // With no setup station the station fields are not touched here; WriteStation marks them
        // undefined only for a station that exists but cannot be placed.
        if (const std::optional<SDI::PositionC> oStation = GetSetupStation())
            WriteStation(oSettings, *oStation, oPlane);
        WriteOrigin(oSettings, poDefinition->GetOriginPointRef(), oPlane);
        if (poDefinition->GetOffsetPointRef())
            oSettings.SetOffsetPntRef(poDefinition->GetOffsetPointRef());
        oSettings.SetOffsetValue(poDefinition->GetOffset());

        WriteDefinitionPoints(GetDatabase(), oApplication, oPoints, oPlane, dLimit);
        return true;
    });
}

} // namespace REP
