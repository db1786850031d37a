/*
 * Lists the layers of the model in a table, where the surveyor switches them on or off and opens
 * one to edit its lines. Changes go straight into the layers of the model. Continue closes the
 * controller only if some layer is used and no used rail layer with lines lacks its centreline.
 */
#include "KVI_LayersController.hpp"

#include "GUI_Message.hpp"
#include "KVI_StringlinesTabController.hpp"
#include "KVI_Texts.hpp"
#include "UTL_Format.hpp"

namespace KVI {
namespace {

constexpr int DID_Table = 1;
constexpr int CID_Stringlines = 1;
enum ColumnT { COL_Name, COL_Select, COL_LinesCount };

bool LacksTrack(const CNV::LayerElmC& oLayer)
{
    // An unused layer or one without lines does not hold up the surveyor.
    return oLayer.IsActive() && oLayer.IsRailLayer() && oLayer.GetStringlineCount() > 0 && !oLayer.GetCenterline();
}

} // namespace

LayersControllerC::LayersControllerC(ImporterModelC& oModel, bool bAllowEdit)
    : m_oModel(oModel),
      m_poLayers(new GUI::VectorListIteratorC<CNV::LayerElmC>(oModel.aoLayers, &CNV::ElementC::GetName))
{
    auto& oList = MakeDialog<GUI::TableDialogC>(DID_Table, T_LAYERS)
                      .MakeList<GUI::ListDynCtrlC>(m_poLayers, [this](GUI::RowC& oRow) { FillRow(oRow); });
    oList.AddCol(P_KVI_COL_LAYER_NAME_TOK, COL_Name, GUI::AL_LEFT, 3);
    oList.AddCol(QAF::P_COL_USE_TOK, COL_Select);
    // There must be at least one layer here, since front() needs one. The first layer decides on
    // this column for the whole table.
    if (!oModel.aoLayers.front().IsCrossSectionLayer())
        oList.AddCol(P_KVI_COL_LINESCOUNT_TOK, COL_LinesCount, GUI::AL_RIGHT);

    SetKey(FK_F1, GUI::K_CONT_TOK);
    if (bAllowEdit)
        SetKey(FK_F3, QAF::K_EDIT_TOK, [this] { EditLayer(); });
    SetKey(FK_F5, QAF::K_USE_TOK, [this] { GetCurrentLayer().SetActive(!GetCurrentLayer().IsActive()); });
    SetKey(FK_ShiftF4, K_ALL, [this] { UseAll(true); });
    SetKey(FK_ShiftF5, K_NONE, [this] { UseAll(false); });
}

void LayersControllerC::FillRow(GUI::RowC& oRow) const
{
    // The row does not tell its layer, so it must be filled while that layer is the current one.
    const CNV::LayerElmC& oLayer = GetCurrentLayer();
    oRow.SetItemText(COL_Name, oLayer.GetName());
    oRow.SetItemText(COL_Select, oLayer.IsActive() ? QAF::V_YES_TOK : QAF::V_NO_TOK);
    // A layer that cannot give a count gets no text in this column.
    if (const int nCount = oLayer.GetStringlineCount(); nCount != CNV::LayerElmC::NO_COUNT)
        oRow.SetItemText(COL_LinesCount, UTL::Format("%d", nCount));
}

void LayersControllerC::UseAll(bool bUse)
{
    for (CNV::LayerElmC& oLayer : m_oModel.aoLayers)
        oLayer.SetActive(bUse);
}

void LayersControllerC::EditLayer()
{
    CNV::LayerElmC& oLayer = GetCurrentLayer();
    // All lines of the model go along, because a new name is checked against them and not just
    // against those of this layer.
    RunController(CID_Stringlines,
                  std::make_unique<StringlinesTabController>(oLayer, m_oModel.aspAlignments,
                                                             UTL::Format(T_STRINGLINES_OF, oLayer.GetName())));
}

void LayersControllerC::OnF1Pressed()
{
    const CNV::LayerCollectionT& aoLayers = m_oModel.aoLayers;
    // This test comes first: LacksTrack finds used layers only, so with none in use the second
    // test would let the import go on.
    if (std::ranges::none_of(aoLayers, &CNV::ElementC::IsActive)) {
        GUI::ShowStatus(I_NO_LAYER_USED);
    } else if (const auto it = std::ranges::find_if(aoLayers, LacksTrack); it != aoLayers.end()) {
        // Roles travel as the order of a list, in which a rail would be taken for the track.
        m_poLayers->MoveTo(static_cast<int>(it - aoLayers.begin()));
        GUI::ShowError(UTL::Format(M_LAYER_WITHOUT_TRACK, it->GetName()), MSG_NoCenterline);
    } else {
        Close(EC_KEY_CONT);
    }
}

void LayersControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // Quit in the child also quits this controller. After another exit code the table is shown
    // again.
    RemoveController(nId);
    if (nExitCode == EC_KEY_QUIT)
        Close(EC_KEY_QUIT);
}

} // namespace KVI
