/*
 * Holds the values of tunnel setout and moves them between the setout items, the job records and
 * the saved settings. The data group constructors give each item its starting value, and the model
 * constructors add these groups, so a derived model works on its own items together with the
 * shared ones of TunnelSetoutModelC. Storing a point runs inside QAF::WriteToJob and copies the
 * valid items into the point record, while the header gets the stringline, task and shift names.
 * Settings are read back in the order in which they were written, under a version number that must
 * match.
 */
#include "KVT_SetoutModel.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVT_Ids.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_Records.hpp"
#include "KVT_Texts.hpp"
#include "KVT_TunnelConfigModel.hpp"
#include "KVX_Active.hpp"
#include "MAT_Angle.hpp"
#include "Setout/KVX_SetoutDataGroups.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

namespace KVT {
namespace {

constexpr int MSG_PROFILE_LIMIT = 6617;
/// 0.003 gon.
constexpr double ORIENTATION_TOLERANCE = 0.003 * MAT::PI / 200.0;

// Leaves the record field untouched when the value is invalid, so a quantity that was not computed
// is not stored as a number.
template <class RecordT, class FieldT>
void WriteValid(RecordT& oRecord, const FieldT& oField, const ValueC& oValue)
{
    if (oValue.IsValid())
        oRecord.Write(oField, oValue.GetDbl());
}

// An id outside the four methods gives an empty string, which the WriteMethodName overrides then
// pass on as the task type.
StringC GetMethodName(int nMethodId)
{
    switch (nMethodId) {
    case SO_StakeFace: return "Stake Face";
    case SO_StakeProfile: return "Stake Profile";
    case SO_CheckProfile: return "Check Profile";
    case SO_ScanProfile: return "Scan Profile";
    default: return {};
    }
}

} // namespace

TunnelDataC::TunnelDataC() : SetoutItemGroupC(SDT_Tunnel)
{
    Hold({MVI_ActDistAlongProfile, MVI_ActProfileOffset, MVI_ActPercentAlongElement, MVI_ActProfileCentreHgt,
          MVI_ActDistFromTop, MVI_DefProfileRotation, MVI_ActProfileRotation, MVI_ActHosRotPntCtl,
          MVI_ActVosRotPntCtl});
    // The actual element starts at 0, whereas the element to stake in StakeDataC starts at 1.
    Hold({MVI_ActTunnelElement}, 0);
    Hold({MVI_ActProfileChainage}, ChainageC());
    Hold({MVI_DefProfilePoint}, GMP::Point3DC());
}

// An invalid profile chainage empties the item instead of being stored as a value. Other ids, and
// valid chainages, take the base class path.
bool TunnelDataC::SetChainage(int nId, const ChainageC& oValue)
{
    if (nId == MVI_ActProfileChainage && !oValue.IsChainageValid())
        return SetItemEmpty(nId);
    return SetoutItemGroupC::SetChainage(nId, oValue);
}

StakeDataC::StakeDataC() : SetoutItemGroupC(SDT_TunnelStake)
{
    // A place on the profile that is not typed lies at its start, on it: what the computation takes is shown and
    // stored. The step stays empty until it is given.
    Hold({MVI_DefDistAlongProfile, MVI_DefProfileOffset, MVI_DefDistFromTop}, ValueC(0.0), KEEP_OnClearAll);
    Hold({MVI_DefDistIncrement}, ValueC(), KEEP_OnClearAll);
    Hold({MVI_DefPercentAlongElement}, ValueC(0.0), KEEP_OnClearAll);
    Hold({MVI_DefTunnelElement}, 1, KEEP_OnClearAll);
    Hold({MVI_DefPointMode}, OT_Height_Offset, KEEP_OnClearAll);
    Hold({MVI_NamStlProfBack}, StringC("StringLine1"));
    Hold({MVI_NamStlProfAhead}, StringC("StringLine2"));
    Hold({MVI_StationChainage}, ChainageC());
    Hold({MVI_GuidanceJumboAlpha, MVI_GuidanceJumboBeta, MVI_DefJumboOffset});
    Hold({MVI_DefJumboHzAngle, MVI_DefJumboVtAngle}, ValueC(0.0), KEEP_OnClearAll);
    // These two describe a running state and are held without KEEP_OnClearAll, unlike the auto
    // store, wait and orientation choices below.
    Hold({MVI_StakeFaceAutoActive, MVI_StakeFaceAutoSuspended}, false);
    Hold({MVI_StakeFaceAutoStore, MVI_StakeFaceAutoWait, MVI_OrientationCheck}, false, KEEP_OnClearAll);
    Hold({MVI_StakeFaceAutoWaitTime}, 5, KEEP_OnClearAll);
    Hold({MVI_OrientationJobName, MVI_OrientationPointId}, StringC(), KEEP_OnClearAll);
    Hold({MVI_OrientationJobDevice}, 0, KEEP_OnClearAll);
    Hold({MVI_OrientationPoint}, GMP::Point3DC(), KEEP_OnClearAll);
    // Kept in radians: 0.003 gon times pi / 200 is about 0.0000471 rad.
    Hold({MVI_OrientationTolerance}, ValueC(ORIENTATION_TOLERANCE), KEEP_OnClearAll);
    Hold({MVI_OrientationInterval}, 30, KEEP_OnClearAll);
}

CheckDataC::CheckDataC() : SetoutItemGroupC(SDT_TunnelCheck)
{
    Hold({MVI_NamStlProfBack}, StringC("StringLine1"));
    Hold({MVI_NamStlProfAhead}, StringC("StringLine2"));
}

ScanDataC::ScanDataC() : SetoutItemGroupC(SDT_TunnelScan)
{
    Hold({MVI_ScanStationSta, MVI_ScanCurrentSta, MVI_ScanBackSta, MVI_ScanForwardSta}, ChainageC(), KEEP_OnClearAll);
    Hold({MVI_ScanBackDist, MVI_ScanBackInterval, MVI_ScanForwardDist, MVI_ScanForwardInterval,
          MVI_ScanProfileDirection, MVI_ScanStationOffset, MVI_ScanStationHeight},
         ValueC(), KEEP_OnClearAll);
    Hold({MVI_ScanProfileCount}, 0, KEEP_OnClearAll);
    Hold({MVI_ScanLastDist}, ValueC(6.5), KEEP_OnClearAll);
    Hold({MVI_UseTempInterval}, false, KEEP_OnClearAll);
    Hold({MVI_TempInterval}, ValueC(0.5), KEEP_OnClearAll);
    Hold({MVI_NamStlProfBack}, StringC("StringLine1"));
    Hold({MVI_NamStlProfAhead}, StringC("StringLine2"));
}

// The groups added here are common to the derived models. Each of those adds its own group
// afterwards, which supplies the stringline name items that StoreApplSettings reads.
TunnelSetoutModelC::TunnelSetoutModelC() : m_spCrossSection(GMP::MakeCounted<KVX::CrossSectionC>())
{
    AddGroups<KVX::SetoutCentrelineDataC, KVX::SetoutCoordinateDataC, KVX::SetoutStringlineDataC,
              KVX::SetoutBullseyeDataC, KVX::SetoutErrorDataC, KVX::SetoutLayerDataC, TunnelDataC>();
}

// An empty name is skipped, so its header field is not overwritten with a blank.
bool TunnelSetoutModelC::StoreApplSettings()
{
    return StoreHeader([&](ODM::DbGenericResultC& oHeader) {
        HeaderAccessorC oRecord(oHeader);
        if (const StringC str = GetStr(MVI_NamStlProfBack); !str.IsEmpty())
            oRecord.SetStrLineProfBack(str);
        if (const StringC str = GetStr(MVI_NamStlProfAhead); !str.IsEmpty())
            oRecord.SetStrLineProfAhead(str);
        if (const StringC str = GetStr(KVX::MVI_NamTskStl); !str.IsEmpty())
            oRecord.SetTunnelTask(str);
        if (const auto* poWizard = dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
            VERIFY(poWizard)) {
            // "None" is written explicitly when no shift applies, and the shift value is then left
            // out.
            if (!poWizard->IsShiftApplied()) {
                oRecord.SetShiftTunnelTask("None");
            } else {
                // Any shift method other than SHIFT_Linear is recorded as "Constant".
                oRecord.SetShiftTunnelTask(poWizard->GetShiftMethod() == TunnelTaskDataC::SHIFT_Linear ? "Linear"
                                                                                                       : "Constant");
                oRecord.SetShiftTunnel(poWizard->GetShiftValue());
            }
        }
        WriteJobNames(oRecord);
    });
}

// In the profile check, true means that the limit was exceeded and the user answered No to the
// warning. A disabled check, or settings of another type, gives false without a message.
bool TunnelSetoutModelC::CheckQuality()
{
    const auto* poSettings = dynamic_cast<const TunnelConfigModelC*>(&KVX::ActiveSettings());
    if (!VERIFY(poSettings) || !poSettings->GetItemBool(KVX::RoadConfigModelC::MI_bQualityCheck))
        return false;
    if (poSettings->GetItemInt(KVX::RoadConfigModelC::MI_nQualityCheckType) != TunnelConfigModelC::QUAL_Profile)
        return SetoutModelC::CheckQuality();

    const double dLimit = poSettings->GetItemDouble(TunnelConfigModelC::MI_dQualityProfileLimit);
    const ValueC oOffset = GetDouble(MVI_ActProfileOffset);
    // The size of the offset counts, not its side, and the limit itself still passes. With a limit
    // of 0.05, an offset of -0.05 gives no message, but -0.06 does, and the text shows it with its
    // sign.
    if (!oOffset.IsValid() || IsUndefined(dLimit) || oOffset.Abs().GetDbl() <= dLimit)
        return false;
    const StringC strText = UTL::Format(M_KVT_PROFILE_LIMIT_EXCEEDED_TOK, UTL::FormatDistance(oOffset.GetDbl()),
                                        UTL::FormatDistance(dLimit));
    return GUI::ShowMessage(GUI::MK_Warning, MSG_PROFILE_LIMIT, strText, GUI::MB_YesNo) == GUI::MB_No;
}

bool TunnelSetoutModelC::LoadSettings()
{
    CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, SETTINGS_SET);
    // Nothing is changed unless the archive loads with exactly the current version, since the
    // reads below depend on its layout.
    if (KVX::IsChecking() || !oArchive.Load() || oArchive.GetVersionNumber() != SETTINGS_VERSION)
        return false;
    // The current item values serve as the read defaults. The order, bool and then short, must
    // stay the same as in SaveSettings.
    const bool bApply = oArchive.ReadBool(GetBool(KVX::MVI_ApplyDefOff));
    const int nMode = oArchive.ReadShort(static_cast<std::int16_t>(GetLong(MVI_DefPointMode)));
    SetBool(KVX::MVI_ApplyDefOff, bApply);
    // A stored mode outside the range is ignored and the present mode stays, yet the load still
    // counts as successful. The test relies on OT_Height_Offset and OT_FromJob being the lowest
    // and highest modes.
    if (nMode >= OT_Height_Offset && nMode <= OT_FromJob)
        SetLong(MVI_DefPointMode, nMode);
    return true;
}

