/*
 * Keeps the values of a setout run in separate data groups and lets callers read and write them by
 * item number. The typed getters and setters go through GetItem and SetItem, which ask the groups
 * in the order they were added until one answers that it has the item. AddSetoutData must
 * therefore have supplied the groups before an item is used. The offset switches among the items
 * can also be loaded from and saved to a configuration set.
 */
#include "Setout/KVX_SetoutModel.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "KVX_Active.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

constexpr int OFFSET_SWITCHES_SET = 26;
// The 20th group is still accepted, since the size is then 19; the next one is reported and
// destroyed.
constexpr std::size_t MOST_GROUPS = 20;

/// In the order of the archive entry.
constexpr int OFFSET_SWITCHES[] = {MVI_ApplyDefOff, MVI_ApplyDefOffAngToCtl, MVI_ApplyDefOff2ndLine};

void ReportUnknownItem(int nId)
{
    TRACE_ERROR("The setout model has no item %d of that type\n", nId);
    VERIFY(false);
}

} // namespace

SetoutModelC::SetoutModelC() = default;

SetoutModelC::~SetoutModelC() = default;

// The search stops at the first group that returns true, so where two groups know the same number
// the one added first wins. A number that no group knows is reported and yields oValue, which
// starts as 0 for GetLong and false for GetBool.
template <class T>
T SetoutModelC::GetItem(bool (SetoutDataI::*fnGet)(int, T&) const, int nId) const
{
    T oValue{};
    if (std::ranges::none_of(m_apoData, [&](const auto& poData) { return (*poData.*fnGet)(nId, oValue); }))
        ReportUnknownItem(nId);
    return oValue;
}

template <class SetterT, class T>
void SetoutModelC::SetItem(SetterT fnSet, int nId, const T& oValue)
{
    if (std::ranges::none_of(m_apoData, [&](const auto& poData) { return (*poData.*fnSet)(nId, oValue); }))
        ReportUnknownItem(nId);
}

ChainageC SetoutModelC::GetChainage(int nId) const
{
    return GetItem(&SetoutDataI::GetChainage, nId);
}

void SetoutModelC::SetChainage(int nId, const ChainageC& oValue)
{
    SetItem(&SetoutDataI::SetChainage, nId, oValue);
}

ValueC SetoutModelC::GetDouble(int nId) const
{
    return GetItem(&SetoutDataI::GetDouble, nId);
}

void SetoutModelC::SetDouble(int nId, const ValueC& oValue)
{
    SetItem(&SetoutDataI::SetDouble, nId, oValue);
}

int SetoutModelC::GetLong(int nId) const
{
    return GetItem(&SetoutDataI::GetLong, nId);
}

void SetoutModelC::SetLong(int nId, int nValue)
{
    SetItem(&SetoutDataI::SetLong, nId, nValue);
}

bool SetoutModelC::GetBool(int nId) const
{
    return GetItem(&SetoutDataI::GetBool, nId);
}

void SetoutModelC::SetBool(int nId, bool bValue)
{
    SetItem(&SetoutDataI::SetBool, nId, bValue);
}

StringC SetoutModelC::GetStr(int nId) const
{
    return GetItem(&SetoutDataI::GetStr, nId);
}

void SetoutModelC::SetStr(int nId, const StringC& strValue)
{
    SetItem(&SetoutDataI::SetStr, nId, strValue);
}

GMP::LineC SetoutModelC::GetLine(int nId) const
{
    return GetItem(&SetoutDataI::GetLine, nId);
}

void SetoutModelC::SetLine(int nId, const GMP::LineC& oValue)
{
    SetItem(&SetoutDataI::SetLine, nId, oValue);
}

GMP::Point3DC SetoutModelC::GetPoint(int nId) const
{
    return GetItem(&SetoutDataI::GetPoint, nId);
}

void SetoutModelC::SetPoint(int nId, const GMP::Point3DC& oValue)
{
    SetItem(&SetoutDataI::SetPoint, nId, oValue);
}

IntersectionsT SetoutModelC::GetIntersectResults(int nId) const
{
    return GetItem(&SetoutDataI::GetIntersectResults, nId);
}

void SetoutModelC::SetIntersectResults(int nId, const IntersectionsT& oValue)
{
    SetItem(&SetoutDataI::SetIntersectResults, nId, oValue);
}

// Unlike SetItem, this passes over a number that no group knows without a report, so callers may
// empty items that the present groups lack.
void SetoutModelC::SetItemEmpty(int nId)
{
    for (const auto& poData : m_apoData)
        if (poData->SetItemEmpty(nId))
            return;
}

void SetoutModelC::SetItemsEmpty(std::initializer_list<int> anIds)
{
    for (const int nId : anIds)
        SetItemEmpty(nId);
}

