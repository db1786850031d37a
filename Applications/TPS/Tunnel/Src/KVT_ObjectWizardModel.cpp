/*
 * Holds the tunnel-specific part of a wizard's task data and moves it between three places: the
 * working copy, a backup copy, and two kinds of storage. Reset, backup and restore first run the
 * base class step and then treat the tunnel data the same way. Settings go through a versioned
 * archive read strictly in sequence, while a task record is read field by field, so an absent
 * field is tolerated there. In both cases an undefined length or chainage leaves the present
 * member value standing.
 */
#include "KVT_ObjectWizardModel.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "KVT_Ids.hpp"
#include "KVT_Texts.hpp"
#include "KVT_TunnelLayer.hpp"
#include "UTL_Verify.hpp"

namespace KVT {
namespace {

/// A field that the record lacks leaves the member as it is, whatever a task of another method left out.
template <class FieldT, class MemberT>
void ReadInto(const TaskAccessorC& oRecord, const FieldT& oField, MemberT& oMember)
{
    if (const auto oValue = oRecord.Find(oField))
        oMember = static_cast<MemberT>(*oValue);
}

// Being a non-template, this overload wins over the template above for a double field read into a
// ValueC. It adds the check for undefined, which the template does not make.
void ReadInto(const TaskAccessorC& oRecord, const ODM::DoubleFieldC& oField, ValueC& oMember)
{
    // The presence test has to come first, because the right-hand side dereferences the result.
    if (const auto oValue = oRecord.Find(oField); oValue && !IsUndefined(*oValue))
        oMember = *oValue;
}

void ReadInto(const TaskAccessorC& oRecord, const ODM::DoubleFieldC& oField, ChainageC& oMember)
{
    if (const auto oValue = oRecord.Find(oField); oValue && !IsUndefined(*oValue))
        oMember = ChainageC(*oValue);
}

} // namespace

// Splits the data into two groups, the six shift members and everything else. RESET_All renews
// both, RESET_Options renews everything else, and any other kind renews the shift group only. A
// new shift member must be added to both lists below, otherwise an options reset would wipe it and
// a shift reset would miss it.
void TunnelTaskDataC::Reset(int nKind)
{
    const TunnelTaskDataC oFresh;
    if (nKind == RESET_All) {
        *this = oFresh;
        return;
    }
    if (nKind == RESET_Options) {
        // The copy is needed because the whole object is overwritten next. This way a newly added
        // option is reset without being listed here.
        const TunnelTaskDataC oKept = *this;
        *this = oFresh;
        m_bApplyShift = oKept.m_bApplyShift;
        m_lShiftMethod = oKept.m_lShiftMethod;
        m_dShiftValue = oKept.m_dShiftValue;
        m_dShiftEndValue = oKept.m_dShiftEndValue;
        m_oShiftChainageBegin = oKept.m_oShiftChainageBegin;
        m_oShiftChainageEnd = oKept.m_oShiftChainageEnd;
        return;
    }
    m_bApplyShift = oFresh.m_bApplyShift;
    m_lShiftMethod = oFresh.m_lShiftMethod;
    m_dShiftValue = oFresh.m_dShiftValue;
    m_dShiftEndValue = oFresh.m_dShiftEndValue;
    m_oShiftChainageBegin = oFresh.m_oShiftChainageBegin;
    m_oShiftChainageEnd = oFresh.m_oShiftChainageEnd;
}

TunnelObjectWizardModelC::TunnelObjectWizardModelC() = default;

void TunnelObjectWizardModelC::Reset(ResetKindT eKind)
{
    ObjectWizardModelC::Reset(eKind);
    // RESET_JobPart also falls through to RESET_Options in this mapping, so the return below must
    // stay ahead of the two resets.
    const int nKind = eKind == RESET_All      ? TunnelTaskDataC::RESET_All
                      : eKind == RESET_Shifts ? TunnelTaskDataC::RESET_Shift
                                              : TunnelTaskDataC::RESET_Options;
    if (eKind == RESET_JobPart)
        return;
    m_oTunnel.Reset(nKind);
    // The backup is reset by the same kind. After a shift reset, for example, RestoreTaskData
    // brings back default shifts, but the options as they were last backed up.
    m_oTunnelBackup.Reset(nKind);
}

void TunnelObjectWizardModelC::BackupTaskData()
{
    ObjectWizardModelC::BackupTaskData();
    m_oTunnelBackup = m_oTunnel;
}

void TunnelObjectWizardModelC::RestoreTaskData()
{
    ObjectWizardModelC::RestoreTaskData();
    m_oTunnel = m_oTunnelBackup;
}

// Returns false and leaves m_oTunnel untouched if the set cannot be loaded, has another version,
// or a read fails.
bool TunnelObjectWizardModelC::LoadExtSettings()
{
    CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, SETTINGS_SET);
    if (!oArchive.Load() || oArchive.GetVersionNumber() != SETTINGS_VERSION)
        return false;
    // Reading into a copy keeps a half-read set out of the model. Starting from the current data
    // preserves members the set does not hold, such as the shifts.
    TunnelTaskDataC oRead = m_oTunnel;
    const auto ReadLength = [&](ValueC& oMember) {
        // The value is consumed even when it is undefined, so the reads that follow stay in step.
        const double dValue = oArchive.ReadDouble(UNDEFINED);
        if (!IsUndefined(dValue))
            oMember = dValue;
    };
    // The values carry no names here, so order and types must match the writes in StoreExtSettings
    // exactly. Any change to one sequence needs the same change in the other, and a new
    // SETTINGS_VERSION so that older sets are rejected.
    oRead.m_bApplyJumboGuidance = oArchive.ReadBool();
    ReadLength(oRead.m_oJumboDrilledLength);
    ReadLength(oRead.m_oJumboLength);
    ReadLength(oRead.m_oJumboLengthTol);
    oRead.m_bJumboChoice = oArchive.ReadBool();
    oRead.m_bApplyReflRadius = oArchive.ReadBool();
    ReadLength(oRead.m_oReflRadius);
    oRead.m_nScanTask = oArchive.ReadShort();
    ReadLength(oRead.m_oScanInterval);
    oRead.m_bScanHandleOn = oArchive.ReadBool();
    oRead.m_nScanHandleT = oArchive.ReadShort();
    oRead.m_nScanMode = oArchive.ReadShort();
    // One check after the last read covers the whole sequence, before anything is committed.
    if (oArchive.HasReadFailed())
        return false;
    m_oTunnel = oRead;
    return true;
}

