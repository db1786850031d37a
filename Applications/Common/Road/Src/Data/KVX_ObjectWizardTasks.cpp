/*
 * Stores, lists, loads, updates and deletes the tasks of a road job. Each task is a free record
 * below one application entry, and its record code joins the task type with the time of last use,
 * which serves both to select tasks of the active type and to order them. LoadAllTasks fills the
 * two lists that the lookup methods and DeleteTask work on. StoreTask and LoadTask set
 * m_ulCurrentTaskId, and UpdateCurrentTask later writes the staking progress to that record.
 */
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "KVX_Texts.hpp"
#include "Records/KVX_RoadTaskAccessor.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

// One kind of task. Staking and checking share a row and thus a code, so a task stored while
// staking is also listed for the matching check. aeLines names the lines that must be present
// before such a task can be loaded.
struct TaskTypeC {
    int nStakeId;
    int nCheckId;
    const char* szCode;
    UTL::TextC oText;
    std::vector<LineTypeT> aeLines;
};

// The table is static, so the returned pointer stays valid. The codes become part of stored
// records: changing one would leave existing tasks unlisted.
const TaskTypeC* FindTaskType(int nMethodId)
{
    static const TaskTypeC TYPES[] = {
        {SO_StakeStringline, SO_CheckStringline, "Stl", L_KVX_STRINGLINE_TOK, {LINE_Mid}},
        {SO_StakeSlope, SO_CheckSlope, "Slp", L_KVX_SLOPE_TOK, {LINE_LftSlope, LINE_RgtSlope}},
        {SO_StakeXSlope, SO_CheckXSlope, "XSl", L_KVX_XSLOPE_TOK, {LINE_LftXSlope, LINE_RgtXSlope}},
        {SO_StakeManualSlope, SO_CheckManualSlope, "MSl", L_KVX_MANUAL_SLOPE_TOK, {LINE_Mid}},
        {SO_StakeCrown, SO_CheckCrown, "Cro", L_KVX_CROWN_TOK, {LINE_LftCrown, LINE_MidCrown, LINE_RgtCrown}},
        {SO_StakeLayer, SO_CheckLayer, "Lay", L_KVX_LAYER_TOK, {}},
        {SO_StakeIndivStringline, SO_CheckIndivStringline, "ISt", L_KVX_LOCAL_LINE_TOK, {LINE_Mid}},
        {SO_StakeIndivManualSlope, SO_CheckIndivManualSlope, "LMS", L_KVX_LOCAL_SLOPE_TOK, {LINE_Mid}},
        {SO_CheckDTM, SO_CheckDTM, "DTM", L_KVX_DTM_TOK, {}},
    };
    for (const TaskTypeC& oType : TYPES)
        if (oType.nStakeId == nMethodId || oType.nCheckId == nMethodId)
            return &oType;
    return nullptr;
}

bool IsTerrainTask()
{
    return ActiveMethodId() == SO_CheckDTM;
}

// Terrain tasks live in the DTM job and the others in the alignment job, so the active method
// decides where a task id is looked up.
ODM::DbDatabaseC GetTaskJob()
{
    const JobSelectionInfoC& oJobs = *JobSelectionInfoC::Instance();
    return IsTerrainTask() ? oJobs.GetDTMJobDatabase() : oJobs.GetAlignJobDatabase();
}

/// The record that all tasks of a job hang on; null before the first is stored.
ODM::ApplicationRefC FindApplicationEntry(const ODM::DbDatabaseC& oJob)
{
    for (const ODM::ApplicationRefC oEntry : ODM::SelectApplications(oJob, {ODM::DbApplicationC::AT_Corvane}))
        if (oEntry.Get().eKind == ODM::DbApplicationC::AK_Tasks)
            return oEntry;
    return {};
}

// Adds or touches a record, so it has to run inside a write to the job, as it does in StoreTask.
ODM::ApplicationRefC PrepareApplicationEntry(const ODM::DbDatabaseC& oJob)
{
    if (const ODM::ApplicationRefC oEntry = FindApplicationEntry(oJob)) {
        oEntry.Touch();
        return oEntry;
    }
    return oJob.Add(ODM::DbApplicationC{
        .strName = "ApplCorvane", .eKind = ODM::DbApplicationC::AK_Tasks, .nNumber = ODM::DbApplicationC::AT_Corvane});
}

