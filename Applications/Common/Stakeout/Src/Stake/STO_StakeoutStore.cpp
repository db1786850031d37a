// How the stakeout controller checks and stores a staked point.
#include "GUI_Gui.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Model/STO_Records.hpp"
#include "Stake/STO_StakeoutController.hpp"

namespace STO {
namespace {

constexpr const char* APPLICATION_RECORD = "ApplStakeout";
constexpr auto SOURCE_KEYED_TARGET = static_cast<ODM::PointSourceT>(140);

enum MessageT {
    MSG_ApplSettings = 10005011,
    MSG_StakeResult = 10005012,
    MSG_MarkStaked = 10005014,
    MSG_ManualPoint = 10005020,
};

} // namespace

void StakeoutControllerC::PrepareMeasurementRecord()
{
    GetStakeModel().GetSurveyModel().SetMark(QAF::SurveyModelC::STAKED_MARK);
    GetMeasurement().GetMeasResult().SetSource(ODM::PS_Staked);
    // The settings record is skipped if nothing can be stored.
    if (CanStoreAtAll())
        CreateApplicationRecord();
}

ODM::ApplicationRefC StakeoutControllerC::CreateApplicationRecord()
{
    const ODM::ApplicationRefC oRecord = GetMeasurement().CreateApplicationRecord(
        APPLICATION_RECORD, APPLICATION, GetStakeModel().GetConfigModel().GetConfigId());
    const auto fnStoreApplSettings = [&] {
        const QAF::AppSystemInfoC& oSystem = *QAF::AppSystemInfoC::Instance();
        DbStakeOutApplSettingsAccessorC oSettings(oRecord);
        oSettings.SetDTM_JobName(oSystem.GetJobInfo(QAF::AppSystemInfoC::JM_DtmJob).strName);
        oSettings.SetDTM_LayerName(oSystem.GetDtmName());
    };
    // The accessor writes into this record, so without one there is nothing to fill.
    if (oRecord)
        QAF::WriteToJob(fnStoreApplSettings, MSG_ApplSettings);
    return oRecord;
}

// Returns false if nothing was stored, which includes the case that the difference check was
// opened. The store is then postponed: OnDiffCheckClosed runs it again with the check bypassed if
// the surveyor decides to store.
bool StakeoutControllerC::StoreStakedPoint()
{
    StakeoutModelC& oModel = GetStakeModel();
    QAF::MeasurementBaseC& oMeasurement = GetMeasurement();
    // Taken and cleared before the first return, so one permission never serves a second store.
    const bool bCheckBypassed = std::exchange(m_bCheckBypassed, false);
    if (!CheckTarget() || !oMeasurement.CanStore() || !oMeasurement.CheckPointId() || !CheckManualPointId())
        return false;

    // The limits and the stored result both use the model's differences, which have to belong to
    // the position being stored.
    UpdateStakeout();
    if (!IsStakingFromList())
        oModel.SetDesignPoint({}, oModel.GetSurveyModel().GetPointId());
    if ((!bCheckBypassed && RunDiffCheck()) || !WriteToJobs())
        return false;

    // Kept in a copy because FinishStore and ResetMeasurement below end the measurement it comes
    // from, while the last point still needs it.
    const SDI::PositionC oStaked = oModel.GetSurveyModel().GetPointPosition();
    m_bDone = oModel.IsSet(Keys::STORE_CLOSE);
    // A successful store ends the round of skipping, so the points skipped in it are no longer
    // held back.
    m_oSkipped.clear();
    // The search comes first, since it takes the status line that is to say "stored".
    const ODM::PointRefC oNearest = m_bDone ? ODM::PointRefC() : SeekNextTarget(oStaked);
    if (IsResultStoreWanted()) {
        oModel.SetValue(Keys::POINT_STORED, true);
        oModel.SetLastPt(oStaked, oModel.GetSurveyModel().GetPointId());
        oMeasurement.FinishStore(!IsStakingFromList());
    } else {
        oMeasurement.ResetMeasurement();
    }
    if (m_bDone || HasOwnTargets())
        return true;
    // The mask page is left for the stake page, where the next target is shown.
    if (IsPageActive(StakeoutDialogC::PAGE_Mask))
        ShowPage(StakeoutDialogC::PAGE_Stake);
    GoToNextTarget(oNearest);
    return true;
}

void StakeoutControllerC::CheckMeasuredRecord()
{
    QAF::SurveyModelC& oSurveyModel = GetStakeModel().GetSurveyModel();
    const QAF::QuickCodeC* poQuickCode = oSurveyModel.GetQuickCode();
    if (!poQuickCode)
        return;
    // A code for a point or line acts as a press of F1 and stays in the model for the store. A
    // free code is run at once and taken out of the model.
    switch (poQuickCode->eKind) {
    case QAF::QuickCodeC::QK_PointCode:
    case QAF::QuickCodeC::QK_LineCode:
        // A key that the calling application hid, or that is off at present, is not pressed for it.
        if (const GUI::KeyC* poKey = GetKey(FK_F1); poKey && poKey->bVisible && poKey->bEnabled)
            poKey->Press(FK_F1);
        return;
    case QAF::QuickCodeC::QK_FreeCode:
    case QAF::QuickCodeC::QK_FreeCodeWithPoint: {
        // A copy is needed, as the pointer leads into the model and the next line clears what it
        // points to.
        const QAF::QuickCodeC oQuickCode = *poQuickCode;
        oSurveyModel.SetQuickCode(std::nullopt);
        QAF::RunFreeCodeCommand(oSurveyModel, oQuickCode);
        return;
    }
    }
}

/// True if a difference is over its limit, and the check has been opened.
bool StakeoutControllerC::IsCheckDue()
{
    const DeltasC& oDeltas = GetStakeModel().GetDeltas();
    return oDeltas.IsHeightOutOfLimit(GetSettings()) || oDeltas.IsPosOutOfLimit(GetSettings());
}

bool StakeoutControllerC::RunDiffCheck()
{
    if (!IsCheckDue())
        return false;
    // The stakeout's own check is made anew each time, with the current differences. Without the
    // option a registered controller is used, and if there is none, the point is stored without a
    // question.
    if (m_oOptions.bDiffCheck)
        AddController(CTL_DIFF_CHECK, std::make_unique<DiffCheckControllerC>(GetStakeModel(), GetPolarLines()));
    if (!GetController(CTL_DIFF_CHECK))
        return false;
    SetActiveController(CTL_DIFF_CHECK);
    return true;
}

/// A keyed target must not take the id of a design point that the job has.
bool StakeoutControllerC::CheckManualPointId() const
{
    const StringC strId = GetStakeModel().GetSurveyModel().GetPointId();
    if (!GetStakeModel().GetData().bManualStake || !IsManualStoreWanted())
        return true;
    ODM::PointRefC oTaken;
    // Only control points of the measurement job block the id; measured points of the same name do
    // not.
    QAF::ReadFromJob([&] { oTaken = ODM::FindPoint(QAF::GetMeasJob(), strId, ODM::ToMask(ODM::PC_Control)); });
    if (oTaken)
        GUI::ShowNameExists(strId);
    return !oTaken;
}

/// The keyed target, the point, its result and the mark on the design point are kept together or not at all.
bool StakeoutControllerC::WriteToJobs()
{
    // A keyed target is stored, a listed one is marked: never both.
    const bool bManual = GetStakeModel().GetData().bManualStake && IsManualStoreWanted();
    std::optional<ODM::DbErrorC> oTargetError;
    const auto fnWrite = [&] {
        ODM::PointRefC oKeyed;
        try {
            if (bManual)
                oKeyed = StoreManualPoint();
            else
                MarkPointStaked();
        } catch (const ODM::DbErrorC& oError) {
            // The error is kept and shown after WriteToJob has returned, with the message for the
            // step that failed. Returning false makes the whole write fail, so neither point nor
            // result is stored without its target.
            oTargetError = oError;
            return false;
        }
        // If no result is wanted, the write ends with the target. Otherwise the callback adds the
        // results while the point is being stored, within the same write.
        return !IsResultStoreWanted() || GetMeasurement().GetMeasResult().Store([&](const ODM::PointRefC& oStored) {
            StoreStakeResult(oStored, oKeyed);
            return StoreOwnResults(oStored);
        });
    };
    const bool bWritten = QAF::WriteToJob(fnWrite, MSG_StakeResult);
    if (oTargetError)
        QAF::ShowDbError(*oTargetError, bManual ? MSG_ManualPoint : MSG_MarkStaked);
    return bWritten;
}

ODM::PointRefC StakeoutControllerC::StoreManualPoint()
{
    ODM::DbPointC oPoint;
    oPoint.strName = GetStakeModel().GetSurveyModel().GetPointId();
    // This is the target without the height offset, as FindDesignPoint leaves it in the model.
    oPoint.oPosition = GetStakeModel().GetStakePt();
    oPoint.eSource = SOURCE_KEYED_TARGET;
    oPoint.nFlags = ODM::PF_Staked;
    // The application ties the point to this stakeout; FindStakedPointOfId checks a point's
    // application in its search.
    oPoint.oApplication = GetMeasurement().GetMeasResult().GetApplication();
    return QAF::GetMeasJob().Add(oPoint);
}

// The design point comes in as the keyed target just stored, or empty. For a listed target it is
// replaced by the list's point; otherwise an empty one is looked up by id.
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
        // The target's height is the one that the differences were taken against: the terrain's, or a keyed one.
        SDI::PositionC oTarget = oModel.GetStakePt();
        // A target without a plan position falls back to the design point's own coordinates,
        // converted to grid.
        if (!oTarget.HasPlan())
            oTarget = oModel.ToGrid(oDesignPoint.GetPosition());
        oResult.SetDesign(oModel.GetData().strStakePtId, oTarget);
    } else {
        oResult.SetDesign(oModel.GetSurveyModel().GetPointId(), oModel.GetStakePt());
        if (!oDesignPoint)
            oDesignPoint = FindStakedPointOfId(oStored.GetDatabase(), oModel.GetSurveyModel().GetPointId());
    }
    // The reference is set only within one database. A design point from a separate data job is
    // recorded by id and coordinates alone.
    if (oDesignPoint.IsInDB(oStored.GetDatabase()))
        oResult.SetDesignPoint(oDesignPoint);
}

