#pragma once

#include "Cogo/KVX_AlignmentInfoModel.hpp"
#include "GUI_Tabs.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "Points/QAF_PointListCtrl.hpp"

namespace KVX {

/// Adds the road, with the line in use highlighted, and the lines of the data job. None of them can be picked.
void AddCogoRoadLayers(QAF::MapDialogC& oMap);

/// Marks points of a job, in a list or on a map, and has them computed. It starts with none marked.
class CogoAlignmentInfoTabControllerC : public GUI::TabbedControllerC {
public:
    explicit CogoAlignmentInfoTabControllerC(const ODM::DbDatabaseC& oJob);

protected:
    void OnActivate() override;
    void OnPageChanged(int nNewIndex, int nOldIndex) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void AddListPage();
    void AddMapPage();
    void TakeUsedPointsFromMap();
    void ShowUsedPointsOnMap();
    void OnCalc();

    AlignmentInfoModelC m_oModel;
    QAF::PointListCtrlC* m_poList = nullptr;
    QAF::DbPointLayerC* m_poPointLayer = nullptr;
};

/// The results as a list, as the method's info page and as a plot, which share one selection.
class CogoAlignmentInfoOutputTabControllerC : public GUI::TabbedControllerC {
public:
    /// The model must have results, and outlive the run.
    explicit CogoAlignmentInfoOutputTabControllerC(AlignmentInfoModelC& oModel);
};

} // namespace KVX