bool UsesHeightDifference(int nHingeType)
{
    return nHingeType == SLOPEHT_RELATIVE_TO_LINE || nHingeType == SLOPEHT_RELATIVE_TO_DTM ||
           nHingeType == SLOPEHT_RELATIVE_SELECTED_SLOPE;
}

// The hinge height, the height difference and the terrain index are written only for hinge types
// that use them. ApplyManualSlope tests the same conditions and so reads back no field that was
// left out.
void WriteManualSlope(DbRoadTaskAccessorC& oRecord, const SetoutModelC& oModel, std::size_t iSelectedDtm)
{
    const int nHingeType = oModel.GetLong(MVI_SlpHngTyp);
    oRecord.SetManSlpDir(oModel.GetLong(MVI_DefSlpDir));
    oRecord.SetManSlpCutRatio(oModel.GetDouble(MVI_DefRatCut).GetDbl());
    oRecord.SetManSlpFillRatio(oModel.GetDouble(MVI_DefRatFil).GetDbl());
    oRecord.SetManSlpHngApply(oModel.GetBool(MVI_ApplyDefHng));
    oRecord.SetManSlpHngType(nHingeType);
    oRecord.SetManSlpHngOff(oModel.GetDouble(MVI_DefHosHng).GetDbl());
    if (nHingeType == SLOPEHT_ABSOLUTE)
        oRecord.SetManSlpHngHgt(oModel.GetDouble(MVI_DefHgtHng).GetDbl());
    if (UsesHeightDifference(nHingeType))
        oRecord.SetManSlpHngHgtDif(oModel.GetDouble(MVI_DefVosHng).GetDbl());
    if (nHingeType == SLOPEHT_RELATIVE_TO_DTM)
        oRecord.SetManSlpHngDtmLay(iSelectedDtm);
}

void ApplyManualSlope(const DbRoadTaskAccessorC& oRecord, SetoutModelC& oModel, ObjectWizardModelC& oWizard)
{
    const int nHingeType = oRecord.GetManSlpHngType();
    oModel.SetLong(MVI_DefSlpDir, oRecord.GetManSlpDir());
    oModel.SetDouble(MVI_DefRatCut, oRecord.GetManSlpCutRatio());
    oModel.SetDouble(MVI_DefRatFil, oRecord.GetManSlpFillRatio());
    oModel.SetBool(MVI_ApplyDefHng, oRecord.GetManSlpHngApply());
    oModel.SetLong(MVI_SlpHngTyp, nHingeType);
    oModel.SetDouble(MVI_DefHosHng, oRecord.GetManSlpHngOff());
    if (nHingeType == SLOPEHT_ABSOLUTE)
        oModel.SetDouble(MVI_DefHgtHng, oRecord.GetManSlpHngHgt());
    if (UsesHeightDifference(nHingeType))
        oModel.SetDouble(MVI_DefVosHng, oRecord.GetManSlpHngHgtDif());
    if (nHingeType != SLOPEHT_RELATIVE_TO_DTM)
        return;
    if (JobSelectionInfoC::Instance()->GetUseDTMJob())
        oWizard.SetSelectedDTM(oRecord.GetManSlpHngDtmLay());
    else
        oModel.SetLong(MVI_SlpHngTyp, SLOPEHT_ABSOLUTE);
}

// Clears the setout data first, so values that must survive have to be set after this call.
void ApplyStakeValues(const DbRoadTaskAccessorC& oRecord, SetoutModelC& oModel)
{
    const auto OrZero = [](double dValue) { return IsUndefined(dValue) ? 0.0 : dValue; };
    oModel.ClearSetoutData();
    oModel.SetDouble(MVI_DefVosStkRef, OrZero(oRecord.GetDefVosStkRef()));
    if (IsTerrainTask()) {
        oModel.SetDouble(MVI_DefHosStkRef, oRecord.GetDefHosStkRef());
        return;
    }
    oModel.SetDouble(MVI_DefHosStkRef, OrZero(oRecord.GetDefHosStkRef()));
    // A check does not step along the line, hence an increment of zero.
    oModel.SetDouble(MVI_DefStaInc, IsChecking() ? 0.0 : OrZero(oRecord.GetDefStaInc()));
    // All three start from the stored chainage: the one to stake, the origin of the step grid in
    // StepChainage and the one IncrementChainage falls back to.
    if (!IsChecking())
        for (const int nId : {MVI_DefSta, MVI_DefStaAcc, MVI_DefStaPrv})
            oModel.SetChainage(nId, oRecord.GetChainage(oRecord.DefSta));
}

} // namespace