bool TunnelObjectWizardModelC::StoreExtSettings()
{
    ObjectWizardModelC::StoreSettings();
    CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, SETTINGS_SET, SETTINGS_VERSION);
    oArchive.WriteBool(m_oTunnel.m_bApplyJumboGuidance);
    oArchive.WriteDouble(m_oTunnel.m_oJumboDrilledLength.GetDbl());
    oArchive.WriteDouble(m_oTunnel.m_oJumboLength.GetDbl());
    oArchive.WriteDouble(m_oTunnel.m_oJumboLengthTol.GetDbl());
    oArchive.WriteBool(m_oTunnel.m_bJumboChoice);
    oArchive.WriteBool(m_oTunnel.m_bApplyReflRadius);
    oArchive.WriteDouble(m_oTunnel.m_oReflRadius.GetDbl());
    // Narrowed to 16 bits to pair with ReadShort, so the value must lie within -32768 to 32767.
    oArchive.WriteShort(static_cast<std::int16_t>(m_oTunnel.m_nScanTask));
    oArchive.WriteDouble(m_oTunnel.m_oScanInterval.GetDbl());
    oArchive.WriteBool(m_oTunnel.m_bScanHandleOn);
    oArchive.WriteShort(static_cast<std::int16_t>(m_oTunnel.m_nScanHandleT));
    oArchive.WriteShort(static_cast<std::int16_t>(m_oTunnel.m_nScanMode));
    return oArchive.Store();
}

StringC TunnelObjectWizardModelC::GetTaskCode(int nMethodId) const
{
    // All four methods share one code; any other id trips VERIFY and yields an empty string.
    switch (nMethodId) {
    case SO_StakeFace:
    case SO_StakeProfile:
    case SO_CheckProfile:
    case SO_ScanProfile: return "KVT";
    default: VERIFY(false); return {};
    }
}

StringC TunnelObjectWizardModelC::GetTaskTypeText() const
{
    return L_KVT_TUNNEL_TASK_TOK;
}

bool TunnelObjectWizardModelC::IsTunnelLayerWithProfiles() const
{
    // The cast gives null for a missing layer as well as for a layer of another type, and both
    // count as having no profiles.
    const auto* poLayer = dynamic_cast<const TunnelLayerC*>(GetSelectedLayer().get());
    return poLayer && poLayer->HasProfiles();
}

std::unique_ptr<KVX::DbRoadTaskAccessorC> TunnelObjectWizardModelC::CreateTaskAccessor() const
{
    // ReadTaskExtension and WriteTaskExtension cast their record back to this type, so the three
    // must agree.
    return std::make_unique<TaskAccessorC>();
}

