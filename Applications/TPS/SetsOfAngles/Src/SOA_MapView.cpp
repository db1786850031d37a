/*
 * Shows the stationed instrument's targets on a map: a line from the station to each target with a
 * usable reading in set 1, and a marker at the current position. OnShow drives it: CreateMapLayers
 * builds the layers once, then DrawTargets and OnPositionChanged fill them. Both look their layers
 * up by id and do nothing when one is missing, so the layers have to come first. The targets and
 * the position are read from the shared model, the station and its orientation from the sensor's
 * setup.
 */
#include "SOA_MapView.hpp"

#include "GMP_Line.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Map/QAF_GraphicsLayer.hpp"
#include "TPI_Sensor.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace SOA {

namespace {

/// The line of a target measured by angles alone, when no target has a distance.
constexpr double DEFAULT_RADIUS = 100.0;
/// The share of that line drawn solid.
constexpr double SOLID_SHARE = 0.3;

} // namespace

MapViewControllerC::MapViewControllerC(SetsModelC& oModel) : m_oModel(oModel)
{
    GetToolbar().SetCommand(QAF::MTB_Fit, QAF::MakeCommand([this] { FitMap(); }));
}

void MapViewControllerC::CreateMapLayers()
{
    if (m_bLayersCreated)
        return;
    m_bLayersCreated = true;
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    SetDatabase(oJob);
    MakeLayer<QAF::DbPointLayerC>(LID_Points, oJob);
    MakeLayer<QAF::DbLineLayerC>(LID_Lines, oJob);
    MakeLayer<QAF::DbAreaLayerC>(LID_Areas, oJob);
    MakeLayer<QAF::GraphicsLayerC>(LID_Graphics);
    MakeLayer<QAF::TrackLayerC>(LID_Track).SetCountsForFit(false);
    MakeLayer<QAF::CadLayerC>(LID_Cad, oJob);
    MakeLayer<QAF::DbPointLayerC>(LID_SurveyPoints, oJob).SetFilter({});
}

// The position observer is attached before the first drawing, and OnPositionChanged is called
// directly so that the marker is right without waiting for a change. OnClose detaches the observer
// again.
void MapViewControllerC::OnShow()
{
    CreateMapLayers();
    m_oPositionObserver.Attach(m_oModel.GetPositionSubject());
    DrawTargets();
    OnPositionChanged();
    MapDialogC::OnShow();
}

void MapViewControllerC::OnClose(int nExitCode)
{
    m_oPositionObserver.DetachAll();
    MapDialogC::OnClose(nExitCode);
}

// A position without plan coordinates removes the marker, so that no outdated place stays on the
// map.
void MapViewControllerC::OnPositionChanged()
{
    auto* poTrack = GetLayer<QAF::TrackLayerC>(LID_Track);
    if (!poTrack)
        return;
    const GMP::Point3DC oPlace = ToMapPoint(m_oModel.GetPosition());
    if (oPlace.HasPlanPosition())
        poTrack->SetTrackingObject(QAF::TrackLayerC::TRACK_Target, oPlace, {RSC::PIC_Reflector, GUI::BAP_BottomCentre});
    else
        poTrack->RemoveTrackingObject(QAF::TrackLayerC::TRACK_Target);
}