StringC ObjectWizardModelC::GetTaskCode(int nMethodId) const
{
    const TaskTypeC* poType = FindTaskType(nMethodId);
    return VERIFY(poType) ? poType->szCode : "";
}

StringC ObjectWizardModelC::GetTaskTypeText() const
{
    const TaskTypeC* poType = FindTaskType(ActiveMethodId());
    return VERIFY(poType) ? poType->oText : UTL::TextC();
}

std::unique_ptr<DbRoadTaskAccessorC> ObjectWizardModelC::CreateTaskAccessor() const
{
    return std::make_unique<DbRoadTaskAccessorC>();
}

std::unique_ptr<DbRoadTaskAccessorC> ObjectWizardModelC::OpenTask(const ODM::DbRefC& oTask) const
{
    std::unique_ptr<DbRoadTaskAccessorC> poRecord = CreateTaskAccessor();
    poRecord->Attach(oTask);
    return poRecord;
}

// The number after the type code is the current time, which LoadAllTasks parses back as the time
// of last use.
StringC ObjectWizardModelC::MakeRecordCode() const
{
    return UTL::Format("%s%lf", GetTaskCode(ActiveMethodId()), UTL::ClockC::Now());
}

// The lists are emptied before reading, so after a failure they are empty rather than out of date.
// Tasks already loaded are not read again unless bForce is set.
bool ObjectWizardModelC::LoadAllTasks(bool bForce)
{
    if (m_bTasksLoaded && !bForce)
        return true;
    m_oTasksByName.clear();
    m_oTasksByTime.clear();

    std::vector<TaskItemC> aoTasks;
    const ODM::DbDatabaseC oJob = GetTaskJob();
    m_bTasksLoaded = oJob && QAF::ReadFromJob([&] {
                         const ODM::ApplicationRefC oEntry = FindApplicationEntry(oJob);
                         // Before the first task is stored there is no entry; reading ends here
                         // and the list stays empty.
                         if (!oEntry)
                             return;
                         const StringC strCode = GetTaskCode(ActiveMethodId());
                         for (const ODM::FreeRecordRefC oTask : ODM::SelectFreeRecords(oEntry, strCode)) {
                             const ODM::DbFreeRecordC oKey = oTask.Get();
                             // Cuts off the type code and reads the rest: "Slp1234.5" gives
                             // 1234.5. A rest that is not a number counts as 0, the oldest
                             // possible use.
                             const double dLastUsed =
                                 UTL::ParseDouble(oKey.strCode.Mid(strCode.GetLength()).Utf8()).value_or(0.0);
                             const auto poRecord = OpenTask(oTask);
                             aoTasks.push_back({{poRecord->GetTaskName(), dLastUsed, oKey.dTime},
                                                oTask.GetUniqueId(),
                                                poRecord->GetTaskCreator(),
                                                poRecord->GetTaskDescrip1() + " " + poRecord->GetTaskDescrip2()});
                         }
                     });
    if (!m_bTasksLoaded)
        return false;

    // The reversed copy puts the latest first, given that records arrive in ascending code order.
    // It has to be made before the next line moves the tasks away.
    m_oTasksByTime.assign(aoTasks.rbegin(), aoTasks.rend());
    m_oTasksByName = std::move(aoTasks);
    // FindTaskItem searches this list by halves, so the order must agree with its comparison by
    // name without regard to case.
    std::ranges::stable_sort(m_oTasksByName, LastUsedItemOrderC{LIST_ByName});
    return true;
}

// The pointer leads into the list and is no longer usable once tasks are reloaded or deleted or
// the model is reset.
const TaskItemC* ObjectWizardModelC::GetTaskItem(std::size_t iIndex, ListKindT eKind) const
{
    const std::vector<TaskItemC>& aoTasks = eKind == LIST_ByName ? m_oTasksByName : m_oTasksByTime;
    return iIndex < aoTasks.size() ? &aoTasks[iIndex] : nullptr;
}

const TaskItemC* ObjectWizardModelC::FindTaskItem(const StringC& strName) const
{
    const auto itTask = std::ranges::lower_bound(m_oTasksByName, strName, UTL::LessNoCaseC(), &TaskItemC::m_strName);
    return itTask != m_oTasksByName.end() && itTask->m_strName.EqualsNoCase(strName) ? &*itTask : nullptr;
}

// Counts up from 1 to the first free name: if the type text followed by 1 and by 2 are both taken,
// the result ends in 3.
StringC ObjectWizardModelC::GetDefaultTaskName() const
{
    const StringC strType = GetTaskTypeText();
    for (int n = 1;; ++n)
        if (const StringC strName = UTL::Format("%s%u", strType, n); !IsTaskNameUsed(strName))
            return strName;
}

