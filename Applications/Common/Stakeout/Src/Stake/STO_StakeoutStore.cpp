// How the stakeout controller checks and stores a staked point.
#include "GUI_Gui.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Model/STO_Records.hpp"
#include "Stake/STO_StakeoutController.hpp"

namespace STO {
namespace {

constexpr const char* APPLICATION_RECORD = "ApplStakeout";
constexpr const char* STAKED_MARK = "staked";
/// The search for the next target passes over the points of this source.
constexpr int SOURCE_STAKED = 10;
constexpr auto SOURCE_KEYED_TARGET = static_cast<ODM::PointSourceT>(140);

enum MessageT {
    MSG_ApplSettings = 10005011,
    MSG_StakeResult = 10005012,
};

} // namespace

void StakeoutControllerC::PrepareMeasurementRecord()
{
    GetStakeModel().GetSurveyModel().SetMark(STAKED_MARK);
    GetMeasurement().GetMeasResult().SetSource(SOURCE_STAKED);
    if (!CanStoreAtAll())
        return;
    const ODM::ApplicationRefC oRecord = GetMeasurement().CreateApplicationRecord(
        APPLICATION_RECORD, APPLICATION, GetStakeModel().GetConfigModel().GetConfigId());
    const auto fnStoreApplSettings = [&] {
        const QAF::AppSystemInfoC& oSystem = *QAF::AppSystemInfoC::Instance();
        DbStakeOutApplSettingsAccessorC oSettings(oRecord);
        oSettings.SetDTM_JobName(oSystem.GetJobInfo(QAF::AppSystemInfoC::JM_DtmJob).strName);
        oSettings.SetDTM_LayerName(oSystem.GetDtmName());
    };
    if (oRecord)
        QAF::WriteToJob(fnStoreApplSettings, MSG_ApplSettings);
}

bool StakeoutControllerC::StoreStakedPoint()
{
    StakeoutModelC& oModel = GetStakeModel();
    QAF::MeasurementBaseC& oMeasurement = GetMeasurement();
    const bool bCheckBypassed = std::exchange(m_bCheckBypassed, false);
    if (!CheckTarget() || !oMeasurement.CanStore() || !oMeasurement.CheckPointId() || !CheckManualPointId())
        return false;

    UpdateStakeout();
    if (!IsStakingFromList())
        oModel.SetDesignPoint({}, oModel.GetSurveyModel().GetPointId());
    const DeltasC& oDeltas = oModel.GetDeltas();
    if (!bCheckBypassed && (oDeltas.IsHeightOutOfLimit(GetSettings()) || oDeltas.IsPosOutOfLimit(GetSettings()))) {
        RunController(CTL_DIFF_CHECK, std::make_unique<DiffCheckControllerC>(oModel, GetPolarLines()));
        return false;
    }
    if (!WriteToJobs())
        return false;

    const SDI::PositionC oStaked = oModel.GetSurveyModel().GetPointPosition();
    m_bDone = oModel.IsSet(Keys::STORE_CLOSE);
    m_oSkipped.clear();
    if (IsResultStoreWanted()) {
        oModel.SetValue(Keys::POINT_STORED, true);
        oModel.SetLastPt(oStaked, oModel.GetSurveyModel().GetPointId());
        oMeasurement.FinishStore(!IsStakingFromList());
    } else {
        oMeasurement.ResetMeasurement();
    }
    if (m_bDone)
        return true;
    if (IsPageActive(StakeoutDialogC::PAGE_Mask))
        ShowPage(StakeoutDialogC::PAGE_Stake);
    GoToNextTarget(oStaked);
    return true;
}

/// A keyed target must not take the id of a design point that the job has.
bool StakeoutControllerC::CheckManualPointId() const
{
    const StringC strId = GetStakeModel().GetSurveyModel().GetPointId();
    if (!GetStakeModel().GetData().bManualStake || !IsManualStoreWanted())
        return true;
    ODM::PointRefC oTaken;
    QAF::ReadFromJob([&] { oTaken = ODM::FindPoint(QAF::GetMeasJob(), strId, ODM::ToMask(ODM::PC_Control)); });
    if (oTaken)
        GUI::ShowNameExists(strId);
    return !oTaken;
}

/// The keyed target, the point, its result and the mark on the design point are kept together or not at all.
bool StakeoutControllerC::WriteToJobs()
{
    return QAF::WriteToJob(
        [this] {
            const bool bManual = GetStakeModel().GetData().bManualStake && IsManualStoreWanted();
            const ODM::PointRefC oKeyed = bManual ? StoreManualPoint() : ODM::PointRefC();
            MarkPointStaked();
            return !IsResultStoreWanted() || GetMeasurement().GetMeasResult().Store([&](const ODM::PointRefC& oStored) {
                StoreStakeResult(oStored, oKeyed);
                return true;
            });
        },
        MSG_StakeResult);
}

ODM::PointRefC StakeoutControllerC::StoreManualPoint()
{
    ODM::DbPointC oPoint;
    oPoint.strName = GetStakeModel().GetSurveyModel().GetPointId();
    oPoint.oPosition = GetStakeModel().GetStakePt();
    oPoint.eSource = SOURCE_KEYED_TARGET;
    oPoint.nFlags = ODM::PF_Staked;
    oPoint.oApplication = GetMeasurement().GetMeasResult().GetApplication();
    return QAF::GetMeasJob().Add(oPoint);
}

void StakeoutControllerC::StoreStakeResult(const ODM::PointRefC& oStored, ODM::PointRefC oDesignPoint) const
{
    StakeoutModelC& oModel = GetStakeModel();
    DbStakeOutPointResultAccessorC oResult(oStored);
    oResult.SetDeltas(oModel.GetDeltas());
    if (GetSettings().bHeightOffset)
        oResult.SetHeightOffset(GetSettings().dHeightOffset);
    oResult.SetDTMHgt(GetSettings().eDtmMode != DTM_None && !m_bDtmUnavailable);

    if (IsStakingFromList()) {
        oDesignPoint = oModel.GetDesignPoint();
        oResult.SetDesign(oModel.GetData().strStakePtId, oModel.ToGrid(oDesignPoint.GetPosition()));
    } else {
        oResult.SetDesign(oModel.GetSurveyModel().GetPointId(), oModel.GetStakePt());
    }
    if (oDesignPoint.IsInDB(oStored.GetDatabase()))
        oResult.SetDesignPoint(oDesignPoint);
}

void StakeoutControllerC::MarkPointStaked() const
{
    if (IsStakingFromList())
        GetStakeModel().GetDesignPoint().SetFlags(ODM::PF_Staked, ODM::PF_AwaitingStakeout);
}

void StakeoutControllerC::OnDiffCheckClosed(int nExitCode)
{
    StakeoutModelC& oModel = GetStakeModel();
    if (nExitCode == DiffCheckControllerC::EC_Store) {
        m_bCheckBypassed = true;
        GetMeasurement().RunStore();
        m_bCheckBypassed = false;
        if (m_bDone)
            Close(nExitCode);
    } else if (nExitCode == DiffCheckControllerC::EC_Skip && oModel.IsSet(Keys::STORE_CLOSE)) {
        Close(nExitCode);
    } else if (nExitCode == DiffCheckControllerC::EC_Skip) {
        const SDI::PositionC oPole = oModel.GetSurveyModel().GetPointPosition();
        m_oSkipped.insert(oModel.GetDesignPoint().GetUniqueId());
        GetMeasurement().ResetMeasurement();
        if (oModel.IsDtmOnly())
            GetMeasurement().GetIdGenerator()->GenerateNextPointIdAfterStore();
        ShowPage(StakeoutDialogC::PAGE_Stake);
        GoToNextTarget(oPole);
    } else if (nExitCode != DiffCheckControllerC::EC_Back && oModel.GetData().bManualStake) {
        SetManualStake(false);
    }
}

} // namespace STO
