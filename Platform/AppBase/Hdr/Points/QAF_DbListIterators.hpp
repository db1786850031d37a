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
    const std::vector<ODM::UniqueIdT>& GetIds() const;

    int GetItemCount() const override { return static_cast<int>(GetIds().size()); }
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
    /// Refreshes if points have been stored, changed or deleted since the snapshot, and tells whether it did.
    bool RefreshIfStale();

    bool Search(const StringC& strText, bool bNearest = false) override;
    /// See `DBCommonFunctionsC::DeletePoint`.
    bool DeleteCurrent() override;
    /// Where its record has gone but another of that id is listed, such as a new average, it moves there.
    bool Refresh() override;

protected:
    std::vector<ODM::UniqueIdT> SelectIds() const override;
    StringC ReadName(const ODM::DbRefC& oRef) const override;

private:
    DMSettingsC m_oSettings;
    mutable std::uint64_t m_ulRevision = 0;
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
