#pragma once

#include "GUI_ComboBoxDynCtrl.hpp"
#include "GUI_Tabs.hpp"
#include "Points/QAF_DbListIterators.hpp"
#include "Points/QAF_PointListCtrl.hpp"

namespace QAF {

class MapDialogC;

/// A job's points as a list and on a map, to pick one, or to key in, edit, delete and filter them; if asked, also its
/// lines and areas, each on a list of its own, to look at and delete. It can be started again and again. Read the
/// selection, or the whole list, after it has closed with OK.
class DataManagementControllerC : public GUI::TabbedControllerC {
public:
    enum PageT { PAGE_Points, PAGE_Map, PAGE_Lines, PAGE_Areas };

    /// The iterator's position is the selection, and it may be shared.
    explicit DataManagementControllerC(UTL::RefPtrC<PointListIteratorC> poPoints);
    explicit DataManagementControllerC(const ODM::DbDatabaseC& oJob, const DMSettingsC& oSettings = {});
    /// With a page of lines and one of areas between the points and the map. Either may be null.
    DataManagementControllerC(UTL::RefPtrC<PointListIteratorC> poPoints, UTL::RefPtrC<FeatureListIteratorC> poLines,
                              UTL::RefPtrC<FeatureListIteratorC> poAreas);

    /// A job's lines, or its areas, as these lists show them: by name, without deleted ones.
    static UTL::RefPtrC<FeatureListIteratorC> MakeLineList(const ODM::DbDatabaseC& oJob);
    static UTL::RefPtrC<FeatureListIteratorC> MakeAreaList(const ODM::DbDatabaseC& oJob);

    PointListIteratorC& GetIterator() const { return *m_poPoints; }
    ODM::PointRefC GetSelectedPointRef() const { return m_poPoints->GetCurrentPoint(); }
    ODM::SelectionC<ODM::PointRefC> GetPoints() const { return m_poPoints->GetPoints(); }
    /// It has a layer of lines, one of areas and one of the listed points.
    MapDialogC& GetMapDialog() const;
    /// Null without a list of lines, or while it is empty.
    ODM::FeatureRefC GetSelectedLineRef() const
    {
        return m_poLines ? m_poLines->GetCurrentFeatureRef() : ODM::FeatureRefC();
    }
    ODM::FeatureRefC GetSelectedAreaRef() const
    {
        return m_poAreas ? m_poAreas->GetCurrentFeatureRef() : ODM::FeatureRefC();
    }
    /// Whether the surveyor has changed points, lines, areas or the filter since its last start.
    bool HasListChanged() const { return m_bListChanged; }

    void OnF1Pressed() override;

protected:
    /// The surveyor takes a point; false keeps the list open. The base refuses the null point of an empty list.
    virtual bool AcceptPoint(const ODM::PointRefC& oPoint);

    // An override calls these.
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    enum ChildT { CTL_New = 9000, CTL_Edit, CTL_Filter };

    void NewPoint();
    void EditPoint();
    void DeletePoint();
    void EditFilter();
    void OnListChanged();
    void ShowListState();
    GUI::TableDialogC* AddFeaturePage(const UTL::RefPtrC<FeatureListIteratorC>& poFeatures, bool bAreas, int nPage);
    void DeleteFeature(FeatureListIteratorC& oFeatures);

    UTL::RefPtrC<PointListIteratorC> m_poPoints;
    UTL::RefPtrC<FeatureListIteratorC> m_poLines;
    UTL::RefPtrC<FeatureListIteratorC> m_poAreas;
    GUI::TableDialogC* m_poListPage;
    GUI::TableDialogC* m_poLinePage = nullptr;
    GUI::TableDialogC* m_poAreaPage = nullptr;
    DMPointFilterSettingC m_oFilter;
    bool m_bListChanged = false;
};

/// The line that chooses a job point. Opening it shows the whole point list. It works without a dialog too.
///
/// It raises `CE_ChoiceChanged` when the surveyor has chosen, and before that `EV_ListChanged` if points or the filter
/// were changed too. Points that others store are listed the next time that it is shown, opened or told to select.
class DataManagementPointCtrlC : public GUI::ComboLineCtrlC {
public:
    enum EventT {
        EV_ListChanged = 2000,
        EV_MeasuringEnded, ///< Also when nothing was measured.
    };

    explicit DataManagementPointCtrlC(const ODM::DbDatabaseC& oJob, const StringC& strLabel = {},
                                      const DMSettingsC& oSettings = {});

    PointListIteratorC& GetIterator() const;
    /// Null while the list is empty.
    ODM::PointRefC GetSelectedPointRef() const { return GetIterator().GetCurrentPoint(); }
    StringC GetSelectedPointId() const { return GetString(); }

    // False, and the selection stays, unless the point is listed.
    bool SelectPointId(const StringC& strId, bool bUniqueId = false);
    /// A record that is not listed itself is stood in for by the listed one of its id.
    bool SelectedPointRef(const ODM::PointRefC& oPoint);
    bool SelectNext();
    bool SelectPrevious();

    /// Reads the list anew, and keeps the selection.
    void Reload() { GetIterator().Refresh(); }
    void SetDatabase(const ODM::DbDatabaseC& oJob) { GetIterator().SetDatabase(oJob); }

    /// Offers `MeasurePoint` on a key while the line has the focus.
    void EnableMeasureKey(int nPosition = FK_F5);
    /// Runs the survey screen of the active sensor. It stores in the measurement job; if that is this line's job, the
    /// point stored last is selected afterwards.
    void MeasurePoint();

    void SetItemValue(const GUI::ItemValueC& oValue) override { SelectPointId(oValue.GetOr(StringC())); }

protected:
    void OnShown() override;

private:
    class BoxC;

    BoxC* m_poBox;
};

/// The line that chooses a line of a job, by name. Opening it shows the job's lines. Lines that others store are
/// listed the next time that it is shown or told to select. It raises `CE_ChoiceChanged` when the surveyor has chosen.
class DataManagementLineCtrlC : public GUI::ComboLineCtrlC {
public:
    explicit DataManagementLineCtrlC(const ODM::DbDatabaseC& oJob, const StringC& strLabel = {},
                                     const ODM::FeatureFilterC& oFilter = {.nShapeMask = ODM::SHAPES_LINES});

    FeatureListIteratorC& GetIterator() const { return *m_poLines; }
    /// Null while the list is empty.
    ODM::FeatureRefC GetSelectedLineRef() const { return m_poLines->GetCurrentFeatureRef(); }

    /// False, and the selection stays, unless a line of that name is listed.
    bool SelectLineId(const StringC& strName);
    /// False, and the selection stays, unless the line is listed.
    bool SelectedLineRef(const ODM::FeatureRefC& oLine);
    /// Reads the list anew, and keeps the selection.
    void Reload() { m_poLines->Refresh(); }

    void SetItemValue(const GUI::ItemValueC& oValue) override { SelectLineId(oValue.GetOr(StringC())); }

protected:
    void OnShown() override;

private:
    UTL::RefPtrC<FeatureListIteratorC> m_poLines;
};

} // namespace QAF
