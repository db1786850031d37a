#pragma once

#include "GUI_ListIterator.hpp"
#include "ODM_Feature.hpp"
#include "Points/QAF_DMPointFilterSetting.hpp"

namespace QAF {

/// The rows of a list that stand for records of a job: a snapshot, taken at first use and at each `Refresh`. A subclass
/// says which records, and what they are called. Nothing here throws, and no transaction stays open.
class CommonDbListIteratorC : public GUI::ListIteratorC {
public:
    /// A closed job has no rows.
    explicit CommonDbListIteratorC(ODM::DbDatabaseC oJob) : m_oJob(std::move(oJob)) {}

    const ODM::DbDatabaseC& GetDatabase() const { return m_oJob; }
    /// Starts again on the first row.
    void SetDatabase(const ODM::DbDatabaseC& oJob);

    /// Null without rows, and on "<None>".
    ODM::DbRefC GetCurrentRef() const;
    /// False, and nothing moves, unless the record is listed.
    bool SelectRef(const ODM::DbRefC& oRef);
    /// The whole list, read at once if it is not yet.
    const std::vector<ODM::UniqueIdT>& GetIds() const;

    int GetItemCount() const override { return CountRows(); }
    StringC GetElementStr() const override;
    /// The record's id in decimal.
    StringC GetUniqueStr() const override { return GetCurrentRef().ToText(); }
    bool SearchUnique(const StringC& strUnique) override;
    /// Deletes the record without asking. A failure is shown.
    bool DeleteCurrent() override;
    /// Stays on its record, or else at its place in the list.
    bool Refresh() override;

protected:
    /// The id of a row that stands for "<None>".
    static constexpr ODM::UniqueIdT NONE_ID = 0;

    // A list that reads its rows as they are wanted says how many there are, which is at each place, and where a
    // record is; the base reads them all at once.
    virtual int CountRows() const { return static_cast<int>(GetIds().size()); }
    virtual ODM::UniqueIdT GetIdAt(int nIndex) const { return GetIds()[nIndex]; }
    virtual std::optional<int> FindId(ODM::UniqueIdT nId) const;
    /// Whether anything has been read since the last `Refresh`.
    virtual bool HasRead() const { return IsWholeListRead(); }
    /// Drops what has been read.
    virtual void Forget() { m_oIds.reset(); }
    bool IsWholeListRead() const { return m_oIds.has_value(); }
    /// Without `bRead` it drops the list read in full.
    void KeepWholeList(std::vector<ODM::UniqueIdT> anIds, bool bRead = true) const
    {
        m_oIds = bRead ? std::optional(std::move(anIds)) : std::nullopt;
    }

    // These three may throw `ODM::DbErrorC`.
    virtual std::vector<ODM::UniqueIdT> SelectIds() const = 0;
    virtual StringC ReadName(const ODM::DbRefC& oRef) const = 0;
    virtual void DeleteRecord(const ODM::DbRefC& oRef) const { oRef.Delete(); }

    /// `Search` by the job's index, for points and features.
    template <class RefT>
    bool SearchName(const StringC& strName, bool bNearest);

private:
    bool SelectId(ODM::UniqueIdT nId);

    ODM::DbDatabaseC m_oJob;
    mutable std::optional<std::vector<ODM::UniqueIdT>> m_oIds;
};

/// A job's points, through the application's filter and the surveyor's.
class PointListIteratorC : public CommonDbListIteratorC {
public:
    explicit PointListIteratorC(ODM::DbDatabaseC oJob, DMSettingsC oSettings = {});

    const DMSettingsC& GetSettings() const { return m_oSettings; }
    void SetSettings(const DMSettingsC& oSettings);

    ODM::PointRefC GetCurrentPoint() const { return {GetDatabase(), GetCurrentRef().GetUniqueId()}; }
    /// The whole list, in its order.
    ODM::SelectionC<ODM::PointRefC> GetPoints() const;
    /// Whether it lists the first-ranking record of each name and nothing else, as a map of the job shows them.
    bool ListsFirstOfEachName() const;
    /// Refreshes if points have been stored, changed or deleted since the snapshot, and tells whether it did.
    bool RefreshIfStale();

