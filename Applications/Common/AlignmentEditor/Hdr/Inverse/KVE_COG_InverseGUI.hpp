#pragma once

#include "GUI_ListCtrl.hpp"
#include "GUI_Tabs.hpp"
#include "Inverse/KVE_COG_Inverse.hpp"
#include "KVE_PointMeasurement.hpp"

namespace QAF {
class DataManagementPointCtrlC;
}

namespace KVE_COG {

/// The inverse between two points of the measurement job. Each showing has its own application record in the job,
/// under which Store keeps the result; OK gives the result to the caller through the model. Measure stores a new
/// point with the instrument in use and takes it into the point line that has the focus.
class InverseControllerC : public GUI::TabbedControllerC {
public:
    enum ChildE { CTL_GnssSurvey = 4, CTL_TpsSurvey = 5 };

    InverseControllerC();

    InverseModelC& GetInverseModel() const { return *m_poModel; }
    void OnF1Pressed() override;
    void OnF5Pressed() override;

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    /// Computes from the two lines; false when there is nothing to show.
    int Compute();
    void ShowResults(bool bClear);

    UTL::RefPtrC<InverseModelC> m_poModel;
    GUI::DialogC* m_poPage = nullptr;
    QAF::DataManagementPointCtrlC* m_poFrom = nullptr;
    QAF::DataManagementPointCtrlC* m_poTo = nullptr;
    std::vector<GUI::ComboLineCtrlC*> m_apoResults;
    KVE::PointMeasurementC m_oMeasurement{*this, CTL_GnssSurvey, CTL_TpsSurvey};
};

/// The inverse picked from the stored ones.
class LastInverseModelC : public GUI::ModelC {
public:
    bool m_bDistanceRequest = false;
    double m_dBearing = 0.0;
    double m_dHorizDist = 0.0;
    double m_dGrade = 0.0;
    /// Whether the picked one has a bearing, and a distance.
    bool m_bHasBearing = false;
    bool m_bHasDistance = false;
    std::vector<StoredInverseC> m_aoEntries;
};

class PointResultIteratorC : public GUI::ListIteratorC {
public:
    explicit PointResultIteratorC(LastInverseModelC& oModel) : m_oModel(oModel) {}
    int GetItemCount() const override { return static_cast<int>(m_oModel.m_aoEntries.size()); }
    StringC GetElementStr() const override;
    /// By the From point, as the editor's other lists search by their names.
    bool Search(const StringC& strText, bool bNearest = false) override;
    const StoredInverseC* GetEntry() const;

private:
    LastInverseModelC& m_oModel;
};

/// The stored inverses of the job: take one, view it, delete it.
class LastInverseControllerC : public GUI::ControllerC {
public:
    enum { CTL_View = 1 };

    LastInverseControllerC();

    LastInverseModelC& GetLastInverseModel() const { return *m_poModel; }
    /// The distance column first, for a line that takes a distance.
    void ShowDistanceColumn(bool bDistance);
    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;

protected:
    void OnActivate() override;

private:
    void Reload();

    UTL::RefPtrC<LastInverseModelC> m_poModel;
    UTL::RefPtrC<PointResultIteratorC> m_poIterator;
    GUI::TableDialogC* m_poTable = nullptr;
    GUI::ListDynCtrlC* m_poList = nullptr;
};

} // namespace KVE_COG
