/*
 * Lets the surveyor choose points on a list or a map and calculates them against the alignment.
 * The flags in the job are the one true choice: the list works on them directly, while the map
 * holds its own selection, which is filled from the flags on entering the page and written back on
 * leaving it or before calculating. OnCalc then has the model compute, warns of points left out or
 * beyond the ends, and opens the results.
 */
#include "Cogo/KVX_CogoAlignmentInfo.hpp"

#include "Cogo/KVX_CogoRoadRailController.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_CogoTexts.hpp"
#include "KVX_MeasureTexts.hpp"
#include "Map/KVX_DbLineLayer.hpp"
#include "QAF_Texts.hpp"

namespace KVX {
namespace {

enum : int { PAGE_List, PAGE_Map };
// The plot of the results gives its own layer the id 1 and shares the road layers, so 2 to 4 must
// stay theirs on both maps.
enum : int { LID_Points = 1, LID_Road, LID_DataJobLines, LID_Cad };

} // namespace

// Serves the map of points and the plot of results alike. Each job is optional, and its layers are
// left out without it. The lines cannot be picked, so a tap there does not take them in place of a
// point.
void AddCogoRoadLayers(QAF::MapDialogC& oMap)
{
    const JobSelectionInfoC& oJobs = *JobSelectionInfoC::Instance();
    if (const ODM::DbDatabaseC oRoadJob = oJobs.GetAlignJobDatabase()) {
        auto& oRoad = oMap.MakeLayer<DbLineLayerC>(LID_Road, oRoadJob);
        oRoad.SetSelectable(false);
        // The middle line is highlighted only if it comes from the road job, since its id would
        // mean nothing in this layer otherwise.
        if (const ElementIdentityC oLine = ActiveWizard().GetSelectedLineId(LINE_Mid); oLine.IsEqual(SD_RoadJob))
            oRoad.GetRoadSelection().AddItem(oRoad.MakeItem(oLine.GetUniqueId()));
    }
    if (const ODM::DbDatabaseC oDataJob = oJobs.GetDataJobDataBase()) {
        oMap.MakeLayer<DbLineLayerC>(LID_DataJobLines, oDataJob).SetSelectable(false);
        oMap.MakeLayer<QAF::CadLayerC>(LID_Cad, oDataJob);
    }
}

CogoAlignmentInfoTabControllerC::CogoAlignmentInfoTabControllerC(const ODM::DbDatabaseC& oJob) : m_oModel(oJob)
{
    SetTitle(T_KVX_COGO_POINTS);
    SetKey(FK_F1, QAF::K_CALC_TOK, [this] { OnCalc(); });
    AddListPage();
    AddMapPage();
}

void CogoAlignmentInfoTabControllerC::AddListPage()
{
    using enum QAF::PointListCtrlC::ColumnT;
    GUI::TableDialogC& oPage = *AddPage(std::make_unique<GUI::TableDialogC>(), TT_KVT_POINTS_TOK, PAGE_List);
    m_poList = &oPage.MakeList<QAF::PointListCtrlC>(m_oModel.GetJob());
    m_poList->SetColumnSets({{colName, colCode, colCustomYesNo},
                             {colName, colEasting, colNorthing},
                             {colName, colElevation},
                             {colName, colTime},
                             {colName, colDate},
                             {colName, col3DCQ, colClass}});
    m_poList->SetColTitle(colName, V_KVX_COLUMN_POINT_TOK);
    m_poList->SetColTitle(colCustomYesNo, QAF::P_COL_USE_TOK);
    m_poList->ConfirmWithKey(FK_F4);
    oPage.SetKey(FK_F4, QAF::K_USE_TOK, [this] { AlignmentInfoModelC::ToggleUse(m_poList->GetSelectedPointRef()); });
    oPage.SetKey(FK_ShiftF4, QAF::K_ALL_TOK, [this] { m_oModel.UseAllPoints(); });
    oPage.SetKey(FK_ShiftF5, QAF::K_NONE_TOK, [this] { m_oModel.SetUsedPoints({}); });
}

void CogoAlignmentInfoTabControllerC::AddMapPage()
{
    QAF::MapDialogC& oMap =
        *AddPage(std::make_unique<QAF::MapDialogC>(QAF::MapDialogC::MS_Multiple), TT_KVX_MEAS_MAP, PAGE_Map);
    oMap.SetDatabase(m_oModel.GetJob());
    AddCogoRoadLayers(oMap);
    m_poPointLayer = &oMap.MakeLayer<QAF::DbPointLayerC>(LID_Points, m_oModel.GetJob());
    oMap.AddStockCommands(
        {QAF::CMD_EDIT_POINT, QAF::CMD_SEPARATOR, QAF::CMD_CLEAR_SELECTED_OBJECT, QAF::CMD_CLEAR_SELECTED_OBJECTS});
    // All takes the map's own Fit key, which stays on the tool bar. The points in use are the picked ones here, so
    // All picks every point; Use and None belong to the list and are only shown.
    oMap.SetKey(FK_ShiftF4, QAF::K_ALL_TOK, [this] {
        m_oModel.UseAllPoints();
        // The map must follow the flags at once: its selection is written back on leaving the page
        // and would undo the change.
        ShowUsedPointsOnMap();
    });
    oMap.SetKey(FK_F4, QAF::K_USE_TOK);
    oMap.EnableKey(FK_F4, false);
    oMap.SetKey(FK_ShiftF5, QAF::K_NONE_TOK);
    oMap.EnableKey(FK_ShiftF5, false);
}

void CogoAlignmentInfoTabControllerC::OnActivate()
{
    // Flags from an earlier calculation are still in the job, so the choice starts empty.
    m_oModel.SetUsedPoints({});
}

// Replaces the whole choice by the map's selection; a flagged point that is not selected there
// loses its flag. The list reads its points again, as they changed behind its back.
void CogoAlignmentInfoTabControllerC::TakeUsedPointsFromMap()
{
    std::vector<ODM::UniqueIdT> anIds;
    for (const QAF::MapItemPtrC& spItem : m_poPointLayer->GetSelection())
        anIds.push_back(static_cast<ODM::UniqueIdT>(spItem->GetId()));
    m_oModel.SetUsedPoints(anIds);
    m_poList->GetPoints().RefreshIfStale();
}

void CogoAlignmentInfoTabControllerC::ShowUsedPointsOnMap()
{
    m_poPointLayer->GetSelection().Clear();
    for (const ODM::UniqueIdT nId : m_oModel.GetUsedPoints())
        m_poPointLayer->Select(nId);
}

void CogoAlignmentInfoTabControllerC::OnPageChanged(int nNewIndex, int nOldIndex)
{
    if (nOldIndex == PAGE_Map)
        TakeUsedPointsFromMap();
    if (nNewIndex == PAGE_Map) {
        ShowUsedPointsOnMap();
        GUI::ShowStatus(M_KVX_COGO_TAP_POINTS);
    }
}

void CogoAlignmentInfoTabControllerC::OnCalc()
{
    // No page change has happened yet, so what was picked on the map has not reached the job.
    if (GetActivePage() == PAGE_Map)
        TakeUsedPointsFromMap();
    if (m_oModel.GetUsedPoints().empty()) {
        GUI::ShowStatus(M_KVX_COGO_NO_POINT_USED);
        return;
    }
    const AlignmentInfoModelC::CountsC oCounts = m_oModel.ComputeResults(m_poList->GetPoints().GetPoints());
    if (oCounts.nLeftOut > 0)
        GUI::ShowWarning(UTL::Format(M_KVX_COGO_POINTS_LEFT_OUT, oCounts.nLeftOut), MSG_COGO);
    if (oCounts.nBeyondEnds > 0)
        GUI::ShowWarning(UTL::Format(M_KVX_COGO_BEYOND_ENDS, oCounts.nBeyondEnds), MSG_COGO);
    // If all points were left out, the warning is all there is. The results pages rely on at least
    // one result, and they work on this controller's model, which must outlive them.
    if (!m_oModel.GetResults().empty())
        VERIFY(RunController(CTL_ID_COGO_ROAD_RAIL_ALIGNMENT_OUTPUT,
                             std::make_unique<CogoAlignmentInfoOutputTabControllerC>(m_oModel)));
}

void CogoAlignmentInfoTabControllerC::OnControllerClosed(int nId, int nExitCode)
{
    RemoveController(nId);
    // Once the results are stored this controller closes too, and hands the same code on to its
    // own owner.
    if (nExitCode == EC_COGO_FINISHED)
        Close(nExitCode);
}

} // namespace KVX
