/*
 * Keeps the lists of points and features behind the list controls, where a row number stands for a
 * record id. The common base reads all ids at the first request and holds them until Forget. A
 * point list instead counts its rows and reads pages from the start, the end and around the
 * selection, going over to the base's full list once start and end meet. Full point lists and
 * counts are also kept across iterators, matched by job, filter and revisions. Refresh drops what
 * was read and looks for the selected record again.
 */
#include "Points/QAF_DbListIterators.hpp"

#include "Jobs/QAF_WriteToJob.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "UTL_Texts.hpp"

#include <algorithm>
#include <climits>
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

/// Rows read at a time: a screenful and more, so that scrolling reads now and then.
constexpr int PAGE_ROWS = 64;

/// How many points a filter lets through, while the job is unchanged.
struct KeptCountC {
    std::weak_ptr<ODM::JobFileC> wpJob;
    std::pair<std::uint64_t, std::uint64_t> oRevisions;
    ODM::PointFilterC oFilter;
    std::size_t nCount = 0;
};

// Created at first use and never destroyed, so the list can still be used while static objects are
// torn down at exit.
std::list<KeptCountC>& GetKeptCounts()
{
    static auto* const s_poKept = new std::list<KeptCountC>;
    return *s_poKept;
}

// Serves as a stamp: a kept result is current while both numbers equal the job's present ones.
std::pair<std::uint64_t, std::uint64_t> GetRevisions(const ODM::DbDatabaseC& oJob)
{
    return {oJob.GetRevision(ODM::DbDatabaseC::EV_PointsChanged), oJob.GetRevision(ODM::DbDatabaseC::EV_JobChanged)};
}

std::list<KeptPointListC>& GetKeptPointLists()
{
    static auto* const s_poKept = new std::list<KeptPointListC>;
    return *s_poKept;
}

// Equal when both are absent, or when both are present with the same bounds. The boxes are
// dereferenced after the test that both exist.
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

// Decides whether a kept result may answer for another filter. A criterion added to PointFilterC
// has to be compared here too, or the lists of two different filters would be taken for one
// another.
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
    // An expired entry locks to null and would match a job without a file, so such entries go
    // before the search.
    std::erase_if(aoKept, [](const KeptPointListC& oList) { return oList.wpJob.expired(); });
    const std::shared_ptr<ODM::JobFileC>& spJob = oJob.GetFile();
    // Taken before the list is read: if the job changes during the reading, the entry carries the
    // older numbers and is not used again.
    const std::pair oRevisions(oJob.GetRevision(ODM::DbDatabaseC::EV_PointsChanged),
                               oJob.GetRevision(ODM::DbDatabaseC::EV_JobChanged));
    const auto itKept = std::ranges::find_if(aoKept, [&](const KeptPointListC& oList) {
        return oList.wpJob.lock() == spJob && oList.eOrder == eOrder && IsSame(oList.oFilter, oFilter);
    });
    if (itKept != aoKept.end() && itKept->oRevisions == oRevisions) {
        // Moves the entry to the front without copying its ids. The list is thus ordered by last
        // use, and the entry dropped at the back is the one unused for longest.
        aoKept.splice(aoKept.begin(), aoKept, itKept);
        return aoKept.front().anIds;
    }
    // The same job, filter and order with older revisions: the entry is replaced, so that outdated
    // lists do not take up the few places.
    if (itKept != aoKept.end())
        aoKept.erase(itKept);
    aoKept.push_front({spJob, oRevisions, oFilter, eOrder, ODM::SelectPoints(oJob, oFilter, eOrder).GetIds()});
    // With three lists kept, a fourth pushes out the one at the back.
    if (aoKept.size() > POINT_LISTS_KEPT)
        aoKept.pop_back();
    return aoKept.front().anIds;
}

