/*
 * Writes the results of the alignment info into the measurement job, as result records attached to
 * points. StoreAlignmentResults plans first: every result gets its store id, and the user is asked
 * where that id is taken. Only then does one WriteToJob call carry out the steps, copying points
 * where planned and writing the centreline, stringline and extra values. The active setout method
 * supplies the storer that creates the accessor and adds those extra values. A point that cannot
 * be replaced ends the run with false.
 */
#include "Cogo/KVX_CogoStore.hpp"

#include "Cogo/KVX_CogoConfig.hpp"
#include "Cogo/KVX_CogoUtils.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "GUI_Gui.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVX_Active.hpp"
#include "KVX_CogoTexts.hpp"
#include "KVX_Routines.hpp"
#include "ODM_Result.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "Records/KVX_StringlineAccessor.hpp"
#include "Setout/KVX_SetoutMethod.hpp"

#include <set>

namespace KVX {
namespace {

using QAF::DBCommonFunctionsC;

constexpr const char* RESULT_NAME = "Check";
constexpr int RESULT_KIND = 2;

// The answers are the codes of the dialog's keys, counted up from F3, so what Run returns can be
// compared with them directly.
enum AnswerT { ANSWER_ReplaceAll = GUI::FK_F3, ANSWER_Replace, ANSWER_KeepAll, ANSWER_Keep };

/// What is to become of one result. Without a copy, its record goes to the point that has the id.
struct StepC {
    const AlignmentInfoModelC::ResultC* poResult;
    StringC strId;
    bool bCopy;
};

int AskAboutPoint(const StringC& strId)
{
    return GUI::MessageDialogC(GUI::MK_Question, 0, UTL::Format(M_KVX_COGO_POINT_EXISTS, strId))
        .SetKey(ANSWER_ReplaceAll, K_KVX_COGO_REPLACE_ALL)
        .SetKey(ANSWER_Replace, K_KVX_COGO_REPLACE)
        .SetKey(ANSWER_KeepAll, K_KVX_COGO_KEEP_ALL)
        .SetKey(ANSWER_Keep, K_KVX_COGO_KEEP)
        .SetDefault(ANSWER_Keep)
        .Run();
}

/// All questions come first, so that none waits inside the transaction.
std::vector<StepC> PlanSteps(const AlignmentInfoModelC& oModel, const ODM::DbDatabaseC& oTarget)
{
    const CogoConfigC oConfig = CogoConfigC::Load();
    std::vector<StepC> aoSteps;
    // Ids already given out in this run, compared without case: if two results come to "P1" and
    // "p1", the second is asked about although the job has neither yet.
    std::set<StringC, UTL::LessNoCaseC> oPlanned;
    int nAnswer = ANSWER_Keep;
    for (const AlignmentInfoModelC::ResultC& oResult : oModel.GetResults()) {
        const StringC strId = oConfig.MakeStorePointId(oResult.poInfo->GetName());
        if (oPlanned.insert(strId).second && !DBCommonFunctionsC::FindPoint(oTarget, strId)) {
            aoSteps.push_back({&oResult, strId, true});
            continue;
        }
        if (nAnswer == ANSWER_KeepAll)
            continue;
        // After Replace All the answer stays, and the question is not put again.
        if (nAnswer != ANSWER_ReplaceAll)
            nAnswer = AskAboutPoint(strId);
        // A point that would be stored under its own id in the same job is its own source.
        // Replacing it would delete what is to be copied, so only the record is added.
        const bool bItself = strId.EqualsNoCase(oResult.poInfo->GetName()) && oResult.oPoint.IsInDB(oTarget);
        aoSteps.push_back({&oResult, strId, (nAnswer == ANSWER_ReplaceAll || nAnswer == ANSWER_Replace) && !bItself});
    }
    return aoSteps;
}

// Deletes until no point with the id is left, then copies the source under that id. One failed
// deletion gives up, which ends the whole write.
bool ReplacePoint(const StepC& oStep, const ODM::DbDatabaseC& oTarget)
{
    while (const ODM::PointRefC oOld = ODM::FindPoint(oTarget, oStep.strId))
        if (DBCommonFunctionsC::DeletePoint(oOld) != DBCommonFunctionsC::OD_DeleteSuccess)
            return false;
    // An earlier step may have replaced the source, which is then flagged as deleted.
    ODM::CopyTechPoint(oStep.poResult->oPoint, oTarget, oStep.strId).SetFlags(0, ODM::PF_Deleted | ODM::PF_UsedByCogo);
    return true;
}

void WriteCentrelineValues(DbPointsAccessorC& oRecord, const PointInfoC& oInfo)
{
    const auto Write = [&](const auto& oField, int nItemId) { oRecord.WriteValid(oField, oInfo.GetDouble(nItemId)); };
    Write(oRecord.CurrDesEast, MVI_DesEst);
    Write(oRecord.CurrDesNorth, MVI_DesNor);
    Write(oRecord.CurrDesHeight, MVI_DesHgt);
    oRecord.SetRoadScaleFactor(GetScaleFactor());
    oRecord.WriteValid(oRecord.CurrentChainage, oInfo.GetChainage(MVI_ActSta).GetValue());
    Write(oRecord.OffsetCLine, MVI_ActHosPntCtl);
    Write(oRecord.HeightDiffCLine, MVI_ActVosPntCtl);
    Write(oRecord.CLineHeight, MVI_ActHgtCtl);
    Write(oRecord.CLineRadius, MVI_ActRadCtl);
    Write(oRecord.CLineTangent, MVI_ActTngCtl);
    Write(oRecord.CentreLineGrade, MVI_ActRatXslCtl);
    oRecord.WriteElementType(oInfo.GetLong(MVI_ActTypCtl));
    Write(oRecord.NearestTangPt, MVI_DelStaNeaHzTng);
    Write(oRecord.NearestVtTangPt, MVI_DelStaNeaVtTng);
    Write(oRecord.LenOnVertAlign, MVI_ActVtlLenPntCtl);
    Write(oRecord.SqrOffVertAlign, MVI_ActSqrVosPntCtl);
}

void WriteResult(const ODM::DbDatabaseC& oTarget, const ODM::PointRefC& oPoint, const PointInfoC& oInfo,
                 const CogoPointStorerC& oStorer)
{
    const ODM::ApplicationRefC& oApplication = ActiveSetoutModel()->GetApplRecord();
    // A point that already belongs to an application keeps it.
    if (!oPoint.Get().oApplication)
        oPoint.Modify([&](ODM::DbPointC& oValue) { oValue.oApplication = oApplication; });
    const ODM::ResultRefC oResult = oTarget.Add(ODM::DbResultC{oApplication, oPoint, RESULT_NAME, RESULT_KIND});

    const std::unique_ptr<DbPointsAccessorC> poRecord = oStorer.CreatePointsAccessor(oResult);
    WriteCentrelineValues(*poRecord, oInfo);
    // Without a valid offset from the stringline the record gets no stringline part at all, not
    // even the name.
    if (oInfo.GetDouble(MVI_StlActHosPntRef).IsValid()) {
        DbStringlinePointsAccessorC oLine(oResult);
        oLine.WriteValid(oLine.OffsetStrline, oInfo.GetDouble(MVI_StlActHosPntRef));
        oLine.WriteValid(oLine.HDiffStrline, oInfo.GetDouble(MVI_StlActVosPntRef));
        oLine.SetStrlineName(ActiveSetoutModel()->GetStr(MVI_StlNamRef));
    }
    oStorer.StoreExtra(*poRecord, oInfo);
    CogoRoadInfoAccessorC(oResult).SetCogoRoadMethod(CogoRoadInfoAccessorC::METHOD_ALIGNMENT_INFO);
}

} // namespace

bool StoreAlignmentResults(const AlignmentInfoModelC& oModel)
{
    const ODM::DbDatabaseC oTarget = JobSelectionInfoC::GetMeasJobDatabase();
    const std::vector<StepC> aoSteps = PlanSteps(oModel, oTarget);
    const std::unique_ptr<CogoPointStorerC> poStorer = ActiveMethod()->CreateCogoPointStorer();

    // Set up only now, when the questions of PlanSteps are over.
    const GUI::BusyGuardC oBusy;
    return QAF::WriteToJob([&] {
        for (const StepC& oStep : aoSteps) {
            if (oStep.bCopy && !ReplacePoint(oStep, oTarget))
                return false;
            // Looked up by id at this moment, since ReplacePoint may just have put a new point in
            // place of the old one.
            WriteResult(oTarget, ODM::FindPoint(oTarget, oStep.strId), *oStep.poResult->poInfo, *poStorer);
        }
        // An empty plan reports false, as a failed step does.
        return !aoSteps.empty();
    });
}

} // namespace KVX
