/*
 * Holds the stakeout settings and moves them to and from a configuration set. Reading and writing
 * both run through VisitValues, so one list fixes the archive order for both directions. Read
 * starts from defaults, overwrites them from the archive, lets CheckStored replace what is out of
 * range, and hands the result to SetSettings, which notifies the subject for just the items that
 * differ. The sensor values and then the log entries follow the visited values, in the same order
 * in Read and Write.
 */
#include "Config/STO_ConfigModel.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "ODM_Point.hpp"
#include "STO_ConfigTexts.hpp"
#include "STO_Texts.hpp"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace STO {
namespace {

// Values are stored by position, without names, so adding, removing or reordering one in
// VisitValues alters the layout that this number stands for.
constexpr std::uint32_t LAYOUT_VERSION = 1;

/// In the order of the archive, which holds the bull's-eye switch twice.
void VisitValues(SettingsC& oSettings, StringC& strMaskName, const auto& fnVisit)
{
    // The comma fold calls fnVisit from left to right, so the order of the arguments is the order
    // in the archive.
    const auto fnVisitAll = [&](auto&... aoValues) { (fnVisit(aoValues), ...); };
    fnVisitAll(oSettings.bDisplayMask, strMaskName, oSettings.bNearestNextPt);
    fnVisitAll(oSettings.bPosCheck, oSettings.dPosLimit, oSettings.bHeightCheck, oSettings.dHeightLimit);
    fnVisitAll(oSettings.bHeightOffset, oSettings.dHeightOffset, oSettings.bHeightEntry);
    fnVisitAll(oSettings.eDtmMode, oSettings.bBullsEye, oSettings.eStorePtIDMethod, oSettings.strPrefixOrSuffix);
    fnVisitAll(oSettings.eStakeMode, oSettings.eOrientation);
    fnVisitAll(oSettings.strOrientRefPtStake, oSettings.strOrientRefPtStore);
    fnVisitAll(oSettings.strOrientRefLineStake, oSettings.strOrientRefLineStore);
    // On reading, this second bull's-eye value overwrites the one read beside the DTM mode; on
    // writing, both places get the same value.
    fnVisitAll(oSettings.bBeep, oSettings.eBeepDistType, oSettings.dBeepDist, oSettings.bBullsEye);
}

// Picks out the bools, which must go through ReadSwitch and WriteSwitch because the archive holds
// them as inverted numbers.
template <class T>
constexpr bool IS_SWITCH = std::is_same_v<T, bool>;

using AllowedC = CPI::ConfigSetArchiveC::AllowedC;

template <class T>
void Check(const CPI::ConfigSetArchiveC& oArchive, T& oValue, T oDefault, const AllowedC& oAllowed,
           const StringC& strName)
{
    // A damaged entry may hold a number that no enumerator names: it is looked at as the number it is.
    if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> nStored{};
        // The enum and its underlying type have the same size, so the copy fills nStored exactly.
        // Widening to 64 bits then lets enums of different underlying types share one call.
        std::memcpy(&nStored, &oValue, sizeof nStored);
        oValue = oArchive.Check(static_cast<std::int64_t>(nStored), oDefault, oAllowed, strName);
    } else {
        oValue = oArchive.Check(oValue, oDefault, oAllowed, strName);
    }
}

// Only the length counts, so an empty text passes.
bool IsAffix(const StringC& strText)
{
    return strText.GetLength() <= SettingsC::MAX_AFFIX_SIZE;
}

/// What was read is checked as the pages check what is typed; what fails takes its default, and is named at the start.
void CheckStored(const CPI::ConfigSetArchiveC& oArchive, SettingsC& oSettings, OrientationT eDefaultOrientation)
{
    // A fresh object supplies the defaults, except for the orientation, whose default the model
    // brings along. The switches need no check, since ReadSwitch turns any number into a bool.
    const SettingsC oDefaults;
    Check(oArchive, oSettings.dPosLimit, oDefaults.dPosLimit, {.dLeast = MIN_LIMIT, .dMost = MAX_LENGTH},
          P_SO_POS_LIMIT);
    Check(oArchive, oSettings.dHeightLimit, oDefaults.dHeightLimit, {.dLeast = MIN_LIMIT, .dMost = MAX_LENGTH},
          P_SO_HEIGHT_LIMIT);
    // The offset may point up or down, hence the range on both sides of 0.
    Check(oArchive, oSettings.dHeightOffset, oDefaults.dHeightOffset, {.dLeast = -MAX_LENGTH, .dMost = MAX_LENGTH},
          P_SO_HEIGHT_OFFSET);
    // An enum is checked by its first and last enumerators, so one added past the end needs this
    // limit moved with it.
    Check(oArchive, oSettings.eStorePtIDMethod, oDefaults.eStorePtIDMethod, {.dLeast = ID_Same, .dMost = ID_Suffix},
          P_SO_STORE_ID_METHOD);
    // A text has no numeric range to hand to Check, so the reset is noted and done here by hand.
    if (!IsAffix(oSettings.strPrefixOrSuffix)) {
        oArchive.NoteResetOf(P_SO_AFFIX);
        oSettings.strPrefixOrSuffix = oDefaults.strPrefixOrSuffix;
    }
    Check(oArchive, oSettings.eStakeMode, oDefaults.eStakeMode, {.dLeast = SM_Polar, .dMost = SM_Orthogonal},
          P_SO_STAKE_MODE);
    Check(oArchive, oSettings.eOrientation, eDefaultOrientation, {.dLeast = ORI_North, .dMost = ORI_GivenLine},
          P_SO_ORIENTATION);
    Check(oArchive, oSettings.eBeepDistType, oDefaults.eBeepDistType,
          {.dLeast = BEEP_Height, .dMost = BEEP_PositionAndHeight}, P_SO_BEEP_TYPE);
    Check(oArchive, oSettings.dBeepDist, oDefaults.dBeepDist, {.dLeast = MIN_BEEP_DISTANCE, .dMost = MAX_LENGTH},
          P_SO_BEEP_DISTANCE);
}

} // namespace

