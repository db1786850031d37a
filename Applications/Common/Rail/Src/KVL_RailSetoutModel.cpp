/*
 * Holds the values of a rail setout or check and moves them to the job and the settings archive.
 * RailDataC declares the rail items with their start values; the setters of RailSetoutModelC pass
 * a value to the road model and then announce it if a line shows it. StoreSetoutPoint writes one
 * point's values through QAF::WriteToJob, StoreApplSettings writes the header, and LoadSettings
 * and SaveSettings exchange four settings in a fixed order. The two derived models differ in the
 * method name they record.
 */
#include "KVL_RailSetoutModel.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_JobConfig.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVL_RailConfigModel.hpp"
#include "KVL_RailRecords.hpp"
#include "KVL_TaskObjectWizardModel.hpp"
#include "KVX_Active.hpp"
#include "Setout/KVX_SetoutDataGroups.hpp"
#include "UTL_Verify.hpp"

namespace KVL {
namespace {

/// The version under which earlier builds stored the rail's settings, in the same layout.
constexpr std::uint32_t EARLIER_VERSION = 2;

using RecordT = RailPointsAccessorC;

/// The items that lines show, whose changes are therefore announced.
constexpr int SHOWN_ITEMS[] = {405, 406, 410, 411, 412, 413, 414, 415, 425, 427, 428, 429, 430, 431, 437, 421, 422};

bool IsShown(int nId)
{
    return std::ranges::find(SHOWN_ITEMS, nId) != std::end(SHOWN_ITEMS);
}

/// Each written only where it has a value.
const std::pair<ODM::LengthFieldC, int> LENGTH_FIELDS[] = {
    {RecordT::OffsetSltdRail, MVI_ActRailOffset},
    {RecordT::HDiffSltdRail, MVI_ActRailHtDiff},
    {RecordT::OffsetLRail, MVI_ActOffsetLRail},
    {RecordT::HDiffLRail, MVI_ActHtDiffLRail},
    {RecordT::OffsetRRail, MVI_ActOffsetRRail},
    {RecordT::HDiffRRail, MVI_ActHtDiffRRail},
    {RecordT::HtDiffLowerRail, MVI_ActDiffHgtLowerRail},
    {RecordT::DefHgtLowerRail, MVI_ActHgtLowerRail},
    {RecordT::ActCant, MVI_ActSuperElevation},
    {RecordT::ActCantDesign, MVI_ActSuperElvDesign},
    {RecordT::ActCantOffset, MVI_ActCantOffset},
    {RecordT::ActCantHgtDiff, MVI_ActCantHtDiff},
    {RecordT::DefCantDesign, MVI_DefSuperElvDesign},
    {RecordT::DefPendLength, MVI_DefPendLength},
    {RecordT::DefPendHos, MVI_DefPendHzOffset},
    {RecordT::ActPendHos, MVI_ActPendHzOffset},
    {RecordT::ActCantDiff, MVI_ActCantDiff},
};
const std::pair<ODM::AngleFieldC, int> ANGLE_FIELDS[] = {
    {RecordT::DefPendAngle, MVI_DefPendAngle},
    {RecordT::ActPendAngle, MVI_ActPendAngle},
};

} // namespace

RailDataC::RailDataC() : SetoutItemGroupC(SDT_Rail)
{
    Hold({MVI_ActStaTrack, MVI_DefStaTrack}, KVX::ChainageC());
    Hold({MVI_TrackLong, MVI_OffsetType}, 0);
    Hold({MVI_ActSuperElevation,   MVI_ActSuperElvDesign,  MVI_DefHgtLowerRail,    MVI_ActHgtLowerRail,
          MVI_ActDiffHgtLowerRail, MVI_ActRailOffset,      MVI_ActRailHtDiff,      MVI_ActCantOffset,
          MVI_ActCantHtDiff,       MVI_ActOffsetLRail,     MVI_ActHtDiffLRail,     MVI_ActOffsetRRail,
          MVI_ActHtDiffRRail,      MVI_ActCantBaseHeight,  MVI_DefSuperElvDesign,  MVI_CantFirstOffset,
          MVI_DefPendHzOffset,     MVI_DefPendAngle,       MVI_ActPendHzOffset,    MVI_ActPendAngle,
          MVI_OffsetLRailNoShift,  MVI_OffsetRRailNoShift, MVI_HeightLRailNoShift, MVI_HeightRRailNoShift,
          MVI_DefMeasCant,         MVI_ActCantDiff});
    // The cants start at a valid zero, not empty: half the gauge, the rail heights and the lower
    // rail are computed from them, and an empty cant would spoil those too.
    Hold({MVI_DefSuperElvLeft, MVI_DefSuperElvRight}, KVX::ValueC(0.0));
    Hold({MVI_DefPendLength}, KVX::ValueC(DEFAULT_PENDULUM_LENGTH));
    Hold({MVI_NameTskRail, MVI_NameSelectedRail}, StringC());
    Hold({MVI_CantBaseLine}, GMP::LineC());
    Hold({MVI_CantFirstPoint}, GMP::Point3DC());
    Hold({MVI_UsePendulum, MVI_UseMeasCant}, false);
}

RailSetoutModelC::RailSetoutModelC()
{
    AddGroups<KVX::SetoutCentrelineDataC, KVX::SetoutCoordinateDataC, KVX::SetoutStringlineDataC,
              KVX::SetoutBullseyeDataC, KVX::SetoutErrorDataC, KVX::SetoutLayerDataC, RailDataC, KVX::Setout2ndDtmDataC,
              KVX::SetoutManDtmDataC>();
}

void RailSetoutModelC::Announce(int nId) const
{
    if (IsShown(nId))
        GetNotifier().Notify(nId);
}

void RailSetoutModelC::SetItemEmpty(int nId)
{
    SetoutModelC::SetItemEmpty(nId);
    Announce(nId);
}

void RailSetoutModelC::SetDouble(int nId, const KVX::ValueC& oValue)
{
    // The value is stored before the announcement, so a listener that reads the model gets the new
    // one. A call qualified with SetoutModelC:: goes past this setter and announces nothing.
    SetoutModelC::SetDouble(nId, oValue);
    Announce(nId);
}

void RailSetoutModelC::SetLong(int nId, int nValue)
{
    SetoutModelC::SetLong(nId, nValue);
    Announce(nId);
}

void RailSetoutModelC::SetStr(int nId, const StringC& strValue)
{
    SetoutModelC::SetStr(nId, strValue);
    Announce(nId);
}

ODM::DbDatabaseC RailSetoutModelC::GetRailJobDatabase() const
{
    KVX::ConfigI* poConfig = KVX::ConfigContainerC::Instance()->GetActiveConfig();
    // Without an active configuration or a job the result is a default database object, so callers
    // need to allow for that.
    KVX::JobConfigI* poJob = poConfig ? poConfig->GetJobConfig() : nullptr;
    return poJob ? poJob->GetJobDatabase() : ODM::DbDatabaseC();
}

bool RailSetoutModelC::StoreSetoutPoint(const ODM::DbRefC& oPoint)
{
    // A null reference is refused before anything is written, and a failed write returns before
    // the second-rail event, so its listeners do not hear of a point that was not stored.
    if (oPoint.IsNull() || !QAF::WriteToJob([&] { WritePoint(oPoint); }))
        return false;
    if (m_bSecondPoint)
        GetNotifier().Notify(EV_SecondRailStored);
    return true;
}

void RailSetoutModelC::WritePoint(const ODM::DbRefC& oPoint) const
{
    RailPointsAccessorC oRecord(oPoint);
    oRecord.WriteValid(RecordT::RailTask, GetStr(MVI_NameTskRail));
    oRecord.WriteValid(RecordT::SelectedRail, GetStr(MVI_NameSelectedRail));
    for (const auto& [oField, nId] : LENGTH_FIELDS)
        oRecord.WriteValid(oField, GetDouble(nId));
    for (const auto& [oField, nId] : ANGLE_FIELDS)
        oRecord.WriteValid(oField, GetDouble(nId));
    // A keyed cant goes with a single measured head; once a second head is measured, the cant
    // comes from the two heads and this one is left out.
    if (GetBool(MVI_UseMeasCant) && !m_bSecondPoint)
        oRecord.WriteValid(RecordT::DefMeasCant, GetDouble(MVI_DefMeasCant));

    // If the active road configuration is not a rail one, the cast gives null: the gauge, base and
    // method fields are left out, but the point is still written below.
    if (const RailConfigModelC* poSettings =
            dynamic_cast<const RailConfigModelC*>(KVX::ConfigContainerC::Instance()->GetActiveRoadConfigModel());
        VERIFY(poSettings)) {
        oRecord.WriteValid(RecordT::DefNominalGauge, poSettings->GetItemDouble(RailConfigModelC::MI_dNominalGauge));
        oRecord.WriteValid(RecordT::DefSuperElvBase,
                           poSettings->GetItemDouble(RailConfigModelC::MI_dSuperElevationBase));
        // A height mode other than RH_Perpendicular is recorded as plumb line.
        const bool bSquare =
            poSettings->GetItemInt(RailConfigModelC::MI_nReflectorHeightMode) == RailConfigModelC::RH_Perpendicular;
        oRecord.SetReflectHtType(bSquare ? V_KVL_PERPENDICULAR : V_KVL_PLUMBLINE);
        oRecord.SetChainCLMethod(poSettings->GetItemBool(RailConfigModelC::MI_bCalcDirectChainage) ? V_KVL_DIRECT
                                                                                                   : V_KVL_INDIRECT);
    }
    WritePointRecord(oRecord);
    Store2ndDtmPoint(oPoint);
}

bool RailSetoutModelC::StoreApplSettings()
{
    // The header is written as the measuring screen opens, before the first computation names the task in the model.
    const TaskObjectWizardModelC* poWizard = GetRailWizard();
    // The wizard knows the name already; the model's item is the fallback when there is no wizard.
    const StringC strTask = poWizard ? poWizard->GetTaskName() : GetStr(MVI_NameTskRail);
    return StoreHeader([&](ODM::DbGenericResultC& oHeader) {
        RailHeaderAccessorC oRecord(oHeader);
        oRecord.WriteValid(oRecord.XRailTask, strTask);
        WriteJobNames(oRecord);
    });
}

bool RailSetoutModelC::LoadSettings()
{
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, GetSettingsSetNumber());
    // Entries of the earlier version pass too, since their layout is the same; any other version
    // leaves the model as it is.
    if (!oArchive.Load() ||
        (oArchive.GetVersionNumber() != GetSettingsVersion() && oArchive.GetVersionNumber() != EARLIER_VERSION))
        return false;
    // The four reads follow the order of SaveSettings. They go into locals first, so that a failed
    // read leaves the model untouched instead of half loaded.
    const bool bOffsets = oArchive.ReadBool(GetBool(KVX::MVI_ApplyDefOff));
    const int nOffsetType = oArchive.ReadShort(static_cast<std::int16_t>(GetLong(MVI_OffsetType)));
    const bool bPendulum = oArchive.ReadBool(GetBool(MVI_UsePendulum));
    const double dLength = oArchive.ReadDouble(GetDouble(MVI_DefPendLength).GetOr(DEFAULT_PENDULUM_LENGTH));
    if (oArchive.HasReadFailed())
        return false;
    SetBool(KVX::MVI_ApplyDefOff, bOffsets);
    SetLong(MVI_OffsetType, nOffsetType);
    SetBool(MVI_UsePendulum, bPendulum);
    // The counterpart of SaveSettings, which writes UNDEFINED for an empty length: it comes back
    // as an empty value, not as a number.
    SetDouble(MVI_DefPendLength, IsUndefined(dLength) ? KVX::ValueC() : KVX::ValueC(dLength));
    return true;
}

bool RailSetoutModelC::SaveSettings() const
{
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, GetSettingsSetNumber(), GetSettingsVersion());
    oArchive.WriteBool(GetBool(KVX::MVI_ApplyDefOff));
    oArchive.WriteShort(static_cast<std::int16_t>(GetLong(MVI_OffsetType)));
    oArchive.WriteBool(GetBool(MVI_UsePendulum));
    oArchive.WriteDouble(GetDouble(MVI_DefPendLength).GetOr(UNDEFINED));
    return oArchive.Store();
}

void StakeTrackModelC::WriteMethodName(KVX::DbHeaderAccessorC& oRecord) const
{
    oRecord.SetTaskType("Stake Track");
}

void CheckTrackModelC::WriteMethodName(KVX::DbHeaderAccessorC& oRecord) const
{
    oRecord.SetTaskType("Check Track");
}

RailSetoutModelC* ActiveRailModel()
{
    // Null when there is no active model or it is not a rail model, so callers check the result.
    return dynamic_cast<RailSetoutModelC*>(KVX::ActiveSetoutModel());
}

} // namespace KVL
