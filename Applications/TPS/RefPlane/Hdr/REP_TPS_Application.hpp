#pragma once

#include "Measure/QTF_SurveyModel.hpp"
#include "REP_Application.hpp"

namespace REP::TPS {

/// The application model with a total station: all three tasks, the instrument's station, and the point where the
/// line of sight meets the plane while there is no distance.
class RepTpsRefPlaneModelC : public RefPlaneModelC {
public:
    RepTpsRefPlaneModelC();
    ~RepTpsRefPlaneModelC() override;

    QAF::SurveyModelC* GetSurveyModel() const override { return m_poSurvey.get(); }
    QTF::SurveyModelC& GetTpsSurveyModel() const { return *m_poSurvey; }
    /// Scanning is not offered by this build yet.
    bool IsTaskAvailable(int nTask) const override { return nTask == TSK_MeasOnPlane; }
    bool IsCurrentPositionInvalid() const override;
    ODM::PointRefC GetStationRef() const override;
    SDI::PositionC GetStationPosition() const override;

    /// The differences of the current measurement. Without a distance there are none, and the position is where the
    /// line of sight meets the plane.
    void UpdateCurrentDeltasFromSensor();

private:
    UTL::RefPtrC<QTF::SurveyModelC> m_poSurvey{new QTF::SurveyModelC};
};

/// The total-station build of the application.
class RepTpsRefPlaneApplC : public RefPlaneApplC {
public:
    RepTpsRefPlaneApplC();

protected:
    std::unique_ptr<GUI::ControllerC> CreateSurveyController() override;
    std::unique_ptr<GUI::ControllerC> CreateScanSettingsController() override;
    std::unique_ptr<GUI::ControllerC> CreateScanController() override;

private:
    RepTpsRefPlaneModelC& GetTpsModel() const { return static_cast<RepTpsRefPlaneModelC&>(GetRefPlaneModel()); }
};

} // namespace REP::TPS
