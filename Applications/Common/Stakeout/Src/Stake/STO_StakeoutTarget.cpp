// The stakeout controller's choice of the target, and the reference data that it reads from the jobs.
#include "GMP_Polycurve.hpp"
#include "GUI_Gui.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Stake/STO_StakeoutController.hpp"

namespace STO {
namespace {

enum MessageT {
    MSG_NoTarget = 5203,
    MSG_LastPoint = 10005010,
    MSG_NearestPoint = 10005015,
    MSG_OrientRefPt = 10005030,
};

/// Nothing for a point that is gone.
std::optional<ODM::DbPointC> ReadPoint(const ODM::PointRefC& oPoint)
{
    std::optional<ODM::DbPointC> oRecord;
    if (oPoint)
        QAF::ReadFromJob([&] { oRecord = oPoint.Get(); }, QAF::MSG_Silent);
    return oRecord && (oRecord->nFlags & ODM::PF_Deleted) == 0 ? oRecord : std::nullopt;
}

SDI::PositionC GetPresetPosition(const StakeoutModelC& oModel)
{
    SDI::PositionC oPosition;
    oPosition.dEast = oModel.GetValue<double>(Keys::STAKE_POS_EAST).value_or(0.0);
    oPosition.dNorth = oModel.GetValue<double>(Keys::STAKE_POS_NORTH).value_or(0.0);
    oPosition.dHeight = oModel.GetValue<double>(Keys::STAKE_POS_HEIGHT).value_or(0.0);
    oModel.GetValue(Keys::STAKE_POS_SYSTEM, oPosition.eSystem);
    oModel.GetValue(Keys::STAKE_POS_DATUM, oPosition.eDatum);
    oModel.GetValue(Keys::STAKE_POS_HEIGHT_KIND, oPosition.eHeightKind);
    return oPosition;
}

} // namespace

bool StakeoutControllerC::IsStakingFromList() const
{
    return !GetStakeModel().IsDtmOnly() && !GetStakeModel().GetData().bManualStake && !HasOwnTargets();
}

bool StakeoutControllerC::CheckTarget() const
{
    if (!IsStakingFromList() || GetStakeModel().GetDesignPoint())
        return true;
    GUI::ShowWarning(M_SO_NO_TARGET, MSG_NoTarget);
    return false;
}

/// At a start. After a change of sensor the model already has its target, perhaps with a keyed height.
void StakeoutControllerC::ResumeTarget()
{
    StakeoutModelC& oModel = GetStakeModel();
    if (oModel.IsDtmOnly())
        GetMeasurement().GetIdGenerator()->SetMode(QAF::IdGeneratorC::GM_Stakeout);
    if (!std::exchange(oModel.GetData().bTargetPreset, true))
        PresetTarget();
    else if (const auto oRecord = ReadPoint(oModel.GetDesignPoint()); oRecord && SelectInList(oModel.GetDesignPoint()))
        m_oListedPosition = oRecord->oPosition;
}

void StakeoutControllerC::PresetTarget()
{
    StakeoutModelC& oModel = GetStakeModel();
    oModel.GetValue(Keys::MANUAL_STAKE, oModel.GetData().bManualStake);
    if (const auto oId = oModel.GetValue<StringC>(Keys::POINT_SELECT))
        GetStakePage().GetDMPtCtrl().SelectPointId(*oId);
    if (IsStakingFromList())
        TakeListedPoint();
    else if (oModel.IsSet(Keys::STAKE_POS))
        oModel.SetStakePt(GetPresetPosition(oModel));
    if (const auto oId = oModel.GetValue<StringC>(Keys::MANUAL_POINT_ID))
        oModel.GetSurveyModel().SetPointId(*oId);
}

/// The target may have been edited or deleted, or the job have got its first point, while the screen was covered.
void StakeoutControllerC::OnResume()
{
    if (!IsStakingFromList())
        return;
    const std::optional<ODM::DbPointC> oRecord = ReadPoint(GetStakeModel().GetDesignPoint());
    if (oRecord && oRecord->oPosition == m_oListedPosition &&
        oRecord->strName == GetStakeModel().GetData().strStakePtId)
        return;
    GetStakePage().GetDMPtCtrl().Reload();
    TakeListedPoint();
}

/// Every store outdates the list. Reading a large one anew is felt, so that is done only for a point that it lacks.
bool StakeoutControllerC::SelectInList(const ODM::PointRefC& oPoint) const
{
    QAF::DataManagementPointCtrlC& oCtrl = GetStakePage().GetDMPtCtrl();
    return oPoint && (oCtrl.GetIterator().SelectRef(oPoint) || oCtrl.SelectedPointRef(oPoint));
}

bool StakeoutControllerC::TakesPointTargets() const
{
    return !GetStakeModel().IsDtmOnly();
}

bool StakeoutControllerC::SelectPoint(const ODM::PointRefC& oPoint)
{
    if (GetStakeModel().IsDtmOnly() || !SelectInList(oPoint))
        return false;
    SetManualStake(false);
    OnTargetChanged();
    return true;
}

void StakeoutControllerC::SetManualStake(bool bManual)
{
    StakeoutModelC& oModel = GetStakeModel();
    oModel.GetData().bManualStake = bManual;
    if (IsStakingFromList()) {
        TakeListedPoint();
    } else {
        oModel.SetDesignPoint({}, oModel.GetSurveyModel().GetPointId());
        ShowTargetOnMap();
        UpdateStakeout();
    }
    LayOutKeys();
}

void StakeoutControllerC::TakeListedPoint()
{
    StakeoutModelC& oModel = GetStakeModel();
    const ODM::PointRefC oListed = GetStakePage().GetDMPtCtrl().GetSelectedPointRef();
    const std::optional<ODM::DbPointC> oFound = ReadPoint(oListed);
    const ODM::DbPointC oRecord = oFound.value_or(ODM::DbPointC{});
    oModel.SetDesignPoint(oFound ? oListed : ODM::PointRefC(), oRecord.strName);

    QAF::SurveyModelC& oSurvey = oModel.GetSurveyModel();
    oSurvey.SetPointId(GetSettings().ApplyPrefixOrSuffix(oRecord.strName));
    oSurvey.SetTargetPointJob(GetDataJob() == QAF::GetMeasJob() ? ODM::DbDatabaseC() : GetDataJob());
    if (!oRecord.aoCodes.empty())
        oSurvey.SetCode(oRecord.aoCodes.front().oCode.strName);

    m_oListedPosition = oRecord.oPosition;
    const SDI::PositionC oGrid = oModel.ToGrid(oRecord.oPosition);
    SDI::PositionC oTarget = oGrid.IsEmpty() ? oRecord.oPosition : oGrid;
    m_oDtmTimer.Stop();
    if (GetSettings().eDtmMode != DTM_None && !m_bDtmUnavailable)
        ComputeDtmHeightAt(oTarget);
    oModel.SetStakePt(oTarget);
    ShowTargetOnMap();
    UpdateStakeout();
}

void StakeoutControllerC::EnterDesignHeight(double dHeight)
{
    StakeoutModelC& oModel = GetStakeModel();
    SDI::PositionC oTarget = oModel.IsDtmOnly() ? SDI::PositionC() : oModel.GetStakePt();
    oTarget.SetHeight(dHeight);
    oModel.GetData().bDesignHeightKeyed = true;
    m_oDtmTimer.Stop();
    oModel.SetStakePt(oTarget);
    UpdateStakeout();
}

ODM::PointRefC StakeoutControllerC::FindNearestPoint(const SDI::PositionC& oFrom, bool bAsNextTarget) const
{
    const GUI::BusyGuardC oBusy;
    GUI::ShowStatus(I_SO_SEEKING_NEAREST);
    const auto fnAccept = [&](const ODM::PointSummaryC& oPoint) {
        return !bAsNextTarget || (oPoint.IsTargetCandidate() && !m_oSkipped.contains(oPoint.nId));
    };
    ODM::PointRefC oNearest;
    if (GetDataJob())
        QAF::ReadFromJob(
            [&] {
                const ODM::PointFilterC oFilter = QAF::DMPointFilterSettingC::GetCurrent().GetFilter(GetDataJob());
                oNearest = ODM::FindNearestPoint(GetDataJob(), oFrom, oFilter, fnAccept);
            },
            MSG_NearestPoint);
    GUI::ShowStatus({});
    return oNearest;
}

/// Steps the list, over deleted points, the one that has just been stored and every other point that a stakeout
/// stored: where design and measurement share a job, the list holds them too. At its end the target stays.
void StakeoutControllerC::GoToNextPoint()
{
    QAF::PointListIteratorC& oPoints = GetStakePage().GetDMPtCtrl().GetIterator();
    // The store has outdated the rows read: the target's row is found by its record, and the list read on from there.
    oPoints.SelectRef(GetStakeModel().GetDesignPoint());
    const int nCurrent = oPoints.GetIndex();
    const ODM::PointRefC& oStored = GetMeasurement().GetMeasResult().GetStoredPoint();
    while (oPoints.Advance()) {
        const std::optional<ODM::DbPointC> oRecord = ReadPoint(oPoints.GetCurrentPoint());
        if (oPoints.GetCurrentPoint() != oStored && oRecord && oRecord->eSource != ODM::PS_Staked)
            return;
    }
    oPoints.MoveTo(nCurrent);
}

/// Null unless the settings ask for the nearest point, and one is left.
ODM::PointRefC StakeoutControllerC::SeekNextTarget(const SDI::PositionC& oFrom) const
{
    return IsStakingFromList() && GetSettings().bNearestNextPt ? FindNearestPoint(oFrom, true) : ODM::PointRefC();
}

void StakeoutControllerC::GoToNextTarget(const ODM::PointRefC& oNearest)
{
    if (IsStakingFromList() && GetSettings().bNearestNextPt)
        SelectInList(oNearest);
    else if (IsStakingFromList())
        GoToNextPoint();
    GetStakeModel().GetData().bDesignHeightKeyed = false;
    SetManualStake(false);
    OnTargetChanged();
}

void StakeoutControllerC::LoadDtm()
{
    TerrainC& oDtm = GetStakeModel().GetData().oDtm;
    if (GetSettings().eDtmMode == DTM_None || oDtm.IsLoaded())
        return;
    QAF::ReadFromJob(
        [&] {
            if (const ODM::FeatureRefC oSurface = QAF::AppSystemInfoC::Instance()->GetCurrentDtm())
                oDtm = TerrainC(ODM::JobTerrainC(oSurface));
        },
        TerrainC::MSG_LOAD);
}

void StakeoutControllerC::RefreshReferenceData()
{
    RetrieveLastPoint();
    RetrieveOrientRefPt();
    RetrieveOriLine();
    ShowOriLine();
    UpdateStakeout();
}

void StakeoutControllerC::RetrieveLastPoint()
{
    ODM::PointRefC oLast;
    QAF::ReadFromJob([&] { oLast = ODM::FindLastPoint(QAF::GetMeasJob()); }, MSG_LastPoint);
    if (const std::optional<ODM::DbPointC> oRecord = ReadPoint(oLast))
        GetStakeModel().SetLastPt(oRecord->oPosition, oRecord->strName);
}

/// The orientation to a point that its job no longer has falls back to north.
void StakeoutControllerC::RetrieveOrientRefPt()
{
    const StringC strId = GetSettings().GetOrientationReference();
    if (!GetSettings().IsOrientedToPoint() || strId.IsEmpty())
        return;
    const ODM::DbDatabaseC oJob = GetSettings().eOrientation == ORI_StakePoint ? GetDataJob() : QAF::GetMeasJob();
    ODM::PointRefC oPoint;
    if (oJob && !QAF::ReadFromJob([&] { oPoint = ODM::FindPoint(oJob, strId); }, MSG_OrientRefPt))
        return;
    if (const std::optional<ODM::DbPointC> oRecord = ReadPoint(oPoint))
        m_oOriRefPoint = oRecord->oPosition;
    else
        GetStakeModel().GetConfigModel().Set(&SettingsC::eOrientation, ORI_North);
}

void StakeoutControllerC::RetrieveOriLine()
{
    if (!GetSettings().IsOrientedToLine() || HasOwnOrientationLine())
        return;
    const ODM::DbDatabaseC oJob = GetSettings().eOrientation == ORI_StakeLine ? GetDataJob() : QAF::GetMeasJob();
    GMP::RefCountPtrC<GMP::Polyline2DC> spPolyline;
    if (oJob)
        QAF::ReadFromJob([&] {
            if (const ODM::FeatureRefC oFeature = ODM::FindFeature(oJob, GetSettings().GetOrientationReference()))
                spPolyline = oFeature.GetGeometry<GMP::Polyline2DC>();
        });
    const auto spLine = GMP::DynamicCast<GMP::LineC>(spPolyline ? spPolyline->GetSegment(0) : nullptr);
    const auto fnInGrid = [this](const GMP::Point3DC& oEnd) {
        return SDI::ToGeoPoint(GetStakeModel().ToGrid(SDI::FromGeoPoint(oEnd)));
    };
    GetStakeModel().GetData().oOriLine =
        spLine ? GMP::LineC(fnInGrid(spLine->GetFromPoint()), fnInGrid(spLine->GetToPoint())) : GMP::LineC();
}

} // namespace STO