void ObjectWizardModelC::WriteTask(DbRoadTaskAccessorC& oRecord)
{
    oRecord.WriteTaskData(m_oTaskData);
    // The layer field holds the terrain index for a terrain task; SelectDesignOf reads it back in
    // the same way.
    oRecord.SetSelectedLayer(IsTerrainTask() ? GetSelectedDTMIndex() : GetSelectedLayerIndex());
    oRecord.SetChainage(oRecord.DefPlotSta, m_oDefPlotChainage);
    if (GetMethodKind(ActiveMethodId()) == KIND_ManualSlope)
        WriteManualSlope(oRecord, *ActiveSetoutModel(), GetSelectedDTMIndex());
    WriteTaskExtension(oRecord);
}

// With bUpdate the record of the current task is overwritten, otherwise a new one is added. The
// lists are not refreshed here, so a caller that shows them needs LoadAllTasks with bForce.
bool ObjectWizardModelC::StoreTask(bool bUpdate)
{
    const ODM::DbDatabaseC oJob = GetTaskJob();
    ODM::FreeRecordRefC oTask;
    const bool bStored =
        VERIFY(oJob) && QAF::WriteToJob([&] {
            const ODM::ApplicationRefC oEntry = PrepareApplicationEntry(oJob);
            oTask = bUpdate ? oJob.Find<ODM::FreeRecordRefC>(m_ulCurrentTaskId) : oJob.Add(ODM::DbFreeRecordC{oEntry});
            if (!VERIFY(oTask))
                return false;
            // A fresh code marks the task as just used, for an update as well as for a new record.
            oTask.Modify([&](ODM::DbFreeRecordC& oKey) { oKey.strCode = MakeRecordCode(); });
            WriteTask(*OpenTask(oTask));
            return true;
        });
    // The current task changes only after a successful write, so a failed one leaves the former id
    // in force.
    if (bStored)
        m_ulCurrentTaskId = oTask.GetUniqueId();
    return bStored;
}

void ObjectWizardModelC::ReadTask(const DbRoadTaskAccessorC& oRecord)
{
    oRecord.ReadTaskData(m_oTaskData);
    m_oDefPlotChainage = oRecord.GetChainage(oRecord.DefPlotSta);
    ReadTaskExtension(oRecord);
    // Taken once the extension has been read, so that the backup matches the complete task as
    // stored.
    BackupTaskData();

    if (SetoutModelC* poModel = ActiveSetoutModel()) {
        // Must come before ApplyManualSlope, because it clears the setout data and would wipe the
        // slope values.
        ApplyStakeValues(oRecord, *poModel);
        // Staking keeps the task's chainage to stake up to date: the work goes on from the chainage it reached, not
        // from the one it was defined at.
        if (!IsChecking() && !IsTerrainTask() && poModel->GetChainage(MVI_DefSta).IsChainageValid())
            m_oDefPlotChainage = poModel->GetChainage(MVI_DefSta);
        if (GetMethodKind(ActiveMethodId()) == KIND_ManualSlope)
            ApplyManualSlope(oRecord, *poModel, *this);
    }
    ApplyTaskExtension(oRecord);
}

bool ObjectWizardModelC::LoadTask(std::uint32_t ulTaskId)
{
    const GUI::BusyGuardC oBusy;
    const ODM::DbDatabaseC oJob = GetTaskJob();
    ODM::FreeRecordRefC oTask;
    const bool bLoaded = VERIFY(oJob) && QAF::ReadFromJob([&] {
                             oTask = oJob.Find<ODM::FreeRecordRefC>(ulTaskId);
                             if (!VERIFY(oTask))
                                 return false;
                             const auto poRecord = OpenTask(oTask);
                             // The design is checked before anything is read, so a task whose
                             // layer or lines are gone leaves the model's task data and current id
                             // unchanged.
                             if (!SelectDesignOf(*poRecord))
                                 return false;
                             ReadTask(*poRecord);
                             return true;
                         });
    if (!bLoaded)
        return false;

    // The new stamp only orders the list, so a job that cannot be written does not keep the task from loading.
    QAF::WriteToJob([&] { oTask.Modify([&](ODM::DbFreeRecordC& oKey) { oKey.strCode = MakeRecordCode(); }); },
                    QAF::MSG_Silent);
    m_ulCurrentTaskId = ulTaskId;
    return true;
}

