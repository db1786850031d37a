/*
 * Fits the plane application to a GNSS receiver. The model answers questions about a station with
 * empty values and offers a single task, and the application creates the survey controller on that
 * model but no scan controllers.
 */
#pragma once

#include "Measure/QGF_SurveyModel.hpp"
#include "REP_Application.hpp"

namespace REP::GPS {

/// The application model with a receiver: measuring to a plane only, and no station.
class RefPlaneModelC : public REP::RefPlaneModelC {
public:
    RefPlaneModelC();
    ~RefPlaneModelC() override;

    QAF::SurveyModelC* GetSurveyModel() const override { return m_poSurvey.get(); }
    QGF::SurveyModelC& GetGnssSurveyModel() const { return *m_poSurvey; }
    bool IsTaskAvailable(int nTask) const override { return nTask == TSK_MeasOnPlane; }
    ODM::PointRefC GetStationRef() const override { return {}; }
    SDI::PositionC GetStationPosition() const override { return {}; }

private:
    // One survey model serves both getters, so the shared code and the receiver's code see the
    // same measurement.
    UTL::RefPtrC<QGF::SurveyModelC> m_poSurvey{new QGF::SurveyModelC};
};

/// The GNSS build of the application.
class RepGpsRefPlaneApplC : public RefPlaneApplC {
public:
    RepGpsRefPlaneApplC();

protected:
    void OnActivate() override;
    std::unique_ptr<GUI::ControllerC> CreateSurveyController() override;
    std::unique_ptr<GUI::ControllerC> CreateScanSettingsController() override { return nullptr; }
    std::unique_ptr<GUI::ControllerC> CreateScanController() override { return nullptr; }

private:
    // The cast holds because the constructor hands the base class a model of this namespace.
    RefPlaneModelC& GetGpsModel() const { return static_cast<RefPlaneModelC&>(GetRefPlaneModel()); }
};

} // namespace REP::GPS
