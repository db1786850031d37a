#include "Points/QAF_DbListIterators.hpp"

#include "Jobs/QAF_WriteToJob.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "UTL_Texts.hpp"

#include <algorithm>

namespace QAF {

void CommonDbListIteratorC::SetDatabase(const ODM::DbDatabaseC& oJob)
{
    m_oJob = oJob;
    m_oIds.reset();
    MoveToBegin();
}

ODM::DbRefC CommonDbListIteratorC::GetCurrentRef() const
{
    return IsEmpty() ? ODM::DbRefC() : ODM::DbRefC(m_oJob, GetIds()[GetIndex()]);
}

bool CommonDbListIteratorC::SelectRef(const ODM::DbRefC& oRef)
{
    return (oRef.IsNull() || oRef.GetDatabase() == m_oJob) && SelectId(oRef.GetUniqueId());
}

const std::vector<ODM::UniqueIdT>& CommonDbListIteratorC::GetIds() const
{
    if (!m_oIds) {
        // Empty first: an error's message draws the screen, which asks again.
        m_oIds.emplace();
        if (m_oJob)
            ReadFromJob([this] { m_oIds = SelectIds(); });
    }
    return *m_oIds;
}

StringC CommonDbListIteratorC::GetElementStr() const
{
    if (IsEmpty())
        return {};
    const ODM::DbRefC oRef = GetCurrentRef();
    StringC strName = oRef ? StringC() : UTL::V_NONE;
    if (oRef)
        ReadFromJob([&] { strName = ReadName(oRef); }, MSG_Silent);
    return strName;
}

bool CommonDbListIteratorC::SearchUnique(const StringC& strUnique)
{
    const std::optional<long long> oId = UTL::ParseInteger(strUnique.Utf8());
    return oId && std::in_range<ODM::UniqueIdT>(*oId) && SelectId(static_cast<ODM::UniqueIdT>(*oId));
}

bool CommonDbListIteratorC::DeleteCurrent()
{
    const ODM::DbRefC oRef = GetCurrentRef();
    return oRef && WriteToJob([&] { DeleteRecord(oRef); }, MSG_DatabaseError) && Refresh();
}

bool CommonDbListIteratorC::Refresh()
{
    if (!m_oIds)
        return true;
    const ODM::UniqueIdT nSelected = GetCurrentRef().GetUniqueId();
    m_oIds.reset();
    SelectId(nSelected);
    return true;
}

template <class RefT>
bool CommonDbListIteratorC::SearchName(const StringC& strName, bool bNearest)
{
    if (IsEmpty())
        return false;
    ODM::SelectionC<RefT> oRecords(m_oJob.GetFile(), GetIds());
    return ReadFromJob([&] { return oRecords.Search(strName, bNearest ? ODM::SM_Nearest : ODM::SM_Exact); }) &&
           MoveTo(static_cast<int>(oRecords.GetCursor()));
}

template bool CommonDbListIteratorC::SearchName<ODM::PointRefC>(const StringC&, bool);
template bool CommonDbListIteratorC::SearchName<ODM::FeatureRefC>(const StringC&, bool);

bool CommonDbListIteratorC::SelectId(ODM::UniqueIdT nId)
{
    const std::vector<ODM::UniqueIdT>& anIds = GetIds();
    const auto itId = std::ranges::find(anIds, nId);
    return itId != anIds.end() && MoveTo(static_cast<int>(itId - anIds.begin()));
}

PointListIteratorC::PointListIteratorC(ODM::DbDatabaseC oJob, DMSettingsC oSettings)
    : CommonDbListIteratorC(std::move(oJob)), m_oSettings(std::move(oSettings))
{
}

void PointListIteratorC::SetSettings(const DMSettingsC& oSettings)
{
    m_oSettings = oSettings;
    Refresh();
}

ODM::SelectionC<ODM::PointRefC> PointListIteratorC::GetPoints() const
{
    if (IsEmpty())
        return {};
    return {GetDatabase().GetFile(), GetIds()};
}

bool PointListIteratorC::RefreshIfStale()
{
    GetIds();
    return GetDatabase() && GetDatabase().GetRevision(ODM::DbDatabaseC::EV_PointsChanged) != m_ulRevision && Refresh();
}

bool PointListIteratorC::Search(const StringC& strText, bool bNearest)
{
    return SearchName<ODM::PointRefC>(strText, bNearest);
}

bool PointListIteratorC::DeleteCurrent()
{
    return DBCommonFunctionsC::DeletePoint(GetCurrentPoint()) == DBCommonFunctionsC::OD_DeleteSuccess && Refresh();
}

bool PointListIteratorC::Refresh()
{
    const ODM::DbRefC oFormer = GetCurrentRef();
    const StringC strFormerId = GetElementStr();
    CommonDbListIteratorC::Refresh();
    if (oFormer && GetCurrentRef() != oFormer)
        Search(strFormerId);
    return true;
}

std::vector<ODM::UniqueIdT> PointListIteratorC::SelectIds() const
{
    const ODM::DbDatabaseC& oJob = GetDatabase();
    const DMPointFilterSettingC oSurveyors =
        m_oSettings.bUseSurveyorFilter ? DMPointFilterSettingC::GetCurrent() : DMPointFilterSettingC();
    m_ulRevision = oJob.GetRevision(ODM::DbDatabaseC::EV_PointsChanged);
    return ODM::SelectPoints(oJob, oSurveyors.GetFilter(oJob, m_oSettings.oFilter),
                             m_oSettings.eOrder.value_or(oSurveyors.eOrder))
        .GetIds();
}

StringC PointListIteratorC::ReadName(const ODM::DbRefC& oRef) const
{
    return ODM::PointRefC(GetDatabase(), oRef.GetUniqueId()).GetName();
}

FeatureListIteratorC::FeatureListIteratorC(ODM::DbDatabaseC oJob, bool bWithNone, ODM::FeatureFilterC oFilter,
                                           ODM::FeatureOrderT eOrder)
    : CommonDbListIteratorC(std::move(oJob)), m_bWithNone(bWithNone), m_oFilter(std::move(oFilter)), m_eOrder(eOrder)
{
    m_oFilter.nExcludedFlags |= ODM::FF_Deleted;
}

bool FeatureListIteratorC::Search(const StringC& strText, bool bNearest)
{
    if (m_bWithNone && strText == UTL::V_NONE)
        return MoveToBegin();
    return SearchName<ODM::FeatureRefC>(strText, bNearest);
}

std::vector<ODM::UniqueIdT> FeatureListIteratorC::SelectIds() const
{
    std::vector<ODM::UniqueIdT> anIds = ODM::SelectFeatures(GetDatabase(), m_oFilter, m_eOrder).GetIds();
    if (m_bWithNone)
        anIds.insert(anIds.begin(), NONE_ID);
    return anIds;
}

StringC FeatureListIteratorC::ReadName(const ODM::DbRefC& oRef) const
{
    return ODM::FeatureRefC(GetDatabase(), oRef.GetUniqueId()).GetName();
}

} // namespace QAF
