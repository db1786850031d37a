#include "Points/QAF_DbListIterators.hpp"

#include "Jobs/QAF_WriteToJob.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "UTL_Texts.hpp"

#include <algorithm>
#include <list>

namespace QAF {

namespace {

/// A point list as it was read, kept for the next opening while its job is unchanged. It does not hold the job open.
struct KeptPointListC {
    std::weak_ptr<ODM::JobFileC> wpJob;
    std::pair<std::uint64_t, std::uint64_t> oRevisions; ///< of its points, and of its properties
    ODM::PointFilterC oFilter;
    ODM::PointOrderT eOrder = ODM::PO_OldestFirst;
    std::vector<ODM::UniqueIdT> anIds;
};

/// The list on show and those just closed, such as a point line's box and the list behind it.
constexpr std::size_t POINT_LISTS_KEPT = 3;

std::list<KeptPointListC>& GetKeptPointLists()
{
    static auto* const s_poKept = new std::list<KeptPointListC>;
    return *s_poKept;
}

bool IsSame(const std::optional<ODM::ExtentC>& oOne, const std::optional<ODM::ExtentC>& oOther)
{
    const auto fnTie = [](const ODM::ExtentC& oBox) {
        return std::tie(oBox.dMinEast, oBox.dMinNorth, oBox.dMaxEast, oBox.dMaxNorth);
    };
    return oOne.has_value() == oOther.has_value() && (!oOne || fnTie(*oOne) == fnTie(*oOther));
}

bool IsSame(const std::optional<ODM::PointFilterC::CircleC>& oOne,
            const std::optional<ODM::PointFilterC::CircleC>& oOther)
{
    const auto fnTie = [](const ODM::PointFilterC::CircleC& oCircle) {
        return std::tie(oCircle.dEast, oCircle.dNorth, oCircle.dRadius);
    };
    return oOne.has_value() == oOther.has_value() && (!oOne || fnTie(*oOne) == fnTie(*oOther));
}

bool IsSame(const ODM::PointFilterC& oOne, const ODM::PointFilterC& oOther)
{
    const auto fnTie = [](const ODM::PointFilterC& o) {
        return std::tie(o.strName, o.strNameMask, o.strFirstName, o.strLastName, o.strCodeMask, o.nClassMask,
                        o.nRequiredFlags, o.nExcludedFlags, o.oApplication, o.eSensor, o.eDatum, o.bNeedsPlan,
                        o.bNeedsHeight, o.dFirstTime, o.dLastTime, o.bOnePerName);
    };
    return fnTie(oOne) == fnTie(oOther) && IsSame(oOne.oExtent, oOther.oExtent) && IsSame(oOne.oCircle, oOther.oCircle);
}

/// Reads the list, unless it is kept from an earlier opening of the unchanged job. A write, and its undoing, change
/// the revisions, so that nothing read in the middle of a write is taken later.
std::vector<ODM::UniqueIdT> SelectKeptPoints(const ODM::DbDatabaseC& oJob, const ODM::PointFilterC& oFilter,
                                             ODM::PointOrderT eOrder)
{
    // A record named in the filter would hold the job open.
    if (oFilter.oApplication)
        return ODM::SelectPoints(oJob, oFilter, eOrder).GetIds();
    std::list<KeptPointListC>& aoKept = GetKeptPointLists();
    std::erase_if(aoKept, [](const KeptPointListC& oList) { return oList.wpJob.expired(); });
    const std::shared_ptr<ODM::JobFileC>& spJob = oJob.GetFile();
    const std::pair oRevisions(oJob.GetRevision(ODM::DbDatabaseC::EV_PointsChanged),
                               oJob.GetRevision(ODM::DbDatabaseC::EV_JobChanged));
    const auto itKept = std::ranges::find_if(aoKept, [&](const KeptPointListC& oList) {
        return oList.wpJob.lock() == spJob && oList.eOrder == eOrder && IsSame(oList.oFilter, oFilter);
    });
    if (itKept != aoKept.end() && itKept->oRevisions == oRevisions) {
        aoKept.splice(aoKept.begin(), aoKept, itKept);
        return aoKept.front().anIds;
    }
    if (itKept != aoKept.end())
        aoKept.erase(itKept);
    aoKept.push_front({spJob, oRevisions, oFilter, eOrder, ODM::SelectPoints(oJob, oFilter, eOrder).GetIds()});
    if (aoKept.size() > POINT_LISTS_KEPT)
        aoKept.pop_back();
    return aoKept.front().anIds;
}

} // namespace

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
    return SelectKeptPoints(oJob, oSurveyors.GetFilter(oJob, m_oSettings.oFilter),
                            m_oSettings.eOrder.value_or(oSurveyors.eOrder));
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