/// A count that the job does not keep is a pass over its points: it is kept until the job changes.
std::size_t CountKeptPoints(const ODM::DbDatabaseC& oJob, const ODM::PointFilterC& oFilter)
{
    if (oFilter.oApplication)
        return ODM::CountPoints(oJob, oFilter);
    // A list read in full, in any order, has counted them too.
    const auto itList = std::ranges::find_if(GetKeptPointLists(), [&](const KeptPointListC& oList) {
        // The order is left out of the comparison, since it has no influence on how many points
        // there are.
        return oList.wpJob.lock() == oJob.GetFile() && oList.oRevisions == GetRevisions(oJob) &&
               IsSame(oList.oFilter, oFilter);
    });
    if (itList != GetKeptPointLists().end())
        return itList->anIds.size();
    std::list<KeptCountC>& aoKept = GetKeptCounts();
    std::erase_if(aoKept, [](const KeptCountC& oCount) { return oCount.wpJob.expired(); });
    const auto itKept = std::ranges::find_if(aoKept, [&](const KeptCountC& oCount) {
        return oCount.wpJob.lock() == oJob.GetFile() && IsSame(oCount.oFilter, oFilter);
    });
    if (itKept != aoKept.end() && itKept->oRevisions == GetRevisions(oJob))
        return itKept->nCount;
    if (itKept != aoKept.end())
        aoKept.erase(itKept);
    // Braced values are evaluated from left to right, so the revisions are taken before the count,
    // and a change during counting makes the entry outdated.
    aoKept.push_front({oJob.GetFile(), GetRevisions(oJob), oFilter, ODM::CountPoints(oJob, oFilter)});
    if (aoKept.size() > POINT_LISTS_KEPT)
        aoKept.pop_back();
    return aoKept.front().nCount;
}

} // namespace

// Forgets before moving, so that the move does not consult ids of the former job.
void CommonDbListIteratorC::SetDatabase(const ODM::DbDatabaseC& oJob)
{
    m_oJob = oJob;
    Forget();
    MoveToBegin();
}

ODM::DbRefC CommonDbListIteratorC::GetCurrentRef() const
{
    return IsEmpty() ? ODM::DbRefC() : ODM::DbRefC(m_oJob, GetIdAt(GetIndex()));
}

// Searches the full list from its start, reading it if need be, and gives a row number from 0, or
// nothing when the id is not listed.
std::optional<int> CommonDbListIteratorC::FindId(ODM::UniqueIdT nId) const
{
    const std::vector<ODM::UniqueIdT>& anIds = GetIds();
    const auto itId = std::ranges::find(anIds, nId);
    return itId == anIds.end() ? std::nullopt : std::optional(static_cast<int>(itId - anIds.begin()));
}

// A reference from another job is refused, since its number could belong to a different record
// here. A null reference passes the job check, and its id is looked up like any other.
bool CommonDbListIteratorC::SelectRef(const ODM::DbRefC& oRef)
{
    return (oRef.IsNull() || oRef.GetDatabase() == m_oJob) && SelectId(oRef.GetUniqueId());
}

// A read that fails leaves an empty list that counts as read, so redrawing does not repeat the
// attempt; the next one follows a Forget.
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

// A row without a record, which a feature list can have at its top, shows the text for none. A
// failed read gives an empty text and no message.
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
    // Numbers that the id type cannot hold are refused first, because the cast would turn them
    // into some other id.
    return oId && std::in_range<ODM::UniqueIdT>(*oId) && SelectId(static_cast<ODM::UniqueIdT>(*oId));
}

bool CommonDbListIteratorC::DeleteCurrent()
{
    const ODM::DbRefC oRef = GetCurrentRef();
    return oRef && WriteToJob([&] { DeleteRecord(oRef); }, MSG_DatabaseError) && Refresh();
}

// Keeps the selection by id, not by row: if record 12 stood in row 5 and two rows above it have
// gone, row 3 is selected. The result is true even when the record is no longer listed, so that
// callers can chain it after a successful write.
bool CommonDbListIteratorC::Refresh()
{
    if (!HasRead())
        return true;
    const ODM::UniqueIdT nSelected = GetCurrentRef().GetUniqueId();
    Forget();
    SelectId(nSelected);
    return true;
}

// The selection is built from the listed ids in their order, so its cursor after a hit is the row
// number as well.
template <class RefT>
bool CommonDbListIteratorC::SearchName(const StringC& strName, bool bNearest)
{
    if (IsEmpty())
        return false;
    ODM::SelectionC<RefT> oRecords(m_oJob.GetFile(), GetIds());
    return ReadFromJob([&] { return oRecords.Search(strName, bNearest ? ODM::SM_Nearest : ODM::SM_Exact); }) &&
           MoveTo(static_cast<int>(oRecords.GetCursor()));
}