    bool Search(const StringC& strText, bool bNearest = false) override;
    /// See `DBCommonFunctionsC::DeletePoint`.
    bool DeleteCurrent() override;
    /// Where its record has gone but another of that id is listed, such as a new average, it moves there.
    bool Refresh() override;

protected:
    /// The rows are read a page at a time through the job's indexes, as they are shown, from the first and from the
    /// last, and round a record far down whose place the job tells; the count is the job's own where it keeps it. A
    /// list read in full is kept for its next opening.
    int CountRows() const override;
    ODM::UniqueIdT GetIdAt(int nIndex) const override;
    std::optional<int> FindId(ODM::UniqueIdT nId) const override;
    bool HasRead() const override { return IsWholeListRead() || m_oPages.has_value(); }
    void Forget() override;
    void OnMoved() override;

    std::vector<ODM::UniqueIdT> SelectIds() const override;
    StringC ReadName(const ODM::DbRefC& oRef) const override;

private:
    /// What has been read of a list that is not read in full: its count, its first rows and its last rows.
    struct PagesC {
        ODM::PointFilterC oFilter;
        ODM::PointOrderT eOrder = ODM::PO_OldestFirst;
        std::pair<std::uint64_t, std::uint64_t> oRevisions;
        int nCount = 0;
        std::vector<ODM::UniqueIdT> anFirst;
        std::vector<ODM::UniqueIdT> anLast; ///< in the order of the list
        /// The rows round a record that was found far down, and the place of the first of them.
        int nMiddleFrom = 0;
        std::vector<ODM::UniqueIdT> anMiddle;
        bool bAroundSelectedRead = false;
    };

    static constexpr int NOT_COUNTED = -1;

    /// The filter and order are fixed at the first reading after a `Refresh`, the count when it is first asked for.
    PagesC& GetPages() const;
    PagesC& GetCountedPages() const;
    /// Reads on from the first rows, or back from the last, until the row is read; false if the job has changed.
    bool ReadUpTo(int nIndex, bool bFromFirst) const;
    /// Reads the rows round a record whose place the job tells, if it does. Gives the place.
    std::optional<int> ReadAround(ODM::UniqueIdT nId) const;
    /// Reads on from the rows round a record found, if the row lies within a page of them; false if it does not.
    bool ReadOnFromMiddle(int nIndex) const;
    /// Where the job has changed since the selection was made, the rows round its record are read once, as they are
    /// now, if the row lies near it; false if that does not give the row.
    bool ReadAroundSelected(int nIndex) const;
    /// Once the first and the last rows meet, the list is whole.
    void JoinPages() const;

    DMSettingsC m_oSettings;
    /// The row last selected, and its record.
    std::pair<int, ODM::UniqueIdT> m_nSelected{-1, 0};
    mutable std::uint64_t m_ulRevision = 0;
    mutable std::optional<PagesC> m_oPages;
};

/// A job's features: unless told otherwise, its lines by name.
class FeatureListIteratorC : public CommonDbListIteratorC {
public:
    /// With `bWithNone` the first row is "<None>".
    explicit FeatureListIteratorC(ODM::DbDatabaseC oJob, bool bWithNone = false,
                                  ODM::FeatureFilterC oFilter = {.nShapeMask = ODM::SHAPES_LINES},
                                  ODM::FeatureOrderT eOrder = ODM::FO_Name);

    /// Null without rows, and on "<None>".
    ODM::FeatureRefC GetCurrentFeatureRef() const { return {GetDatabase(), GetCurrentRef().GetUniqueId()}; }
    bool IsNoneSelected() const { return m_bWithNone && IsAtBegin(); }

    bool Search(const StringC& strText, bool bNearest = false) override;

protected:
    std::vector<ODM::UniqueIdT> SelectIds() const override;
    StringC ReadName(const ODM::DbRefC& oRef) const override;

private:
    bool m_bWithNone;
    ODM::FeatureFilterC m_oFilter;
    ODM::FeatureOrderT m_eOrder;
};

} // namespace QAF
