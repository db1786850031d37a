#pragma once

#include "Map/QAF_MapDialog.hpp"
#include "Measure/QAF_SurveyModel.hpp"

namespace QAF {

/// The map page of a measuring screen: the points of the measurement job, and where the pole is.
class SurveyMapC : public MapDialogC {
public:
    enum LayerT { LID_Points = 1, LID_Graphics, LID_Track };

    explicit SurveyMapC(SurveyModelC& oModel) { SetModel(&oModel); }

protected:
    // An override calls these.
    void OnShow() override;
    void OnClose(int /*nExitCode*/) override { m_oPositionObserver.DetachAll(); }

private:
    void ShowPole();

    OBS::ObserverC m_oPositionObserver{this, &SurveyMapC::ShowPole};
};

} // namespace QAF