// Asks the groups directly, because GetDouble would report an unknown item. True means that a
// group has the item; the value it returned is not looked at.
bool SetoutModelC::HoldsDouble(int nId) const
{
    ValueC oValue;
    return std::ranges::any_of(m_apoData, [&](const auto& poData) { return poData->GetDouble(nId, oValue); });
}

GMP::Point3DC SetoutModelC::GetCoordinates(int nEastId, int nNorthId, int nHeightId) const
{
    return {GetDouble(nEastId).GetDbl(), GetDouble(nNorthId).GetDbl(), GetDouble(nHeightId).GetDbl()};
}

void SetoutModelC::SetCoordinates(int nEastId, int nNorthId, int nHeightId, const GMP::Point3DC& oPoint)
{
    SetDouble(nEastId, oPoint.GetX());
    SetDouble(nNorthId, oPoint.GetY());
    SetDouble(nHeightId, oPoint.GetZ());
}

void SetoutModelC::SetHeightToGo(const ValueC& oDesignMinusMeasured)
{
    SetDouble(MVI_DelVosPntStk, oDesignMinusMeasured);
    SetDouble(MVI_BlsCutFil, oDesignMinusMeasured);
}

// For a single type, the first group of that type is cleared and the rest of the model stays as it
// is. SDT_All goes on to the state kept outside the groups.
void SetoutModelC::ClearSetoutData(int nDataType)
{
    for (const auto& poData : m_apoData) {
        if (nDataType == SDT_All || poData->GetDataType() == nDataType)
            poData->ClearAll();
        if (poData->GetDataType() == nDataType)
            return;
    }
    if (nDataType != SDT_All)
        return;

    m_aspCrossSections.clear();
    m_bUseManDtm = false;
    m_bUse2ndDtm = false;
    // Goes through SetPoint, so a group that has these two items must have been added, otherwise
    // each call reports an unknown item.
    SetPoint(MVI_ActPnt, {});
    SetPoint(MVI_ActPntPrv, {});
}

void SetoutModelC::AddSetoutData(std::unique_ptr<SetoutDataI> poData)
{
    if (poData && VERIFY(m_apoData.size() < MOST_GROUPS))
        m_apoData.push_back(std::move(poData));
}

bool SetoutModelC::GetDtmDisplayOn()
{
    return QAF::AppSystemInfoC::Instance()->IsDtmDisplayed();
}

void SetoutModelC::SetDtmDisplayOn(bool bOn)
{
    QAF::AppSystemInfoC::Instance()->SetDtmDisplayed(bOn);
}

double SetoutModelC::GetTargetHeight()
{
    const RoadModelC* poRoadModel = ActiveRoadModel();
    return VERIFY(poRoadModel) ? poRoadModel->GetReflectorHeight() : 0.0;
}

CrossSectionPtrC SetoutModelC::GetCurrentCrossSection() const
{
    return ActiveWizard().FindSelectedSection(m_aspCrossSections);
}

// The node's height is the sum of two items, e.g. 100.0 and -0.35 give 99.65. A missing section is
// reported, while an empty offset or height just adds no node.
void SetoutModelC::AddMeasuredNode()
{
    const CrossSectionPtrC spSection = GetCurrentCrossSection();
    const ValueC oOffset = GetDouble(MVI_DesHosStlRef);
    const ValueC oHeight = GetDouble(MVI_ActHgtCtl) + GetDouble(MVI_DesVosStlRef);
    if (VERIFY(spSection) && oOffset.IsValid() && oHeight.IsValid())
        spSection->AddSectionNode(GMP::MakeCounted<CrossSectionNodeC>(oOffset, oHeight, DS_Highlighted));
}

int SetoutModelC::GetSettingsSetNumber() const
{
    return OFFSET_SWITCHES_SET;
}

// The switches are read by position. After a change to OFFSET_SWITCHES, GetSettingsVersion() must
// change too, or an old entry would set the wrong switches. When this returns false, the switches
// keep their values.
bool SetoutModelC::LoadSettings()
{
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, GetSettingsSetNumber());
    if (IsChecking() || !oArchive.Load() || oArchive.GetVersionNumber() != GetSettingsVersion())
        return false;
    for (const int nId : OFFSET_SWITCHES)
        SetBool(nId, oArchive.ReadBool(GetBool(nId)));
    return true;
}

bool SetoutModelC::SaveSettings() const
{
    if (IsChecking())
        return false;
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, GetSettingsSetNumber(), GetSettingsVersion());
    for (const int nId : OFFSET_SWITCHES)
        oArchive.WriteBool(GetBool(nId));
    return oArchive.Store();
}

} // namespace KVX