bool TunnelSetoutModelC::SaveSettings() const
{
    if (KVX::IsChecking())
        return false;
    CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, SETTINGS_SET, SETTINGS_VERSION);
    oArchive.WriteBool(GetBool(KVX::MVI_ApplyDefOff));
    // The mode is narrowed to 16 bits, so its enumerators must fit in that range. A change to what
    // is written here needs a new SETTINGS_VERSION.
    oArchive.WriteShort(static_cast<std::int16_t>(GetLong(MVI_DefPointMode)));
    return oArchive.Store();
}

// Shared by the check and stake models, which call it inside their job write after
// WritePointRecord.
void TunnelSetoutModelC::WriteTunnelValues(PointsAccessorC& oRecord) const
{
    WriteValid(oRecord, oRecord.DeltaTunnel, GetDouble(MVI_ActProfileOffset));
    WriteValid(oRecord, oRecord.ActDistAlongProf, GetDouble(MVI_ActDistAlongProfile));
    WriteValid(oRecord, oRecord.ActHosRotPntCtl, GetDouble(MVI_ActHosRotPntCtl));
    WriteValid(oRecord, oRecord.ActVosRotPntCtl, GetDouble(MVI_ActVosRotPntCtl));
}

CheckModelC::CheckModelC()
{
    AddGroups<CheckDataC>();
}