// A pointer to member lets one choice serve for reading and for writing, on any SettingsC object.
// It is null for an orientation without a named reference, so a caller must test it unless it
// passes one of the four cases below.
StringC SettingsC::*SettingsC::GetReferenceMember(OrientationT eOrientation)
{
    switch (eOrientation) {
    case ORI_StakePoint: return &SettingsC::strOrientRefPtStake;
    case ORI_StorePoint: return &SettingsC::strOrientRefPtStore;
    case ORI_StakeLine: return &SettingsC::strOrientRefLineStake;
    case ORI_StoreLine: return &SettingsC::strOrientRefLineStore;
    default: return nullptr;
    }
}

StringC SettingsC::GetOrientationReference() const
{
    const auto pMember = GetReferenceMember(eOrientation);
    return pMember ? this->*pMember : StringC();
}

// The ID is shortened from its left end to make room for the affix, so its last characters
// survive. If MAX_ID_SIZE were 8, the affix AB and the ID 12345678 would give AB345678 as a prefix
// and 345678AB as a suffix.
StringC SettingsC::ApplyPrefixOrSuffix(const StringC& strId) const
{
    // An empty ID stays empty, so the affix alone does not become an ID.
    if (eStorePtIDMethod == ID_Same || strId.IsEmpty())
        return strId;
    const StringC strKept = strId.Right(ODM::DbPointC::MAX_ID_SIZE - strPrefixOrSuffix.GetLength());
    return eStorePtIDMethod == ID_Prefix ? strPrefixOrSuffix + strKept : strKept + strPrefixOrSuffix;
}

// With a method other than ID_Prefix, ID_Same included, it is the end of the ID that is compared.
bool SettingsC::HasPrefixOrSuffix(const StringC& strId) const
{
    const int nSize = strPrefixOrSuffix.GetLength();
    return (eStorePtIDMethod == ID_Prefix ? strId.Left(nSize) : strId.Right(nSize)) == strPrefixOrSuffix;
}

// Copies the listed members only: the mask switch, the two checks with their limits, the
// bull's-eye switch and the orientation with its references keep their own values. Nothing is
// notified here; observers hear of the change once the result goes through SetSettings.
void SettingsC::TakeShared(const SettingsC& oOther)
{
    const auto fnTake = [&](auto... apMembers) { ((this->*apMembers = oOther.*apMembers), ...); };
    fnTake(&SettingsC::eStakeMode, &SettingsC::eDtmMode, &SettingsC::bNearestNextPt);
    fnTake(&SettingsC::bBeep, &SettingsC::eBeepDistType, &SettingsC::dBeepDist);
    fnTake(&SettingsC::bHeightEntry, &SettingsC::bHeightOffset, &SettingsC::dHeightOffset);
    fnTake(&SettingsC::eStorePtIDMethod, &SettingsC::strPrefixOrSuffix);
}

// The stored number is inverted: 0 means on and any other number off. The present value is passed
// to ReadShort in that same coding.
void ReadSwitch(CPI::ConfigSetArchiveC& oArchive, bool& bOn)
{
    bOn = oArchive.ReadShort(bOn ? 0 : 1) == 0;
}

// Must stay the mirror of ReadSwitch: on is written as 0, which reads back as on.
void WriteSwitch(CPI::ConfigSetArchiveC& oArchive, bool bOn)
{
    oArchive.WriteShort(bOn ? 0 : 1);
}

// The default orientation is kept because Read needs it twice, as the starting value and as the
// replacement for a stored one out of range.
ConfigModelC::ConfigModelC(int nSet, SDI::MeasSysT eSensor, OrientationT eDefaultOrientation)
    : AppConfigModelC(APPLICATION, nSet, LAYOUT_VERSION, T_SO_STAKEOUT), m_eDefaultOrientation(eDefaultOrientation)
{
    SetSensorKind(eSensor);
}

