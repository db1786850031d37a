#pragma once

#include "Map/QAF_MapDialog.hpp"
#include "SOA_Model.hpp"

namespace SOA {

/// The map page of the sets' screens: the job's points, lines and areas, a line from the station to each target as
/// measured in the first set, and where the instrument measures now. A target with a distance gets an arrow to its
/// place, and its stored point stays in sight; one measured by angles alone gets a line of the mean horizontal
/// distance of the others (100 m without any), dashed beyond its first 30 %, and its id at the end.
class MapViewControllerC : public QAF::MapDialogC {
public:
    enum LayerT {
        LID_Points = 1,
        LID_Lines = 2,
        LID_Areas = 3,
        LID_Graphics = 4,
        LID_Track = 5,
        LID_Cad = 6,
        LID_SurveyPoints = 7,
    };

    explicit MapViewControllerC(SetsModelC& oModel);

    /// From the model's targets as they are now.
    void DrawTargets();
    /// To the job and the lines to the targets.
    void FitMap();

protected:
    void OnShow() override;
    void OnClose(int nExitCode) override;

private:
    void CreateMapLayers();
    void OnPositionChanged();

    SetsModelC& m_oModel;
    bool m_bLayersCreated = false;
    OBS::ObserverC m_oPositionObserver{this, &MapViewControllerC::OnPositionChanged};
};

} // namespace SOA