bool CheckModelC::StoreSetoutPoint(const ODM::DbRefC& oPoint)
{
    // A null point reference returns false before any job write is started.
    return !oPoint.IsNull() && QAF::WriteToJob([&] {
        PointsAccessorC oRecord(oPoint);
        WritePointRecord(oRecord);
        WriteTunnelValues(oRecord);
        const auto* poWizard = dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
        // The reflector radius is optional: without a tunnel wizard, or with the radius not
        // applied, the rest of the point is still stored.
        if (poWizard && poWizard->IsReflRadiusApplied())
            oRecord.SetReflectorRadius(poWizard->GetReflRadius());
    });
}

void CheckModelC::WriteMethodName(KVX::DbHeaderAccessorC& oRecord) const
{
    oRecord.SetTaskType(GetMethodName(KVX::ActiveMethodId()));
}

StakeModelC::StakeModelC()
{
    AddGroups<StakeDataC>();
}

bool StakeModelC::StoreSetoutPoint(const ODM::DbRefC& oPoint)
{
    return !oPoint.IsNull() && QAF::WriteToJob([&] {
        PointsAccessorC oRecord(oPoint);
        WritePointRecord(oRecord);
        WriteTunnelValues(oRecord);
        const int nMode = GetLong(MVI_DefPointMode);
        // One record field takes either distance, depending on the mode. With OT_DistFromTop and a
        // distance from top of 1.2, DefDistAlongProf receives 1.2, so the number alone does not
        // tell where it was measured from.
        if (nMode == OT_DistAlongProfile || nMode == OT_DistFromTop)
            WriteValid(oRecord, oRecord.DefDistAlongProf,
                       GetDouble(nMode == OT_DistAlongProfile ? MVI_DefDistAlongProfile : MVI_DefDistFromTop));
        // The defined profile offset is stored in every mode except these two, including modes
        // that write no distance above.
        if (nMode != OT_Height_Offset && nMode != OT_FromJob)
            WriteValid(oRecord, oRecord.ProfileOffset, GetDouble(MVI_DefProfileOffset));
        WriteValid(oRecord, oRecord.GuidanceJumboAlpha, GetDouble(MVI_GuidanceJumboAlpha));
        WriteValid(oRecord, oRecord.GuidanceJumboBeta, GetDouble(MVI_GuidanceJumboBeta));
    });
}

void StakeModelC::WriteMethodName(KVX::DbHeaderAccessorC& oRecord) const
{
    oRecord.SetTaskType(GetMethodName(KVX::ActiveMethodId()));
}

} // namespace KVT