void TunnelObjectWizardModelC::WriteTaskExtension(KVX::DbRoadTaskAccessorC& oRoadRecord)
{
    auto* poRecord = dynamic_cast<TaskAccessorC*>(&oRoadRecord);
    if (!VERIFY(poRecord))
        return;
    TaskAccessorC& oRecord = *poRecord;
    // Derived from the selected layer at the time of writing: 0 with profiles, 1 without.
    // ReadTaskExtension does not read it back.
    oRecord.SetTaskTypeTunnel(IsTunnelLayerWithProfiles() ? 0 : 1);
    oRecord.SetApplyShiftTun(m_oTunnel.m_bApplyShift);
    // Only 0 to 255 survive this cast; 256 would be stored as 0.
    oRecord.SetShiftTunMethod(static_cast<std::uint8_t>(m_oTunnel.m_lShiftMethod));
    oRecord.SetShiftTunnel(m_oTunnel.m_dShiftValue);
    oRecord.SetShiftEndTunnel(m_oTunnel.m_dShiftEndValue);
    oRecord.SetChBegShfTunnel(m_oTunnel.m_oShiftChainageBegin.GetDbl());
    oRecord.SetChEndShfTunnel(m_oTunnel.m_oShiftChainageEnd.GetDbl());
    oRecord.SetApplyJumboGuid(m_oTunnel.m_bApplyJumboGuidance);
    oRecord.SetJumboLength(m_oTunnel.m_oJumboLength.GetDbl());
    oRecord.SetJumboLenghtTol(m_oTunnel.m_oJumboLengthTol.GetDbl());
    oRecord.SetJumboDriLength(m_oTunnel.m_oJumboDrilledLength.GetDbl());
    oRecord.SetCheckJumboPos(m_oTunnel.m_bCheckJumboPosition);
    oRecord.SetApplyReflRadius(m_oTunnel.m_bApplyReflRadius);
    oRecord.SetReflRadius(m_oTunnel.m_oReflRadius.GetDbl());
    oRecord.SetScanTask(static_cast<std::int16_t>(m_oTunnel.m_nScanTask));
    oRecord.SetScanMode(static_cast<std::int16_t>(m_oTunnel.m_nScanMode));
    oRecord.SetScanInterval(m_oTunnel.m_oScanInterval.GetDbl());
    oRecord.SetScanHandleOn(m_oTunnel.m_bScanHandleOn);
    oRecord.SetScanHandleT(static_cast<std::int16_t>(m_oTunnel.m_nScanHandleT));
}

void TunnelObjectWizardModelC::ReadTaskExtension(const KVX::DbRoadTaskAccessorC& oRoadRecord)
{
    const auto* poRecord = dynamic_cast<const TaskAccessorC*>(&oRoadRecord);
    if (!VERIFY(poRecord))
        return;
    const TaskAccessorC& oRecord = *poRecord;
    // Fields missing from the record keep what m_oTunnel already holds, so the result depends on
    // its state before the call.
    ReadInto(oRecord, oRecord.ApplyShiftTun, m_oTunnel.m_bApplyShift);
    ReadInto(oRecord, oRecord.ShiftTunMethod, m_oTunnel.m_lShiftMethod);
    // The undefined check is written out here because the general ReadInto template would copy an
    // undefined value into the member.
    if (const auto oValue = oRecord.Find(oRecord.ShiftTunnel); oValue && !IsUndefined(*oValue))
        m_oTunnel.m_dShiftValue = *oValue;
    if (const auto oValue = oRecord.Find(oRecord.ShiftEndTunnel); oValue && !IsUndefined(*oValue))
        m_oTunnel.m_dShiftEndValue = *oValue;
    ReadInto(oRecord, oRecord.ChBegShfTunnel, m_oTunnel.m_oShiftChainageBegin);
    ReadInto(oRecord, oRecord.ChEndShfTunnel, m_oTunnel.m_oShiftChainageEnd);
    ReadInto(oRecord, oRecord.ApplyJumboGuid, m_oTunnel.m_bApplyJumboGuidance);
    ReadInto(oRecord, oRecord.JumboLength, m_oTunnel.m_oJumboLength);
    ReadInto(oRecord, oRecord.JumboLenghtTol, m_oTunnel.m_oJumboLengthTol);
    ReadInto(oRecord, oRecord.JumboDriLength, m_oTunnel.m_oJumboDrilledLength);
    ReadInto(oRecord, oRecord.CheckJumboPos, m_oTunnel.m_bCheckJumboPosition);
    ReadInto(oRecord, oRecord.ApplyReflRadius, m_oTunnel.m_bApplyReflRadius);
    ReadInto(oRecord, oRecord.ReflRadius, m_oTunnel.m_oReflRadius);
    ReadInto(oRecord, oRecord.ScanTask, m_oTunnel.m_nScanTask);
    ReadInto(oRecord, oRecord.ScanMode, m_oTunnel.m_nScanMode);
    ReadInto(oRecord, oRecord.ScanInterval, m_oTunnel.m_oScanInterval);
    ReadInto(oRecord, oRecord.ScanHandleOn, m_oTunnel.m_bScanHandleOn);
    ReadInto(oRecord, oRecord.ScanHandleT, m_oTunnel.m_nScanHandleT);
}

} // namespace KVT
