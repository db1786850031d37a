#pragma once

#include "GUI_Model.hpp"
#include "ODM_Accessor.hpp"
#include "ODM_Point.hpp"

#include <cstdint>
#include <vector>

namespace SOA {

class SetsModelC;

/// The application number of the records that hold stored point lists.
inline constexpr int POINT_LIST_APPLICATION = 10200;

/// How a list decides which of its points are measured by themselves.
enum SurveyModeT : int {
    SM_LearnedAllAuto = 0, ///< made from learned targets, all measured by themselves; each entry keeps its own flag
    SM_LearnedMixed = 1,   ///< made from learned targets of either kind; each entry keeps its own flag
    SM_AllAuto = 2,
    SM_AllManual = 3,
};

struct PointsListInfoC {
    StringC m_strName;
    /// As the stored list said; not kept up to date while entries come and go.
    std::uint16_t m_unPoints = 0;
    SurveyModeT m_eSurveyMode = SM_AllManual;
    bool m_bAutoSort = true; ///< by direction from the station, else by point id
};

struct PointsListEntryC {
    StringC m_strName;
    ODM::PointRefC m_refTechPt;
    double m_dHz = -1.0; ///< direction from the station, radians; negative while not computed
    bool m_bAutoSurvey = false;
    bool m_bLowVisModeSet = false;
    bool m_bTargetViewModeSet = false;
    std::uint16_t m_unLowVisMode = 0;
    bool m_bTargetViewMode = false;
};

/// The header of a stored list, on its application record.
class DbPointsListsAccessor : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_TABLE("OrvenskList");
    void SetDefaultValues() override
    {
        SetPts(0);
        SetAutoSort(false);
        SetAutoSurvey(false);
    }

    ODM_FIELD(Text, Name, "_Name");
    ODM_FIELD(UInt16, Pts, "_Pts");
    ODM_FIELD(Bool, AutoSort, "_AutoSort");
    ODM_FIELD(Bool, AutoSurvey, "_AutoSurvey");
};

/// The settings of one point of a stored list, on its link to the point. A field that is absent was not set, so the
/// record has no defaults. "_AutoSurvy" keeps the spelling that stored lists have.
class DbPointAccessor : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_TABLE("OrvenskPoint");
    bool HasDefaults() const override { return false; }

    ODM_FIELD(Bool, AutoSurvy, "_AutoSurvy");
    ODM_FIELD(UInt16, LowVisMode, "_LowVisMode");
    /// 1 on, 0 off; any other value reads as on.
    ODM_FIELD(UInt16, TargetViewMode, "_TargetViewMode");
};

/// The results of storing a list.
enum SaveResultT { SR_Done = 0, SR_DbError = -1, SR_NameExists = -2, SR_NameEmpty = -3 };

/// One point list in hand: a header and the target points, which it reads from and writes to the measurement job, sorts
/// and turns into the targets of the sets model or makes from them. Errors of the job are shown to the surveyor where
/// an operation catches them.
///
/// A list is an application record under `POINT_LIST_APPLICATION`, and one result record "SetList" per point, in list
/// order, from it to the point.
class PointsListsModelC : public GUI::ModelC {
public:
    explicit PointsListsModelC(SetsModelC* pSetModel);

    void SetListInfo(const PointsListInfoC& oInfo) { m_oListInfo = oInfo; }
    const PointsListInfoC& GetListInfo() const { return m_oListInfo; }
    SetsModelC* GetSetModel() const { return m_pSetModel; }

    const std::vector<PointsListEntryC>& GetPoints() const { return m_vecPoints; }
    /// The entry that the points table shows as selected; always within the entries, 0 without any.
    std::size_t GetCurrentIndex() const { return m_ulCurrent; }
    void SetCurrentIndex(std::size_t ulIndex);
    /// Takes the current entry out; the one before it becomes current, or the first.
    bool DeleteCurrent();
    void DeleteAllPoints();

    /// Hz from the station, V and slope distance to the point, under the instrument's set-up and reflector height. A
    /// point with angles only has the angles it was measured with, and distance 0; a point without height gives V and
    /// distance -1. Hz lies in [0, 2π).
    bool GetAnglesToPoint(double& r_dHz, double& r_dVt, double& r_dDist, const ODM::PointRefC& refTechPt) const;

    void Clear();
    /// Header and entries of a stored list; points that are gone or deleted are left out.
    void LoadList(const ODM::ApplicationRefC& refApp);
    /// Appends a point of the measurement job unless the list has it.
    bool AddPoint(const ODM::PointRefC& refTP);
    /// Adds the measurement job's point of that id, copied from the other job first if it lacks one.
    bool ImportPoint(const ODM::PointRefC& refTP);
    /// Imports the points, in one transaction, then sorts. False for none, and after a failure.
    bool AddPoints(const std::vector<ODM::PointRefC>& aoPoints);
    /// The entries become the targets of the sets model, with their settings.
    void TakeOverTargets(const SetsModelC* pSetModel);
    /// By direction, starting after the widest empty sector; or by point id.
    void SortPoints();
    int CreateList(ODM::ApplicationRefC& r_refApp);
    int StorePoints(const ODM::ApplicationRefC& refApp);
    bool UpdateList(const ODM::ApplicationRefC& refApp);
    /// The loaded list is written over; else a new one is made.
    int SaveList(bool bLoaded);
    /// Drops the targets whose point id the list does not hold.
    void ReduceTargets(SetsModelC* pSetModel) const;
    /// The list's points become the sets model's targets, and the model starts afresh.
    void ApplyToSetsModel(SetsModelC* pSetModel) const;

    const ODM::ApplicationRefC& GetAppRef() const { return m_refApp; }

private:
    bool WriteEntries(const ODM::ApplicationRefC& refApp);
    void SortByDirection();

    std::vector<PointsListEntryC> m_vecPoints;
    std::size_t m_ulCurrent = 0;
    SetsModelC* m_pSetModel;
    PointsListInfoC m_oListInfo;
    ODM::ApplicationRefC m_refApp;
};

/// The messages of points that cannot be targets.
enum TargetPointMessageT { MSG_TargetIsStation = 5005, MSG_TargetWithoutPosition = 5031, MSG_TargetNotInGrid = 1694 };
/// 0 for a point that can be a target, else why not: it has no position in plan, it is the station, or its position
/// cannot be brought into the grid.
int CheckTargetPoint(const ODM::PointRefC& oPoint);

/// Whether the job holds a point list of that name.
bool PointsListExists(const ODM::DbDatabaseC& oJob, const StringC& strName);
/// The stored point lists of the job, oldest first.
ODM::SelectionC<ODM::ApplicationRefC> SelectPointsLists(const ODM::DbDatabaseC& oJob);
/// The first list of that name, or null.
ODM::ApplicationRefC FindPointsListByName(const ODM::DbDatabaseC& oJob, const StringC& strName);

} // namespace SOA
