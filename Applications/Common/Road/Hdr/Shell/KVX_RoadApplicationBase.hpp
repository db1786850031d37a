#pragma once

#include "GUI_Application.hpp"

namespace QAF {
struct StartRequestC;
}

namespace KVX {

class RoadModelC;

/// The codes of a start request, which skips job selection and the method menu. The code decides the method, whichever
/// of the two applications is started.
enum StartCodeT : char {
    START_StakeLocalLine = '#',
    START_StakeLocalSlope = '$',
    START_CheckLocalLine = '%',
    START_CheckLocalSlope = '&',
    START_StakeStringline = '-',
    START_StakeManualSlope = '.',
    START_CheckStringline = '/',
    START_CheckManualSlope = '0',
    START_ViewEditData = '1',
};

/// Leads from job selection through the method menu to the definition, which runs the measuring, and back again.
/// The sensor cannot be changed while it runs.
class RoadApplicationBaseC : public GUI::ApplicationC {
public:
    /// Takes the sensor's road model, `new TpsRoadModelC`, which is MODEL_Road for as long as the application exists.
    RoadApplicationBaseC(bool bCheck, RoadModelC* poRoadModel);
    ~RoadApplicationBaseC() override;

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

    // True if the next screen has opened, or the application has closed.
    bool OnControllerOk(int nId);
    bool OnControllerBack(int nId);

    /// Whether a start request also loads the terrain models, and selects the one that it names.
    virtual bool IsDtmPreselected() const { return true; }

private:
    bool ShowJobSelection(bool bCheckLocks);
    bool ShowMethodMenu();
    bool ShowDefinition();

    bool EnterDirectly(const QAF::StartRequestC& oRequest);
    bool EnterMeasuring();
    bool EnterViewEditData(const QAF::StartRequestC& oRequest);

    bool m_bOwnsRoadModel;
};

} // namespace KVX
