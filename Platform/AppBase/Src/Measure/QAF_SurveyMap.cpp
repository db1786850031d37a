/*
 * Fills the survey map with the measuring job's points and a track layer, and marks the model's
 * position there as a target whose picture depends on the active sensor.
 */
#include "Measure/QAF_SurveyMap.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"

namespace QAF {

void SurveyMapC::OnShow()
{
    SetDatabase(GetMeasJob());
    MakeLayer<DbPointLayerC>(LID_Points, GetMeasJob());
    MakeLayer<TrackLayerC>(LID_Track);
    m_oPositionObserver.Attach(GetModelAs<SurveyModelC>()->GetPositionSubject());
    ShowPole();
}

void SurveyMapC::ShowPole()
{
    const SurveyModelC& oModel = *GetModelAs<SurveyModelC>();
    TrackLayerC& oTrack = *GetLayer<TrackLayerC>(LID_Track);
    const GMP::Point3DC oPole = ToMapPoint(oModel.GetPosition());
    // Without a plan position the target is removed, or else the last one would stay on the map.
    if (oPole.HasPlanPosition())
        oTrack.SetTrackingObject(TrackLayerC::TRACK_Target, oPole,
                                 {oModel.GetMeasSys() == SDI::MS_Gnss ? RSC::PIC_GnssTarget : RSC::PIC_Reflector});
    else
        oTrack.RemoveTrackingObject(TrackLayerC::TRACK_Target);
}

} // namespace QAF