// The template's body stands in this file, so other sources can link to these two instantiations
// alone.
template bool CommonDbListIteratorC::SearchName<ODM::PointRefC>(const StringC&, bool);
template bool CommonDbListIteratorC::SearchName<ODM::FeatureRefC>(const StringC&, bool);

bool CommonDbListIteratorC::SelectId(ODM::UniqueIdT nId)
{
    const std::optional<int> oIndex = FindId(nId);
    return oIndex && MoveTo(*oIndex);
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

// Needs all ids, so a list that has been read in pages is read in full here.
ODM::SelectionC<ODM::PointRefC> PointListIteratorC::GetPoints() const
{
    if (IsEmpty())
        return {};
    return {GetDatabase().GetFile(), GetIds()};
}

// True when the merged filter leaves out deleted records and takes one record per name, and
// restricts nothing else, whichever settings led to it. The order is not compared.
bool PointListIteratorC::ListsFirstOfEachName() const
{
    const ODM::PointFilterC oFirstOfEachName{.nExcludedFlags = ODM::PF_Deleted, .bOnePerName = true};
    bool bFirstOfEachName = false;
    // A job that cannot be read says so when the list itself is read.
    ReadFromJob([&] { bFirstOfEachName = GetDatabase() && IsSame(GetPages().oFilter, oFirstOfEachName); }, MSG_Silent);
    return bFirstOfEachName;
}

// Compares the points' revision with the one noted at the first read, and returns true just when
// the list was renewed, which callers use to announce a change.
bool PointListIteratorC::RefreshIfStale()
{
    // What has not been read yet will be read as the job is then.
    return HasRead() && GetDatabase() &&
           GetDatabase().GetRevision(ODM::DbDatabaseC::EV_PointsChanged) != m_ulRevision && Refresh();
}

// Several records can share a name. The job gives those that the filter admits, and the smallest
// row number among them wins: records in rows 7 and 3 select row 3.
bool PointListIteratorC::Search(const StringC& strText, bool bNearest)
{
    if (IsEmpty())
        return false;
    // Of the records of the name found, the one listed first.
    std::optional<int> oFirst;
    const bool bRead = ReadFromJob([&] {
        const PagesC& oPages = GetPages();
        for (const ODM::UniqueIdT nId : ODM::SelectPointsOfName(GetDatabase(), oPages.oFilter, strText,
                                                                bNearest ? ODM::SM_Nearest : ODM::SM_Exact))
            if (const std::optional<int> oIndex = FindId(nId); oIndex && (!oFirst || *oIndex < *oFirst))
                oFirst = oIndex;
    });
    return bRead && oFirst && MoveTo(*oFirst);
}

bool PointListIteratorC::DeleteCurrent()
{
    return DBCommonFunctionsC::DeletePoint(GetCurrentPoint()) == DBCommonFunctionsC::OD_DeleteSuccess && Refresh();
}

// Looks for the selection by its record first, then by its name, so that another record of the
// same point takes over after a deletion. The name has to be read before Forget, while the former
// selection is still known.
bool PointListIteratorC::Refresh()
{
    // Rows read since the job changed are of the job as it is now: the row selected is the one the surveyor chose.
    const ODM::DbRefC oFormer = m_nSelected.first == GetIndex() && !IsEmpty()
                                    ? ODM::DbRefC(GetDatabase(), m_nSelected.second)
                                    : GetCurrentRef();
    StringC strFormerId;
    if (oFormer)
        ReadFromJob([&] { strFormerId = ReadName(oFormer); }, MSG_Silent);
    if (!HasRead())
        return true;
    Forget();
    if (oFormer && !SelectRef(oFormer) && !strFormerId.IsEmpty())
        Search(strFormerId);
    // Where the record has gone, the row at its place is selected now.
    OnMoved();
    return true;
}

// Row and id are noted together, because after a change of the job the row alone may lead to
// another record. Refresh uses the id as long as the row still agrees.
void PointListIteratorC::OnMoved()
{
    m_nSelected = {GetIndex(), GetCurrentRef().GetUniqueId()};
}

std::vector<ODM::UniqueIdT> PointListIteratorC::SelectIds() const
{
    const PagesC& oPages = GetPages();
    return SelectKeptPoints(GetDatabase(), oPages.oFilter, oPages.eOrder);
}

// Both forms go together, the full list and the pages, since either could answer for rows of the
// former state.
void PointListIteratorC::Forget()
{
    CommonDbListIteratorC::Forget();
    m_oPages.reset();
}

// Gives the pages with the merged filter and order they were read by, and starts them anew when
// the job's revisions differ. Callers should fetch them again after a change instead of holding on
// to the contents.
PointListIteratorC::PagesC& PointListIteratorC::GetPages() const
{
    const ODM::DbDatabaseC& oJob = GetDatabase();
    if (m_oPages && m_oPages->oRevisions == GetRevisions(oJob))
        return *m_oPages;
    // Where the job has changed under a list that was not refreshed, its pages would no longer fit together: they are
    // read again, and `RefreshIfStale` still sees the change.
    const bool bStale = m_oPages.has_value();
    if (bStale)
        KeepWholeList({}, false);
    // Without the surveyor's filter a default setting still goes through GetFilter, which excludes
    // deleted points and applies the default kind.
    const DMPointFilterSettingC oSurveyors =
        m_oSettings.bUseSurveyorFilter ? DMPointFilterSettingC::GetCurrent() : DMPointFilterSettingC();
    // Empty first: an error's message draws the screen, which asks again.
    m_oPages = PagesC{};
    m_oPages->oRevisions = GetRevisions(oJob);
    if (!bStale)
        m_ulRevision = m_oPages->oRevisions.first;
    if (!oJob)
        return *m_oPages;
    m_oPages->oFilter = oSurveyors.GetFilter(oJob, m_oSettings.oFilter);
    // An order in the list's own settings goes before the surveyor's.
    m_oPages->eOrder = m_oSettings.eOrder.value_or(oSurveyors.eOrder);
    m_oPages->nCount = NOT_COUNTED;
    return *m_oPages;
}

PointListIteratorC::PagesC& PointListIteratorC::GetCountedPages() const
{
    PagesC& oPages = GetPages();
    if (oPages.nCount == NOT_COUNTED) {
        // Zero stands while the count runs: a redraw in between finds a number and does not count
        // again, and a failed count leaves a list without rows.
        oPages.nCount = 0;
        // Row numbers are of type int, so a larger count is cut to INT_MAX.
        oPages.nCount =
            static_cast<int>(std::min<std::size_t>(CountKeptPoints(GetDatabase(), oPages.oFilter), INT_MAX));
    }
    return oPages;
}

// Counting is enough to size the list, so no ids are read for it. A job that cannot be read gives
// 0 rows, and unlike in GetIdAt the read is not silent.
int PointListIteratorC::CountRows() const
{
    if (IsWholeListRead())
        return CommonDbListIteratorC::CountRows();
    int nCount = 0;
    if (GetDatabase())
        ReadFromJob([&] { nCount = GetCountedPages().nCount; });
    return nCount;
}

// Looks for the row in the pages held and reads further until one covers it or the full list is
// there. The result is 0 for a row outside the list and after a failed read.
ODM::UniqueIdT PointListIteratorC::GetIdAt(int nIndex) const
{
    ODM::UniqueIdT nId = 0;
    ReadFromJob(
        [&] {
            for (bool bRead = true; bRead && !IsWholeListRead();) {
                const PagesC& oPages = GetCountedPages();
                // With 1000 rows counted and 64 held at the end, the rows of the end page begin at
                // 936.
                const int nLastFrom = oPages.nCount - static_cast<int>(oPages.anLast.size());
                if (nIndex < 0 || nIndex >= oPages.nCount)
                    return;
                if (nIndex < std::ssize(oPages.anFirst)) {
                    nId = oPages.anFirst[nIndex];
                    return;
                }
                if (nIndex >= nLastFrom) {
                    nId = oPages.anLast[nIndex - nLastFrom];
                    return;
                }
                if (nIndex >= oPages.nMiddleFrom && nIndex < oPages.nMiddleFrom + std::ssize(oPages.anMiddle)) {
                    nId = oPages.anMiddle[nIndex - oPages.nMiddleFrom];
                    return;
                }
                // Tried before the ends, since scrolling on from the middle takes one more page,
                // while the nearer end may be thousands of rows away.
                if (ReadOnFromMiddle(nIndex) || ReadAroundSelected(nIndex))
                    continue;
                // On from the nearer end.
                bRead = ReadUpTo(nIndex, nIndex - std::ssize(oPages.anFirst) <= nLastFrom - nIndex);
            }
            // The loop may have replaced the pages by the full list, because they met or because
            // one came up short; the row is then taken from there.
            if (IsWholeListRead() && nIndex >= 0 && nIndex < CommonDbListIteratorC::CountRows())
                nId = CommonDbListIteratorC::GetIdAt(nIndex);
        },
        MSG_Silent);
    return nId;
}

// Extends the start or end page until it covers the row, with PAGE_ROWS more for scrolling on.
// Returns false when the full list had to be read instead.
bool PointListIteratorC::ReadUpTo(int nIndex, bool bFromFirst) const
{
    PagesC& oPages = GetCountedPages();
    const auto nRead = std::ssize(oPages.anFirst);
    const int nLastFrom = oPages.nCount - static_cast<int>(oPages.anLast.size());
    // With 1000 rows and 64 held at the start, row 100 needs 37 more, and 64 on top make 101. The
    // gap between the two pages is the upper limit, so no row is read into both.
    const auto nWanted =
        std::min<std::ptrdiff_t>(nLastFrom - nRead, (bFromFirst ? nIndex - nRead + 1 : nLastFrom - nIndex) + PAGE_ROWS);
    std::vector<ODM::UniqueIdT> anPage;
    if (bFromFirst) {
        // Reading goes on after the last id held; 0 is passed while there is none, to begin at the
        // first row.
        anPage = ODM::SelectPointPage(GetDatabase(), oPages.oFilter, oPages.eOrder,
                                      oPages.anFirst.empty() ? 0 : oPages.anFirst.back(), nWanted);
        oPages.anFirst.insert(oPages.anFirst.end(), anPage.begin(), anPage.end());
    } else {
        anPage = ODM::SelectPointPage(GetDatabase(), oPages.oFilter, oPages.eOrder,
                                      oPages.anLast.empty() ? 0 : oPages.anLast.front(), nWanted, true);
        // A page read backwards comes with the nearest row first, so it is inserted in reverse to
        // keep the list's order.
        oPages.anLast.insert(oPages.anLast.begin(), anPage.rbegin(), anPage.rend());
    }
    if (std::ssize(anPage) < nWanted) {
        // Fewer than counted: the count was taken from a job that a kill or another program has changed since.
        KeepWholeList(SelectIds());
        return false;
    }
    JoinPages();
    return true;
}

// Fills the middle page without reading all the rows ahead of it: a record at place 500 gets up to
// 32 rows before it and up to 64 after, and the page begins at row 468. Without a place, or with
// one beyond the count, the old page stays.
std::optional<int> PointListIteratorC::ReadAround(ODM::UniqueIdT nId) const
{
    PagesC& oPages = GetCountedPages();
    const std::optional<std::size_t> oPlace = ODM::FindPlaceOfPoint(GetDatabase(), oPages.oFilter, oPages.eOrder, nId);
    if (!oPlace || *oPlace >= static_cast<std::size_t>(oPages.nCount))
        return std::nullopt;
    std::vector<ODM::UniqueIdT> anBefore =
        ODM::SelectPointPage(GetDatabase(), oPages.oFilter, oPages.eOrder, nId, PAGE_ROWS / 2, true);
    // Limited by the place, so that the first row of the page cannot become negative.
    const auto nBefore = static_cast<int>(std::min<std::size_t>(anBefore.size(), *oPlace));
    // The rows before the record come nearest first; the end of the reversed range takes the
    // nearest ones, in list order.
    oPages.anMiddle.assign(anBefore.rend() - nBefore, anBefore.rend());
    oPages.anMiddle.push_back(nId);
    const std::vector<ODM::UniqueIdT> anAfter =
        ODM::SelectPointPage(GetDatabase(), oPages.oFilter, oPages.eOrder, nId, PAGE_ROWS);
    oPages.anMiddle.insert(oPages.anMiddle.end(), anAfter.begin(), anAfter.end());
    oPages.nMiddleFrom = static_cast<int>(*oPlace) - nBefore;
    return static_cast<int>(*oPlace);
}

// Lets a list that was just renewed show the rows near the selection at once, without paging there
// from an end.
bool PointListIteratorC::ReadAroundSelected(int nIndex) const
{
    PagesC& oPages = GetCountedPages();
    // The flag is set at the first call, whatever comes of it, so the attempt is made once per set
    // of pages. The tests that need no query stand before those that ask the job.
    if (std::exchange(oPages.bAroundSelectedRead, true) || m_nSelected.second == 0 ||
        std::abs(nIndex - m_nSelected.first) > PAGE_ROWS / 2 ||
        !ODM::IsSelected(GetDatabase(), oPages.oFilter, m_nSelected.second) || !ReadAround(m_nSelected.second))
        return false;
    // The record may have moved since its row was noted, so the page around it need not contain
    // the wanted row.
    return nIndex >= oPages.nMiddleFrom && nIndex < oPages.nMiddleFrom + std::ssize(oPages.anMiddle);
}

// Extends the middle page when the row lies within PAGE_ROWS of either side. A farther row is left
// to the other ways of reading, as all the rows between would have to be read too.
bool PointListIteratorC::ReadOnFromMiddle(int nIndex) const
{
    PagesC& oPages = GetCountedPages();
    if (oPages.anMiddle.empty())
        return false;
    const int nEnd = oPages.nMiddleFrom + static_cast<int>(oPages.anMiddle.size());
    if (nIndex >= nEnd && nIndex < nEnd + PAGE_ROWS) {
        // With a page that ends before row 565, row 570 asks for 5 + 64 = 69 rows, and it is
        // reached if more than 5 of them come.
        const std::vector<ODM::UniqueIdT> anPage = ODM::SelectPointPage(
            GetDatabase(), oPages.oFilter, oPages.eOrder, oPages.anMiddle.back(), nIndex - nEnd + PAGE_ROWS);
        oPages.anMiddle.insert(oPages.anMiddle.end(), anPage.begin(), anPage.end());
        return std::ssize(anPage) > nIndex - nEnd;
    }
    if (nIndex < oPages.nMiddleFrom && nIndex >= oPages.nMiddleFrom - PAGE_ROWS) {
        // Going back from row 468 to row 460 asks for 8 + 64 = 72 rows. Near the top, the number
        // of rows ahead of the page is the limit.
        const std::vector<ODM::UniqueIdT> anPage =
            ODM::SelectPointPage(GetDatabase(), oPages.oFilter, oPages.eOrder, oPages.anMiddle.front(),
                                 std::min(oPages.nMiddleFrom, oPages.nMiddleFrom - nIndex + PAGE_ROWS), true);
        oPages.anMiddle.insert(oPages.anMiddle.begin(), anPage.rbegin(), anPage.rend());
        oPages.nMiddleFrom -= static_cast<int>(anPage.size());
        return oPages.nMiddleFrom <= nIndex;
    }
    return false;
}

// Makes the full list once start and end page together reach the count. The middle page is not
// added in, because its rows also belong to the stretch that those two cover.
void PointListIteratorC::JoinPages() const
{
    PagesC& oPages = *m_oPages;
    if (std::ssize(oPages.anFirst) + std::ssize(oPages.anLast) < oPages.nCount)
        return;
    std::vector<ODM::UniqueIdT> anIds = std::move(oPages.anFirst);
    anIds.insert(anIds.end(), oPages.anLast.begin(), oPages.anLast.end());
    // A vector that was moved from has no specified content, so it is emptied explicitly.
    oPages.anFirst.clear();
    oPages.anLast.clear();
    KeepWholeList(std::move(anIds));
}

// Goes from cheap to costly: the pages held, then the filter's verdict on the record, then its
// place in the job, and last a search page by page.
std::optional<int> PointListIteratorC::FindId(ODM::UniqueIdT nId) const
{
    if (IsWholeListRead())
        return CommonDbListIteratorC::FindId(nId);
    std::optional<int> oIndex;
    ReadFromJob(
        [&] {
            const PagesC& oPages = GetCountedPages();
            if (const auto itFirst = std::ranges::find(oPages.anFirst, nId); itFirst != oPages.anFirst.end()) {
                oIndex = static_cast<int>(itFirst - oPages.anFirst.begin());
                return;
            }
            if (const auto itMiddle = std::ranges::find(oPages.anMiddle, nId); itMiddle != oPages.anMiddle.end()) {
                oIndex = oPages.nMiddleFrom + static_cast<int>(itMiddle - oPages.anMiddle.begin());
                return;
            }
            // A record that the filter rejects stands in no row, so the search ends before it
            // pages through the list in vain.
            if (!ODM::IsSelected(GetDatabase(), oPages.oFilter, nId))
                return;
            if ((oIndex = ReadAround(nId)))
                return;
            // A point just stored stands at the end of a list by age; any other is looked for from the first on.
            if (oPages.anLast.empty() && oPages.nCount > 0)
                GetIdAt(oPages.nCount - 1);
            // The step doubles from 64 up to 65536 rows, so that a record far down a long list is
            // reached in few queries.
            for (int nPage = PAGE_ROWS; !IsWholeListRead(); nPage = std::min(nPage * 2, 1 << 16)) {
                const int nLastFrom = oPages.nCount - static_cast<int>(oPages.anLast.size());
                if (const auto itLast = std::ranges::find(oPages.anLast, nId); itLast != oPages.anLast.end()) {
                    oIndex = nLastFrom + static_cast<int>(itLast - oPages.anLast.begin());
                    return;
                }
                const auto nFrom = std::ssize(oPages.anFirst);
                if (!ReadUpTo(static_cast<int>(std::min<std::ptrdiff_t>(nFrom + nPage, nLastFrom) - 1), true))
                    break;
                if (const auto itFirst = std::find(oPages.anFirst.begin() + nFrom, oPages.anFirst.end(), nId);
                    itFirst != oPages.anFirst.end()) {
                    oIndex = static_cast<int>(itFirst - oPages.anFirst.begin());
                    return;
                }
            }
        },
        MSG_Silent);
    // A page that came up short ends the loop with the full list read but not yet searched, so the
    // id is looked up there.
    if (!oIndex && IsWholeListRead())
        return CommonDbListIteratorC::FindId(nId);
    return oIndex;
}

// GetElementStr and Refresh call this inside their own read of the job, so it starts none itself.
StringC PointListIteratorC::ReadName(const ODM::DbRefC& oRef) const
{
    return ODM::PointRefC(GetDatabase(), oRef.GetUniqueId()).GetName();
}

FeatureListIteratorC::FeatureListIteratorC(ODM::DbDatabaseC oJob, bool bWithNone, ODM::FeatureFilterC oFilter,
                                           ODM::FeatureOrderT eOrder)
    : CommonDbListIteratorC(std::move(oJob)), m_bWithNone(bWithNone), m_oFilter(std::move(oFilter)), m_eOrder(eOrder)
{
    // Added to the caller's flags, so deleted features are left out even when the filter passed in
    // does not say so.
    m_oFilter.nExcludedFlags |= ODM::FF_Deleted;
}

// The row for none has no record whose name could be found, so its text is matched here; SelectIds
// puts that row first.
bool FeatureListIteratorC::Search(const StringC& strText, bool bNearest)
{
    if (m_bWithNone && strText == UTL::V_NONE)
        return MoveToBegin();
    return SearchName<ODM::FeatureRefC>(strText, bNearest);
}

std::vector<ODM::UniqueIdT> FeatureListIteratorC::SelectIds() const
{
    std::vector<ODM::UniqueIdT> anIds = ODM::SelectFeatures(GetDatabase(), m_oFilter, m_eOrder).GetIds();
    // Inserted after the query, so that the extra row stands at 0 whatever the order, and the
    // first feature is in row 1.
    if (m_bWithNone)
        anIds.insert(anIds.begin(), NONE_ID);
    return anIds;
}

StringC FeatureListIteratorC::ReadName(const ODM::DbRefC& oRef) const
{
    return ODM::FeatureRefC(GetDatabase(), oRef.GetUniqueId()).GetName();
}

} // namespace QAF