/// Without a listed point, the design is the first point of that id that a stakeout stored: on a bare terrain the
/// staked point itself, which the job has at this moment.
ODM::PointRefC StakeoutControllerC::FindStakedPointOfId(const ODM::DbDatabaseC& oJob, const StringC& strId)
{
    const ODM::PointFilterC oFilter{.strName = strId, .nExcludedFlags = ODM::PF_Deleted};
    for (const ODM::PointRefC& oPoint : ODM::SelectPoints(oJob, oFilter, ODM::PO_OldestFirst)) {
        // Points without an application are passed over, so a measured or imported point of the
        // same id is not taken for the design.
        const ODM::ApplicationRefC oOwner = oPoint.Get().oApplication;
        if (oOwner && oOwner.GetNumber() == ODM::DbApplicationC::AT_Stakeout)
            return oPoint;
    }
    return {};
}

void StakeoutControllerC::MarkPointStaked() const
{
    // A keyed target has no listed point to mark.
    if (IsStakingFromList())
        GetStakeModel().GetDesignPoint().SetFlags(ODM::PF_Staked, ODM::PF_AwaitingStakeout);
}

void StakeoutControllerC::OnDiffCheckClosed(int nExitCode)
{
    StakeoutModelC& oModel = GetStakeModel();
    if (nExitCode == DiffCheckControllerC::EC_Store) {
        // The flag is for this one run. RunStore may end before StoreStakedPoint takes it, so it
        // is cleared again afterwards and the next store is checked as usual.
        m_bCheckBypassed = true;
        GetMeasurement().RunStore();
        m_bCheckBypassed = false;
        if (m_bDone)
            Close(nExitCode);
    } else if (nExitCode == DiffCheckControllerC::EC_Skip && oModel.IsSet(Keys::STORE_CLOSE)) {
        Close(nExitCode);
    } else if (nExitCode == DiffCheckControllerC::EC_Skip) {
        // Read before ResetMeasurement, since the search for the next target starts from here.
        const SDI::PositionC oPole = oModel.GetSurveyModel().GetPointPosition();
        // Entered before SeekNextTarget, so that the search can pass over the point just skipped.
        m_oSkipped.insert(oModel.GetDesignPoint().GetUniqueId());
        GetMeasurement().ResetMeasurement();
        // Nothing was stored, so the next point id has to be asked for explicitly.
        if (oModel.IsDtmOnly())
            GetMeasurement().GetIdGenerator()->GenerateNextPointIdAfterStore();
        ShowPage(StakeoutDialogC::PAGE_Stake);
        GoToNextTarget(SeekNextTarget(oPole));
    } else if (nExitCode != DiffCheckControllerC::EC_Back && oModel.GetData().bManualStake) {
        // Leaving the check by any other exit than Back gives up the keyed target.
        SetManualStake(false);
    }
}

} // namespace STO