void ConfigModelC::SetSettings(const SettingsC& oSettings)
{
    // All new values are in place before the first notification, so an observer that reads the
    // settings finds none of the old ones.
    const SettingsC oOld = std::exchange(m_oSettings, oSettings);
    // Sends one notification per item, however many of its members differ: a new beep switch
    // together with a new beep distance gives ITEM_Beep once.
    const auto fnAnnounce = [&](ItemT eItem, auto... apMembers) {
        if (((oOld.*apMembers != m_oSettings.*apMembers) || ...))
            GetSubject().Notify(eItem);
    };
    fnAnnounce(ITEM_DisplayMask, &SettingsC::bDisplayMask);
    fnAnnounce(ITEM_StakeMode, &SettingsC::eStakeMode);
    fnAnnounce(ITEM_OrientRefPt, &SettingsC::strOrientRefPtStake, &SettingsC::strOrientRefPtStore);
    fnAnnounce(ITEM_OrientRefLine, &SettingsC::strOrientRefLineStake, &SettingsC::strOrientRefLineStore);
    fnAnnounce(ITEM_DtmMode, &SettingsC::eDtmMode);
    fnAnnounce(ITEM_Orientation, &SettingsC::eOrientation);
    fnAnnounce(ITEM_Beep, &SettingsC::bBeep, &SettingsC::eBeepDistType, &SettingsC::dBeepDist);
    fnAnnounce(ITEM_HeightEntry, &SettingsC::bHeightEntry);
    fnAnnounce(ITEM_StorePtId, &SettingsC::eStorePtIDMethod, &SettingsC::strPrefixOrSuffix);
    fnAnnounce(ITEM_NextPt, &SettingsC::bNearestNextPt);
    fnAnnounce(ITEM_HeightOffset, &SettingsC::bHeightOffset, &SettingsC::dHeightOffset);
    fnAnnounce(ITEM_HeightCheck, &SettingsC::bHeightCheck, &SettingsC::dHeightLimit);
    fnAnnounce(ITEM_PosCheck, &SettingsC::bPosCheck, &SettingsC::dPosLimit);
    fnAnnounce(ITEM_BullsEye, &SettingsC::bBullsEye);
}

// The name shares its item with the mask switch, so a Read that changes both notifies
// ITEM_DisplayMask twice.
void ConfigModelC::SetDspMaskName(const StringC& strName)
{
    if (strName == GetDspMaskName())
        return;
    AppConfigModelC::SetDspMaskName(strName);
    GetSubject().Notify(ITEM_DisplayMask);
}

// Without an archive the defaults are applied by the same path, so observers are told of a reset
// just as of a load.
void ConfigModelC::Read(CPI::ConfigSetArchiveC* poArchive)
{
    SettingsC oSettings;
    oSettings.eOrientation = m_eDefaultOrientation;
    StringC strMaskName;
    if (poArchive) {
        VisitValues(oSettings, strMaskName, [&]<class T>(T& oValue) {
            if constexpr (IS_SWITCH<T>)
                ReadSwitch(*poArchive, oValue);
            else
                poArchive->Read(oValue);
        });
        CheckStored(*poArchive, oSettings, m_eDefaultOrientation);
    }
    // When the model is already loaded, its present DTM mode outlives the read, whatever the
    // archive or the defaults hold.
    if (IsLoaded())
        oSettings.eDtmMode = m_oSettings.eDtmMode;
    // The name goes in before the settings, so an observer told of a changed mask switch already
    // finds the new name.
    SetDspMaskName(strMaskName);
    SetSettings(oSettings);
    ReadSensorValues(poArchive);

    // Read by position after the sensor values, so the order must match Write. Without an archive
    // the log is off and both names are empty.
    SetLogOn(poArchive && poArchive->ReadBool());
    SetLogFile(poArchive ? poArchive->ReadString() : StringC());
    SetFormatFile(poArchive ? poArchive->ReadString() : StringC());
}

void ConfigModelC::Write(CPI::ConfigSetArchiveC& oArchive) const
{
    // VisitValues takes references that can be written through, so this const method hands it
    // copies.
    SettingsC oSettings = m_oSettings;
    StringC strMaskName = GetDspMaskName();
    VisitValues(oSettings, strMaskName, [&]<class T>(const T& oValue) {
        if constexpr (IS_SWITCH<T>)
            WriteSwitch(oArchive, oValue);
        else
            oArchive.Write(oValue);
    });
    WriteSensorValues(oArchive);

    oArchive.WriteBool(IsLogOn());
    oArchive.WriteString(GetLogFile());
    oArchive.WriteString(GetFormatFile());
}

} // namespace STO
