#pragma once

#include "GUI_ListCtrl.hpp"
#include "GUI_Tabs.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "SOA_PointListModel.hpp"

namespace SOA {

/// The entries of the list in hand. Its position is the model's current entry, so that every list on one model shows
/// the same selection.
class PointListIteratorC : public GUI::ListIteratorC {
public:
    explicit PointListIteratorC(PointsListsModelC& oModel);

    int GetItemCount() const override { return static_cast<int>(m_oModel.GetPoints().size()); }
    StringC GetElementStr() const override;
    /// The point's record id.
    StringC GetUniqueStr() const override;
    bool DeleteCurrent() override;
    bool Refresh() override;

protected:
    void OnMoved() override { m_oModel.SetCurrentIndex(static_cast<std::size_t>(GetIndex())); }

private:
    PointsListsModelC& m_oModel;
};

/// A job's points to choose from, which refuses a point that cannot be a target: one without a position, the
/// station itself, or one whose position cannot be brought into the grid.
class SOADataManagementControllerC : public QAF::DataManagementControllerC {
public:
    using DataManagementControllerC::DataManagementControllerC;

protected:
    bool AcceptPoint(const ODM::PointRefC& oPoint) override;
};

/// One point list, new, stored or learned: a name and two options on the first page, its points on the second. Only
/// F1 writes to the job.
class PointListTabbedControllerC : public GUI::TabbedControllerC {
public:
    enum TypeT { T_New = 1, T_Edit = 2, T_Learned = 3 };
    enum PageT { PAGE_General = 0, PAGE_Points = 1 };

    PointListTabbedControllerC(PointsListsModelC& oModel, TypeT eType);

protected:
    void OnActivate() override;
    void OnPageChanged(int nNewIndex, int nOldIndex) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnF1Pressed() override;

private:
    enum ChildT { CTL_DataManagement = 1 };

    void ApplyGeneralPage();
    void SetPointsKeys(bool bShow);
    void OpenPointPicker(bool bAddAll);
    void RefreshPoints();
    void ProposeName(PointsListInfoC& oInfo) const;

    PointsListsModelC& m_oModel;
    TypeT m_eType;
    bool m_bAutoSortApplied = false;
    bool m_bAddAll = false;
    GUI::DialogC* m_poGeneral = nullptr;
    GUI::TableDialogC* m_poPoints = nullptr;
    GUI::ListDynCtrlC* m_poPointList = nullptr;
    StringC m_strName;
    bool m_bAutoSurvey = false;
    bool m_bAutoSort = true;
    GUI::CheckBoxCtrlC* m_poAutoSurvey = nullptr;
};

/// The point lists stored in the measurement job: one is taken for the sets, or made, edited or deleted. It closes
/// with `EC_KEY_CONT` once a list is taken.
class ManagePointListControllerC : public GUI::ControllerC {
public:
    enum ChildT { CTRL_New = 1, CTRL_Edit = 2 };

    explicit ManagePointListControllerC(PointsListsModelC& oModel);

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnF1Pressed() override;

private:
    void FillList(const StringC& strSelect);
    void SetListKeys();
    ODM::ApplicationRefC GetSelected() const;
    void OpenEditor(ChildT eChild);
    void DeleteSelected();

    PointsListsModelC& m_oModel;
    GUI::ListMultiColCtrlC* m_poList = nullptr;
    std::vector<ODM::ApplicationRefC> m_aoLists;
};

} // namespace SOA