void MapViewControllerC::DrawTargets()
{
    auto* poGraphics = GetLayer<QAF::GraphicsLayerC>(LID_Graphics);
    auto* poSurveyPoints = GetLayer<QAF::DbPointLayerC>(LID_SurveyPoints);
    if (!poGraphics || !poSurveyPoints)
        return;
    poGraphics->Clear();
    std::vector<ODM::UniqueIdT> anMeasured;
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    const std::uint16_t unCount = m_oModel.GetTargetCount(TK_All);
    if (unCount == 0 || !oSetup.oStation.HasPlan()) {
        // The graphics are already cleared here, so the survey points get the empty list too and
        // nothing of an earlier drawing remains.
        poSurveyPoints->SetFilter(anMeasured);
        return;
    }
    // The mean of the shortest and the longest horizontal distance gives the length of a line without one.
    double dShortest = 99999.9, dLongest = -99999.9;
    for (std::uint16_t unTarget = 1; unTarget <= unCount; ++unTarget) {
        MeasInfoC oMeas;
        if (!m_oModel.GetMeasurement(oMeas, unTarget, 1) || !(oMeas.m_dSlopeDist > 0.0))
            continue;
        // The sine of the zenith angle reduces the slope distance to the horizontal. In face II it
        // is negative, hence fabs: 100 m at 300° gives 86.6 m, not -86.6 m.
        const double dHorizontal = std::fabs(std::sin(oMeas.m_dVertAngle)) * oMeas.m_dSlopeDist;
        dShortest = std::min(dShortest, dHorizontal);
        dLongest = std::max(dLongest, dHorizontal);
    }
    // Distances of 40 m and 60 m give 50 m. When no target has a distance the two start values
    // cancel to 0, and the test below puts DEFAULT_RADIUS in place.
    double dRadius = (dShortest + dLongest) / 2.0;
    if (!(dRadius >= 0.01))
        dRadius = DEFAULT_RADIUS;

    const double dE0 = oSetup.oStation.dEast, dN0 = oSetup.oStation.dNorth;
    const GMP::Point3DC oStation(dE0, dN0, 1.0);
    for (std::uint16_t unTarget = 1; unTarget <= unCount; ++unTarget) {
        MeasInfoC oMeas;
        if (!m_oModel.GetMeasurement(oMeas, unTarget, 1) || oMeas.m_dHorizAngle < 0.0)
            continue;
        // In face I: a zenith angle beyond π was read in face II.
        double dHz = oMeas.m_dHorizAngle;
        const double dV = oMeas.m_dVertAngle;
        if (dV > std::numbers::pi)
            dHz += std::numbers::pi;
        // A face II reading of 200° becomes 380° after the half turn, and fmod brings it back to
        // 20° before the setup orients it.
        const double dAzimuth = oSetup.ToBearing(std::fmod(dHz, 2.0 * std::numbers::pi));
        // Azimuths run clockwise from north, so east takes the sine and north the cosine: 50 m at
        // 90° moves 50 m east and 0 m north.
        const auto At = [&](double dLength) {
            return GMP::Point3DC(dE0 + dLength * std::sin(dAzimuth), dN0 + dLength * std::cos(dAzimuth), 1.0);
        };
        if (oMeas.m_dSlopeDist >= 0.0) {
            poGraphics->AddCurve(0, QAF::MC_Fix, GMP::LineC(oStation, At(std::fabs(std::sin(dV)) * oMeas.m_dSlopeDist)),
                                 {.eCap = GUI::CAP_ToPoint});
            if (const std::uint32_t ulId = m_oModel.GetUniqueId(unTarget, 1); ulId != 0)
                anMeasured.push_back(ulId);
            continue;
        }
        // Without a distance only the direction is known. With a radius of 50 m the line is solid
        // to 15 m and dashed from there to 50 m, where the target's id is written.
        poGraphics->AddCurve(0, QAF::MC_Fix, GMP::LineC(oStation, At(SOLID_SHARE * dRadius)));
        poGraphics->AddCurve(0, QAF::MC_Fix, GMP::LineC(At(SOLID_SHARE * dRadius), At(dRadius)),
                             {.eCap = GUI::CAP_ToPoint, .ulPattern = GUI::PATTERN_DASHED});
        poGraphics->AddPoint(0, QAF::MC_Fix, At(dRadius), {}, m_oModel.GetTargetId(unTarget));
    }
    poSurveyPoints->SetFilter(anMeasured);
}

void MapViewControllerC::FitMap()
{
    FitView();
}

} // namespace SOA
