/*
 * Draws the stakeout's map page and keeps it in step with the guidance. SetUpMap puts the layers
 * on the job that OpenDataJob left in m_oDataJob, so OpenDataJob has to run first, and the methods
 * that draw through m_poMap need SetUpMap done. RefreshView reads the model's differences, moves
 * peg, pole and arrow, and lets ZoomToPeg close in on the target. A pick goes the other way: the
 * map's notification reaches OnMapEvent, which hands the selected point to OnPointPicked.
 */
#include "Stake/STO_MapViewController.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_JobHelper.hpp"
#include "Measure/QAF_Guidance.hpp"

namespace STO {
namespace {

constexpr int TRACK_Arrow = 1;
constexpr int GEID_Peg = 1;
constexpr int GEID_OriLine = 0;
enum ValueT { VALUE_Distance = 1, VALUE_CutFill };

/// Within it the bull's-eye shows the peg in rings, and the map comes close; beyond twice it the next approach does so
/// again.
constexpr double PEG_RANGE = 0.5;
/// The least side of the view near the peg, so that pole and peg stand apart, each plain.
constexpr double PEG_VIEW = 0.4;

/// Cut and fill are sizes: the word gives the sense, as on the stake page.
UTL::TextC GetCutFillLabel(double dHeight)
{
    // An undefined difference has no sign, so it gets the neutral label before the sign is asked
    // for.
    if (IsUndefined(dHeight))
        return P_SO_CUT_OR_FILL_TOK;
    // With dHeight = -0.25 the word is the one for cut, while RefreshView shows the absolute value
    // 0.25 beside it.
    return QAF::IsShownNegative(UTL::Q_Distance, dHeight) ? P_SO_CUT_SHORT_TOK : P_SO_FILL_SHORT_TOK;
}

} // namespace

MapViewControllerC::MapViewControllerC(StakeoutModelC& oModel) : m_oModel(oModel)
{
    SetModel(&oModel.GetSurveyModel());
}

void MapViewControllerC::OpenDataJob()
{
    const auto oName = m_oModel.GetValue<StringC>(Keys::DATA_JOB);
    const auto oDevice = m_oModel.GetValue<CPI::DeviceT>(Keys::DATA_DEVICE);
    QAF::JobHelperC oJob(QAF::JobHelperC::JUT_DataJob);
    // A named job is opened only if the model gives both name and device; otherwise the database
    // is the one the helper has without an Open.
    if (m_bDataJobFromModel && oName && oDevice)
        oJob.Open(*oName, *oDevice);
    m_oDataJob = oJob.GetDatabase();
}

void MapViewControllerC::SetUpMap(QAF::MapDialogC& oMap)
{
    m_poMap = &oMap;
    oMap.SetDatabase(m_oDataJob);
    AddJobLayers();
    oMap.MakeLayer<QAF::GraphicsLayerC>(LID_Graphics);
    oMap.MakeLayer<QAF::TrackLayerC>(LID_Track);
    // The peg starts without a position, since RefreshView and SetPegLabel look it up by GEID_Peg.
    // RefreshView uses the result of FindElement directly, so the element has to exist before the
    // first update.
    oMap.MakeLayer<QAF::GraphicsLayerC>(LID_DesignGraphics)
        .AddPoint(GEID_Peg, QAF::MC_Variable, GMP::Point3DC(), {RSC::PIC_Peg, GUI::BAP_BottomCentre});

    m_poDistCut = &oMap.Add<GUI::MultiTextValueCtrlC>(GUI::NO_ID);
    if (!m_oModel.IsDtmOnly())
        m_poDistCut->AddItem(VALUE_Distance, IC_Distance, P_SO_DIST_TOK);
    m_poDistCut->AddItem(VALUE_CutFill, IC_Distance, P_SO_CUT_OR_FILL_TOK);
    m_oMapObserver.Attach(oMap.GetMapSubject());
}

void MapViewControllerC::AddJobLayers()
{
    const ODM::DbDatabaseC oDtmJob = QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_DtmJob);
    if (GetSettings().eDtmMode != DTM_None && oDtmJob)
        m_poMap->MakeLayer<QAF::DbDtmLayerC>(LID_Dtm, oDtmJob)
            .SetFilter({QAF::AppSystemInfoC::Instance()->GetCurrentDtm().GetUniqueId()});

    // Each job takes three consecutive layer ids, for points, lines and areas, so the two ids
    // after LID_MeasPoint and LID_DbPoint must stay free.
    const auto fnAddJob = [this](const ODM::DbDatabaseC& oJob, int nPointLayer, bool bSelectable) {
        m_poMap->MakeLayer<QAF::DbPointLayerC>(nPointLayer, oJob).SetSelectable(bSelectable);
        m_poMap->MakeLayer<QAF::DbLineLayerC>(nPointLayer + 1, oJob).SetSelectable(false);
        m_poMap->MakeLayer<QAF::DbAreaLayerC>(nPointLayer + 2, oJob).SetSelectable(false);
    };
    const ODM::DbDatabaseC oJob = m_bLayersOnMeasJob ? QAF::GetMeasJob() : m_oDataJob;
    // If both are the same job, the second call of fnAddJob draws it, and this one would draw it
    // twice.
    if (!(QAF::GetMeasJob() == oJob))
        fnAddJob(QAF::GetMeasJob(), LID_MeasPoint, false);
    m_poMap->MakeLayer<QAF::CadLayerC>(LID_Cad, oJob).SetSelectable(true);
    fnAddJob(oJob, LID_DbPoint,
             !m_oModel.IsDtmOnly() && m_oModel.GetValue<bool>(Keys::MAP_POINT_SELECT).value_or(true));
}

