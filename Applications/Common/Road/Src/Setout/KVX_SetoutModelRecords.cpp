/*
 * Copies the setout results from the model into the records of the job. WritePointRecord fills a
 * measured point's record from two tables of field and item pairs, then adds the parts that depend
 * on the element type, on cut or fill and on the staking method. The second terrain model and the
 * second line are written through point accessors of their own. For the header, StoreHeader lets
 * the caller's function fill a new result and hands it to the application record, and
 * WriteJobNames enters the job, layer and method names.
 */
#include "CTT_Compare.hpp"
#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_JobConfig.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "KVX_Routines.hpp"
#include "KVX_Texts.hpp"
#include "Records/KVX_HeaderAccessor.hpp"
#include "Records/KVX_PointsAccessor.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

using RecordT = DbPointsAccessorC;

// Pairs a record field with the model item it is filled from. WritePointRecord reads each item
// with GetDouble, so it must be a ValueC item that one of the data groups has, otherwise storing a
// point reports an unknown item.
constexpr std::pair<ODM::LengthFieldC, int> LENGTH_FIELDS[] = {
    {RecordT::CLineHeight, MVI_ActHgtCtl},
    {RecordT::ChainageInc, MVI_DefStaInc},
    {RecordT::DeltaChainage, MVI_DelSta},
    {RecordT::HeightDiffCLine, MVI_ActVosPntCtl},
    {RecordT::NearestTangPt, MVI_DelStaNeaHzTng},
    {RecordT::NearestVtTangPt, MVI_DelStaNeaVtTng},
    {RecordT::OffsetCLine, MVI_ActHosPntCtl},
    {RecordT::DeltaHeight, MVI_DelVosPntStk},
    {RecordT::DeltaOffset, MVI_DelHosPntStk},
    {RecordT::StakeHeightDiff, MVI_DefVosStkRef},
    {RecordT::StakeOffset, MVI_DefHosStkRef},
    {RecordT::SqrOffVertAlign, MVI_ActSqrVosPntCtl},
    {RecordT::LenOnVertAlign, MVI_ActVtlLenPntCtl},
    {RecordT::ActHgtEndVtlPnt, MVI_ActHgtEndVtlPnt},
    {RecordT::DelHgtEndVtlPnt, MVI_DelHgtEndVtlPnt},
    {RecordT::DesignPtEasting, MVI_DefEst},
    {RecordT::DesPtNorthing, MVI_DefNor},
    {RecordT::DesPtOrtHeight, MVI_DefHgt},
    {RecordT::CurrDesEast, MVI_DesEst},
    {RecordT::CurrDesNorth, MVI_DesNor},
    {RecordT::CurrDesHeight, MVI_DesHgt},
    {RecordT::DistToPoint, MVI_ActDstPntDefPnt},
};

// Kept apart from the lengths because the fields have another type; the items are read in the same
// way.
constexpr std::pair<ODM::AngleFieldC, int> ANGLE_FIELDS[] = {
    {RecordT::CentreLineGrade, MVI_ActRatXslCtl},
    {RecordT::CLineTangent, MVI_ActTngCtl},
    {RecordT::DirToPoint, MVI_ActDirPntDefPnt},
};

// An unknown, absent or complex element leaves both fields unwritten. Straight and multipoint
// elements get a type without a radius, the other types get both.
void WriteElement(const SetoutModelC& oModel, RecordT& oRecord)
{
    const int nType = oModel.GetLong(MVI_ActTypCtl);
    if (nType == KSN::ET_Unknown || nType == KSN::ET_None || nType == KSN::ET_Complex)
        return;
    oRecord.WriteElementType(nType);
    if (nType != KSN::ET_Straight && nType != KSN::ET_Multipoint)
        oRecord.WriteValid(RecordT::CLineRadius, oModel.GetDouble(MVI_ActRadCtl));
}

