/*
 * Supplies the map pages of the key-in screens: picking points for a line, choosing the line to
 * extend, and previewing a keyed polyline. The pages exchange data with the rest through the
 * shared model. The extend page writes the chosen line and its name there, and the preview draws
 * the polyline it finds there. Layers are made in the constructors, and OnEnter brings the display
 * in line with the model each time.
 */
#include "DDN_MapViews.hpp"

#include "DDN_Texts.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Map/QAF_GraphicsLayer.hpp"
#include "Map/QAF_JobLayers.hpp"

namespace DDN {
namespace {

enum LayerT { LID_DbPoint = 1, LID_DbLine, LID_DbArea, LID_Graphics, LID_Track, LID_Cad };
constexpr int DLG_Map = 0;
constexpr int CURVE_Keyed = 1;

} // namespace

LineNewMapViewControllerC::LineNewMapViewControllerC(STO::ManageReferenceNewEditModelC& oExchange,
                                                     bool bContinueFeature)
    : RefLineMapViewControllerC(oExchange), m_bContinueFeature(bContinueFeature)
{
    // A line by direction from a given start has nothing left to pick.
    SetPointsFixed(bContinueFeature && oExchange.IsByDirection());
}

std::vector<STO::ManageReferenceNewEditModelC::PointT> LineNewMapViewControllerC::GetPickablePoints() const
{
    // Starts from the base class's choice and takes the start away in a continued feature, whose
    // start is given, so that a tap cannot replace it.
    auto aePoints = RefLineMapViewControllerC::GetPickablePoints();
    if (m_bContinueFeature)
        std::erase(aePoints, STO::ManageReferenceNewEditModelC::PT_Start);
    return aePoints;
}

ExtendMapViewControllerC::ExtendMapViewControllerC(DMDataNewModelC& oModel)
    : m_oModel(oModel), m_oMap(MakeDialog<QAF::MapDialogC>(DLG_Map))
{
    const ODM::DbDatabaseC& oJob = oModel.GetDataJob();
    m_oMap.SetDatabase(oJob);
    m_oMap.MakeLayer<QAF::DbPointLayerC>(LID_DbPoint, oJob).SetSelectable(false);
    // Kept as a member because OnEnter and OnMapSelection set and read the selection on this
    // layer. The points, areas and CAD layers are made unselectable, so that a tap goes to a line.
    m_poLines = &m_oMap.MakeLayer<QAF::DbLineLayerC>(LID_DbLine, oJob);
    m_poLines->SetSelectable(true);
    m_oMap.MakeLayer<QAF::DbAreaLayerC>(LID_DbArea, oJob).SetSelectable(false);
    m_oMap.MakeLayer<QAF::GraphicsLayerC>(LID_Graphics);
    m_oMap.MakeLayer<QAF::TrackLayerC>(LID_Track);
    m_oMap.MakeLayer<QAF::CadLayerC>(LID_Cad, oJob).SetSelectable(false);
    m_oMap.SetInfoText(I_TAP_LINE);
    m_oMapObserver.Attach(m_oMap.GetMapSubject());
}

void ExtendMapViewControllerC::OnEnter()
{
    // Restores the highlight from the model; with no line chosen yet, the layer is left as it is.
    if (m_oModel.m_oExtendedLine)
        m_poLines->SelectOnly(m_oModel.m_oExtendedLine.GetUniqueId());
}

void ExtendMapViewControllerC::OnMapSelection(int nEvent, int nValue)
{
    const ODM::FeatureRefC oLine = m_poLines->GetSelectedFeature();
    if (nEvent != QAF::MapDialogC::ME_Selected || nValue != QAF::LayerC::LK_Lines || !oLine) {
        // A tap that chooses no line (on a point, an area, empty ground or the chosen line again) leaves the
        // chosen one chosen, and so highlighted.
        if (m_oModel.m_oExtendedLine && !oLine)
            m_poLines->SelectOnly(m_oModel.m_oExtendedLine.GetUniqueId());
        return;
    }
    StringC strName;
    // The name is read into a local first, so a failed read leaves both the line and the id in the
    // model unchanged and the two still belong together.
    if (QAF::ReadFromJob([&] { strName = oLine.GetName(); })) {
        m_oModel.m_oExtendedLine = oLine;
        m_oModel.m_strLastId = strName;
    }
}

AstovalMapViewControllerC::AstovalMapViewControllerC(DMDataNewModelC& oModel)
    : m_oModel(oModel), m_oMap(MakeDialog<QAF::MapDialogC>(DLG_Map))
{
    const ODM::DbDatabaseC& oJob = oModel.GetDataJob();
    m_oMap.SetDatabase(oJob);
    m_oMap.MakeLayer<QAF::DbPointLayerC>(LID_DbPoint, oJob).SetSelectable(false);
    m_poGraphics = &m_oMap.MakeLayer<QAF::GraphicsLayerC>(LID_Graphics);
}

void AstovalMapViewControllerC::OnEnter()
{
    // Clearing comes before the test for an empty polyline, otherwise the curve of an earlier
    // entry would stay on the map after the input was emptied.
    m_poGraphics->Clear();
    const GMP::Polyline2DC& oKeyed = m_oModel.m_oKeyedPolyline;
    if (oKeyed.IsEmpty())
        return;
    m_poGraphics->AddCurve(CURVE_Keyed, QAF::MC_Fix, oKeyed,
                           {.eCap = GUI::CAP_ToPoint, .oColour = GUI::COLOUR_SELECTED, .nWidth = 3});
    m_oMap.FitTo(oKeyed.GetExtent());
}

} // namespace DDN
