#pragma once

#include "GUI_Tabs.hpp"
#include "Screens/SUV_PointList.hpp"

namespace SUV {

/// What the two editing screens share: a page that lists points, the map beside it, and the choice of job points.
class PointEditorControllerC : public GUI::TabbedControllerC, protected ModelUserC {
protected:
    PointEditorControllerC(SurVolModelC& oModel, bool bBoundaryOnly);

    PointListIteratorC& GetList() const { return *m_poList; }
    /// Gives the page of the list, for its keys.
    GUI::DialogC& AddPointPages();
    /// A key of the points page that works on the points listed: greyed while there are none.
    void SetPointKey(int nKey, const UTL::TextC& oLabel, GUI::ActionT fnAction);
    void UpdatePointKeys();

    // Each runs the job's point list, and hands the answer to the hook below it.
    void ChooseOnePoint();
    void ChooseAllPoints();
    virtual void AddOnePoint(const ODM::PointRefC& oPoint) = 0;
    virtual SurfaceC::BatchResultC AddAllPoints(const std::vector<ODM::PointRefC>& aoPoints) = 0;

    void OnControllerClosed(int nId, int nExitCode) override;
    void OnResume() override;

private:
    enum ChildT { CTL_AddOnePoint = 1, CTL_AddAllPoints = 2 };

    void RunPicker(ChildT eId, const UTL::TextC& oHint);
    void TakePickedPoints(int nId, int nExitCode);

    UTL::RefPtrC<PointListIteratorC> m_poList;
    GUI::DialogC* m_poPointsPage = nullptr;
    std::vector<int> m_anPointKeys;
    std::uint64_t m_ulRevisionAtPick = 0;
};

/// Renames the current surface, and adds, switches and removes its points.
class TriSurfTabbedControllerC : public PointEditorControllerC {
public:
    explicit TriSurfTabbedControllerC(SurVolModelC& oModel);

    void OnF1Pressed() override;

protected:
    void AddOnePoint(const ODM::PointRefC& oPoint) override;
    SurfaceC::BatchResultC AddAllPoints(const std::vector<ODM::PointRefC>& aoPoints) override;

private:
    enum PageT { PAGE_General, PAGE_Points };

    StringC m_strName;
};

/// Builds and orders the boundary. It closes with OK once the surface has been triangulated with it.
class TriBoundTabbedControllerC : public PointEditorControllerC {
public:
    explicit TriBoundTabbedControllerC(SurVolModelC& oModel);

    void OnF1Pressed() override;

protected:
    /// New points go after the selected one.
    void AddOnePoint(const ODM::PointRefC& oPoint) override;
    SurfaceC::BatchResultC AddAllPoints(const std::vector<ODM::PointRefC>& aoPoints) override;
    void OnDialogClosed(int nId, int nExitCode) override;

private:
    enum ExtraT { EX_AddMany = 1, EX_Clear, EX_OrderByTime, EX_OrderByDistance, EX_ConvexHull };
    static constexpr int DLG_Extras = 2;

    void MovePoint(int nStep);
    void RunExtra(int nExtra);
    void ClearBoundary();
    void Reorder(const UTL::TextC& oQuestion, int nMessage, const std::function<bool()>& fnReorder);
    bool CheckBoundary() const;
};

} // namespace SUV