void WriteStakeDifferences(const SetoutModelC& oModel, RecordT& oRecord)
{
    const double dEast = (oModel.GetDouble(MVI_ActEst) - oModel.GetDouble(MVI_DefEst)).GetDbl();
    const double dNorth = (oModel.GetDouble(MVI_ActNor) - oModel.GetDouble(MVI_DefNor)).GetDbl();
    const double dHeight = (oModel.GetDouble(MVI_ActHgt) - oModel.GetDouble(MVI_DefHgt)).GetDbl();
    const double dPlan = std::hypot(dEast, dNorth);
    oRecord.WriteValid(RecordT::StakeDiffEast, dEast);
    oRecord.WriteValid(RecordT::StakeDiffNorth, dNorth);
    oRecord.WriteValid(RecordT::StakeDiffHeight, dHeight);
    oRecord.WriteValid(RecordT::StakeDiff1D, dHeight);
    oRecord.WriteValid(RecordT::StakeDiff2D, dPlan);
    oRecord.WriteValid(RecordT::StakeDiff3D, std::hypot(dPlan, dHeight));
}

void WriteOffsetDirection(const SetoutModelC& oModel, RecordT& oRecord)
{
    // The angle switch counts only while the offset itself is applied. The method is written
    // either way, so a record without the two angles still tells which case it was.
    const bool bAtAnAngle = oModel.GetBool(MVI_ApplyDefOff) && oModel.GetBool(MVI_ApplyDefOffAngToCtl);
    oRecord.SetOffDirMethod(bAtAnAngle);
    if (!bAtAnAngle)
        return;
    oRecord.WriteValid(RecordT::DefAngleToAlgn, oModel.GetDouble(MVI_DefOffAngToCtl));
    oRecord.WriteValid(RecordT::ActAngleToAlgn, oModel.GetDouble(MVI_ActOffAngToCtl));
}

void WriteAlignmentJobName(DbHeaderAccessorC& oRecord, ConfigI& oConfig)
{
    // A configuration without a job is passed over silently, whereas one of another application is
    // reported below.
    if (!oConfig.GetJobConfig())
        return;
    const StringC& strName = oConfig.GetJobConfig()->GetJobInfo().strName;
    switch (oConfig.GetConfigId()) {
    case ODM::DbApplicationC::AT_Corvane: return oRecord.SetRoadJobName(strName);
    case ODM::DbApplicationC::AT_Tunnel: return oRecord.SetTunnelJobName(strName);
    case ODM::DbApplicationC::AT_Rail: return oRecord.SetRailJobName(strName);
    default: VERIFY(false);
    }
}

} // namespace

void SetoutModelC::WritePointRecord(DbPointsAccessorC& oRecord) const
{
    for (const auto& [oField, nId] : LENGTH_FIELDS)
        oRecord.WriteValid(oField, GetDouble(nId));
    for (const auto& [oField, nId] : ANGLE_FIELDS)
        oRecord.WriteValid(oField, GetDouble(nId));
    // Chainages have their own type and getter, so they cannot go into the tables above.
    oRecord.WriteValid(RecordT::CurrentChainage, GetChainage(MVI_ActSta));
    oRecord.WriteValid(RecordT::DefinedChainage, GetChainage(MVI_DefSta));
    oRecord.SetRoadScaleFactor(GetScaleFactor());
    // A point on the design height is a fill, also when the heights' sum rounds to just below it.
    if (const ValueC oCutFill = GetDouble(MVI_BlsCutFil); oCutFill.IsValid())
        oRecord.SetCutFill(CTT::IsGreaterEqual(oCutFill.GetDbl(), 0.0) ? V_KVX_FILL_TOK : V_KVX_CUT_TOK);
    WriteElement(*this, oRecord);
    WriteStakeDifferences(*this, oRecord);

    const int nMethod = ActiveMethodId();
    const MethodKindT eKind = GetMethodKind(nMethod);
    // A manual slope gets the slope distance here and, if it is not an individual method, the
    // offset direction below as well; a stringline gets only the latter.
    if (eKind == KIND_Slope || eKind == KIND_XSlope || eKind == KIND_ManualSlope)
        oRecord.WriteValid(RecordT::SquSlopeDist, GetDouble(MVI_ActSquSlopeDist));
    if (eKind == KIND_Stringline || (eKind == KIND_ManualSlope && !IsIndividualMethod(nMethod)))
        WriteOffsetDirection(*this, oRecord);
}

