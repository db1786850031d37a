/*
 * Map page that draws the reference over the job's data and lets the user pick its points in turn.
 * It works on the same model as the input page: eFocusPoint says which point a pick sets, and each
 * pick moves it on to the next needed one. OnEnter brings selection, curve, prompt and edit key up
 * to date with the model, and OnMapSelection does so after a pick.
 */
#include "Reference/STO_RefLineMapView.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Points/QAF_DMPointEdit.hpp"
#include "QAF_Texts.hpp"
#include "STO_ReferenceTexts.hpp"

namespace STO {
namespace {

enum LayerT { LID_DbPoint = 1, LID_DbLine, LID_DbArea, LID_Cad = 6, LID_MeasPoints, LID_RefGraphics = 8 };
constexpr int DLG_Map = 0;
constexpr int GEID_Reference = 0;
constexpr int CTL_PointEditor = 0;
// Indexed by eFocusPoint, so the order must be start, second, end.
constexpr UTL::TextC PROMPTS[] = {I_SO_PICK_START, I_SO_PICK_SECOND, I_SO_PICK_END};

} // namespace

RefLineMapViewControllerC::RefLineMapViewControllerC(ManageReferenceNewEditModelC& oModel)
    : m_oModel(oModel), m_oMap(MakeDialog<QAF::MapDialogC>(DLG_Map))
{
    SetModel(&oModel);
    const ODM::DbDatabaseC& oJob = oModel.GetDatabase();
    m_oMap.SetDatabase(oJob);
    // Lines and areas are background only. Points and CAD data can be selected just while a new
    // reference is being defined.
    m_oMap.MakeLayer<QAF::DbLineLayerC>(LID_DbLine, oJob).SetSelectable(false);
    m_oMap.MakeLayer<QAF::DbAreaLayerC>(LID_DbArea, oJob).SetSelectable(false);
    m_oMap.MakeLayer<QAF::CadLayerC>(LID_Cad, oJob).SetSelectable(oModel.IsNew());
    m_poGraphicsLayer = &m_oMap.MakeLayer<QAF::GraphicsLayerC>(LID_RefGraphics);
    m_poSurveyPointLayer = &m_oMap.MakeLayer<QAF::DbPointLayerC>(LID_DbPoint, oJob);
    m_poSurveyPointLayer->SetSelectable(oModel.IsNew());
    m_oMap.AddStockCommands({QAF::CMD_TURN_TO_POINT, QAF::CMD_TURN_TO_HERE});
    m_oMapObserver.Attach(m_oMap.GetMapSubject());
    SetKey(FK_F3, QAF::K_EDIT_TOK, [this] { OpenPointEditor(); });
}

void RefLineMapViewControllerC::OnInitialize()
{
    // If both jobs are the same, the survey point layer already shows the measured points.
    if (ShowMeasuredPoints() && !(QAF::GetMeasJob() == m_oModel.GetDatabase()))
        m_oMap.MakeLayer<QAF::DbPointLayerC>(LID_MeasPoints, QAF::GetMeasJob()).SetSelectable(false);
}

void RefLineMapViewControllerC::SetPointsFixed(bool bFixed)
{
    m_bPointsFixed = bFixed;
    m_poSurveyPointLayer->SetSelectable(m_oModel.IsNew() && !bFixed);
}

// An empty list means that picking is switched off. Callers must test for it before they use
// front().
std::vector<ManageReferenceNewEditModelC::PointT> RefLineMapViewControllerC::GetPickablePoints() const
{
    return m_bPointsFixed ? std::vector<ManageReferenceNewEditModelC::PointT>() : m_oModel.GetNeededPoints();
}

void RefLineMapViewControllerC::OnEnter()
{
    auto& oInput = m_oModel.GetInput();
    const auto aePickable = GetPickablePoints();
    // The focus may rest on a point that the method doesn't use, such as the second point of a
    // two-point line. Picking then begins with the first needed point.
    if (!aePickable.empty() && std::ranges::find(aePickable, oInput.eFocusPoint) == aePickable.end())
        oInput.eFocusPoint = aePickable.front();
    m_poSurveyPointLayer->SelectOnly(oInput.aoPoints[oInput.eFocusPoint].GetUniqueId());
    UpdateGraphics();
    EnableEditKey();
}

void RefLineMapViewControllerC::EnableEditKey()
{
    // Edit acts on the selected point: with none there is nothing to edit.
    EnableKey(FK_F3, static_cast<bool>(m_poSurveyPointLayer->GetSelectedPoint()));
}

void RefLineMapViewControllerC::UpdateGraphics()
{
    m_poGraphicsLayer->Clear();
    m_poGraphicsLayer->AddCurve(GEID_Reference, QAF::MC_Fix, m_oModel.BuildCurve(),
                                {.eCap = GUI::CAP_ToPoint, .oColour = GUI::COLOUR_SELECTED, .nWidth = 3});
    const bool bPicking = m_oModel.IsNew() && !GetPickablePoints().empty();
    m_oMap.SetInfoText(bPicking ? StringC(PROMPTS[m_oModel.GetInput().eFocusPoint]) : StringC());
}

void RefLineMapViewControllerC::OnMapSelection(int nEvent, int nValue)
{
    // Comes before the early return, since a lost selection must disable the key too.
    EnableEditKey();
    const ODM::PointRefC oPoint = m_poSurveyPointLayer->GetSelectedPoint();
    if (nEvent != QAF::MapDialogC::ME_Selected || nValue != QAF::LayerC::LK_Points || !oPoint)
        return;
    auto& oInput = m_oModel.GetInput();
    const auto aeNeeded = GetPickablePoints();
    if (aeNeeded.empty())
        return;
    // Finds the next needed point, which requires the list to be in ascending order. With start
    // and end needed, a pick for start leads to end, and a pick for end wraps round to start.
    const auto itNext = std::ranges::upper_bound(aeNeeded, oInput.eFocusPoint);
    // Must precede the next line, which changes the index used here.
    oInput.aoPoints[oInput.eFocusPoint] = oPoint;
    oInput.eFocusPoint = itNext == aeNeeded.end() ? aeNeeded.front() : *itNext;
    UpdateGraphics();
}

void RefLineMapViewControllerC::OpenPointEditor()
{
    if (const ODM::PointRefC oPoint = m_poSurveyPointLayer->GetSelectedPoint())
        RunController(CTL_PointEditor, std::make_unique<QAF::DMPointEditControllerC>(oPoint));
}

} // namespace STO