void MapViewControllerC::RefreshView()
{
    const DeltasC& oDeltas = m_oModel.GetDeltas();
    m_poDistCut->SetValue(VALUE_Distance, oDeltas.dPlanDistance);
    m_poDistCut->SetValue(VALUE_CutFill, std::abs(oDeltas.dHeight));
    m_poDistCut->SetText(VALUE_CutFill, GetCutFillLabel(oDeltas.dHeight));

    const GMP::Point3DC oPole = SDI::ToGeoPoint(m_oModel.ToGrid(m_oModel.GetSurveyModel().GetPosition()));
    const GMP::Point3DC oDesign = m_oModel.IsDtmOnly() ? GMP::Point3DC() : SDI::ToGeoPoint(m_oModel.GetStakePt());
    // The arrow covers the first third of the way: from a pole at (0, 0) to a design point at (3,
    // 6) its head lies at (1, 2).
    const GMP::Point3DC oArrowHead(oPole.GetX() + (oDesign.GetX() - oPole.GetX()) / 3.0,
                                   oPole.GetY() + (oDesign.GetY() - oPole.GetY()) / 3.0);
    m_poMap->GetLayer<QAF::GraphicsLayerC>(LID_DesignGraphics)->FindElement(GEID_Peg)->SetGeometry(oDesign);
    ZoomToPeg(oPole, oDesign);
    QAF::TrackLayerC& oTrack = *m_poMap->GetLayer<QAF::TrackLayerC>(LID_Track);
    oTrack.SetTrackingObject(QAF::TrackLayerC::TRACK_Target, oPole, {GetTargetBitmapIndex(), GUI::BAP_BottomCentre});
    oTrack.SetTrackingObject(TRACK_Arrow, GMP::LineC(oPole, oArrowHead), {},
                             {.eCap = GUI::CAP_ToPoint, .oColour = GUI::COLOUR_ORANGE, .nWidth = 2});
}

void MapViewControllerC::SetPegLabel(const StringC& strLabel)
{
    // A label may come before SetUpMap has run; it is then dropped, not kept for later.
    if (m_poMap == nullptr)
        return;
    if (const QAF::GraphicsElementPtrC spPeg =
            m_poMap->GetLayer<QAF::GraphicsLayerC>(LID_DesignGraphics)->FindElement(GEID_Peg))
        spPeg->SetLabel(strLabel);
}

void MapViewControllerC::ZoomToPeg(const GMP::Point3DC& oPole, const GMP::Point3DC& oDesign)
{
    if (!oPole.HasPlanPosition() || !oDesign.HasPlanPosition())
        return;
    const double dToGo = std::hypot(oDesign.GetX() - oPole.GetX(), oDesign.GetY() - oPole.GetY());
    if (dToGo > 2.0 * PEG_RANGE)
        m_bZoomedToPeg = false;
    // The order matters: the exchange runs only within PEG_RANGE, so a pole further off does not
    // use up the zoom. At 0.45 the view is fitted once; going out to 0.8 and back leaves the
    // surveyor's own zoom alone, and only beyond 1.0 is the flag cleared.
    if (dToGo > PEG_RANGE || std::exchange(m_bZoomedToPeg, true))
        return;
    // Both in the middle part of the view, at a distance of a third of it at least.
    const double dHalf = std::max(1.5 * dToGo, PEG_VIEW / 2.0);
    const double dEast = (oPole.GetX() + oDesign.GetX()) / 2.0;
    const double dNorth = (oPole.GetY() + oDesign.GetY()) / 2.0;
    // At 0.3 to go, dHalf is 0.45 and the view 0.9 wide; at 0.05 it would be 0.075, so PEG_VIEW
    // takes over with 0.2 and the view is 0.4 wide.
    m_poMap->FitTo(GMP::ExtentC{{dEast - dHalf, dNorth - dHalf}, {dEast + dHalf, dNorth + dHalf}});
}

void MapViewControllerC::ShowTargetOnMap()
{
    m_poMap->GetLayer<QAF::DbPointLayerC>(LID_DbPoint)->SelectOnly(m_oModel.GetDesignPoint().GetUniqueId());
}

void MapViewControllerC::ShowOriLine()
{
    QAF::GraphicsLayerC& oLayer = *m_poMap->GetLayer<QAF::GraphicsLayerC>(LID_Graphics);
    // Cleared in any case, so that the old line goes when the orientation is no longer to a line.
    oLayer.Clear();
    if (GetSettings().IsOrientedToLine() && !m_oModel.GetData().oOriLine.IsEmpty())
        oLayer.AddCurve(GEID_OriLine, QAF::MC_Fix, m_oModel.GetData().oOriLine,
                        {.oColour = GUI::COLOUR_RED, .nWidth = 2});
}

void MapViewControllerC::OnMapEvent(int nEvent, int nValue)
{
    if (nEvent != QAF::MapDialogC::ME_Selected || nValue != QAF::LayerC::LK_Points)
        return;
    // The reference is tested because a selection event can leave no point selected.
    if (const ODM::PointRefC oPoint = m_poMap->GetLayer<QAF::DbPointLayerC>(LID_DbPoint)->GetSelectedPoint())
        OnPointPicked(oPoint);
}

} // namespace STO