// Reads only the descriptive texts and leaves the model alone, so a task can be looked at without
// being loaded. The result is empty if the job or the record is missing.
std::optional<TaskDataC> ObjectWizardModelC::ReadTaskNames(std::uint32_t ulTaskId) const
{
    const ODM::DbDatabaseC oJob = GetTaskJob();
    std::optional<TaskDataC> oNames;
    if (oJob)
        QAF::ReadFromJob([&] {
            const ODM::FreeRecordRefC oTask = oJob.Find<ODM::FreeRecordRefC>(ulTaskId);
            if (!oTask)
                return;
            const auto poRecord = OpenTask(oTask);
            oNames.emplace();
            oNames->m_strName = poRecord->GetTaskName();
            oNames->m_strDescription1 = poRecord->GetTaskDescrip1();
            oNames->m_strDescription2 = poRecord->GetTaskDescrip2();
            oNames->m_strCreator = poRecord->GetTaskCreator();
        });
    return oNames;
}

// Layers or terrain models must already be loaded, or no task is accepted. A crown task needs all
// three of its lines, while a layer task lists none and needs just the layer.
bool ObjectWizardModelC::SelectDesignOf(const DbRoadTaskAccessorC& oRecord)
{
    if (IsTerrainTask())
        return SetSelectedDTM(oRecord.GetSelectedLayer());

    const RoadLayerPtrC spLayer = GetLayer(oRecord.GetSelectedLayer());
    if (!spLayer)
        return false;
    if (const TaskTypeC* poType = FindTaskType(ActiveMethodId()))
        for (const LineTypeT eLineType : poType->aeLines) {
            // A line switched off in the layer cannot be chosen, and would give way to another unseen.
            const RoadStringlinePtrC spLine = spLayer->GetStringline(oRecord.GetSelectedLineId(eLineType));
            if (!spLine || !spLine->IsInUse())
                return false;
        }
    // The selection changes only after every line has been found, so a refusal leaves the former
    // layer selected.
    return SetSelectedLayer(oRecord.GetSelectedLayer());
}

// Writes back the values that change during staking, not the design or the names. The record code
// is left as it is, so the task keeps its place in the order of use. Having no current task counts
// as success.
bool ObjectWizardModelC::UpdateCurrentTask()
{
    const SetoutModelC* poModel = ActiveSetoutModel();
    const ODM::DbDatabaseC oJob = GetTaskJob();
    if (!VERIFY(poModel) || !oJob)
        return false;
    if (m_ulCurrentTaskId == 0)
        return true;

    return QAF::WriteToJob([&] {
        const auto oTask = oJob.Find<ODM::FreeRecordRefC>(m_ulCurrentTaskId);
        if (!oTask)
            return false;
        const auto poRecord = OpenTask(oTask);
        // A check has no chainage to stake, and keeps the one that staking with the task has reached.
        if (!IsTerrainTask() && !IsChecking()) {
            poRecord->SetChainage(poRecord->DefSta, poModel->GetChainage(MVI_DefSta));
            poRecord->SetDefStaInc(poModel->GetDouble(MVI_DefStaInc).GetDbl());
        }
        poRecord->SetDefHosStkRef(poModel->GetDouble(MVI_DefHosStkRef).GetDbl());
        poRecord->SetDefVosStkRef(poModel->GetDouble(MVI_DefVosStkRef).GetDbl());
        UpdateTaskExtension(*poRecord);
        return true;
    });
}

// Accepts only an id from the loaded list, so LoadAllTasks must have run before.
bool ObjectWizardModelC::DeleteTask(std::uint32_t ulTaskId)
{
    const auto IsTheTask = [ulTaskId](const TaskItemC& oItem) { return oItem.m_ulTaskId == ulTaskId; };
    const ODM::DbDatabaseC oJob = GetTaskJob();
    if (std::ranges::none_of(m_oTasksByName, IsTheTask) || !VERIFY(oJob))
        return false;
    // The record goes first and the lists follow, so that a failed write leaves the task listed.
    if (!QAF::WriteToJob([&] { oJob.Find<ODM::FreeRecordRefC>(ulTaskId).Delete(); }))
        return false;

    std::erase_if(m_oTasksByName, IsTheTask);
    std::erase_if(m_oTasksByTime, IsTheTask);
    if (m_ulCurrentTaskId == ulTaskId)
        m_ulCurrentTaskId = 0;
    return true;
}

} // namespace KVX