void SetoutModelC::Store2ndDtmPoint(const ODM::DbRefC& oPoint) const
{
    if (!m_bUse2ndDtm)
        return;
    Db2ndDTMPointsAccessorC oRecord(oPoint);
    oRecord.WriteValid(oRecord.SecondDTMHeight, GetDouble(MVI_ActHgt2ndDtm));
    oRecord.WriteValid(oRecord.SecondDTMHDiff, GetDouble(MVI_ActVosPnt2ndDtm));
    oRecord.WriteValid(oRecord.SecondDTMName, GetStr(MVI_Nam2ndDtm));
    oRecord.WriteValid(oRecord.SecondDTMFlDir, GetDouble(MVI_ActDirFlw2ndDtm));
    oRecord.WriteValid(oRecord.SecondDTMFlRat, GetDouble(MVI_ActRatFlw2ndDtm));
}

void SetoutModelC::Store2ndLinePoint(const ODM::DbRefC& oPoint) const
{
    // No switch is tested here, unlike m_bUse2ndDtm above, so the caller decides whether the
    // second line is to be written.
    Db2ndLinePointsAccessorC oRecord(oPoint);
    oRecord.WriteValid(oRecord.SecondLinName, GetStr(MVI_Nam2ndLin));
    oRecord.WriteValid(oRecord.SecondLinActCh, GetChainage(MVI_ActSta2ndLin));
    oRecord.WriteValid(oRecord.SecondLinActHos, GetDouble(MVI_ActHos2ndLin));
    oRecord.WriteValid(oRecord.SecondLinActVos, GetDouble(MVI_ActVos2ndLin));
    oRecord.WriteValid(oRecord.SecondLinDefHos, GetDouble(MVI_DefHos2ndLin));
    oRecord.WriteValid(oRecord.SecondLinDefVos, GetDouble(MVI_DefVos2ndLin));
}

bool SetoutModelC::StoreHeader(const std::function<void(ODM::DbGenericResultC&)>& fnWrite) const
{
    // Without an application record there is nothing to attach the header to, and fnWrite is not
    // called.
    if (GetApplRecord().IsNull())
        return false;
    return QAF::WriteToJob([&] {
        // Starts new and is not filled from an earlier header, so fnWrite has to write every field
        // that the header needs.
        ODM::DbGenericResultC oHeader;
        fnWrite(oHeader);
        GetApplRecord().SetGenericResult(oHeader);
    });
}

void SetoutModelC::WriteJobNames(DbHeaderAccessorC& oRecord) const
{
    const JobSelectionInfoC& oJobs = *JobSelectionInfoC::Instance();
    if (oJobs.GetUseDTMJob())
        oRecord.SetDTM_JobName(oJobs.GetDTMJobInfo().strName);
    if (oJobs.GetUseDataJob())
        oRecord.SetCtrlJobName(oJobs.GetDataJobInfo().strName);
    oRecord.WriteValid(oRecord.LayerName, GetStr(ActiveMethodId() == SO_CheckDTM ? MVI_NamDtm : MVI_NamLay));

    const ConfigContainerC& oConfigs = *ConfigContainerC::Instance();
    // Every configuration is visited, so one header can name a road, a tunnel and a rail job
    // together.
    for (std::size_t n = 0; n < oConfigs.GetConfigCount(); ++n)
        WriteAlignmentJobName(oRecord, *oConfigs.GetConfigByIndex(n));
    WriteMethodName(oRecord);
}

} // namespace KVX
