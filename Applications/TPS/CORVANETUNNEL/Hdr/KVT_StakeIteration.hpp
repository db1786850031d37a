#pragma once

#include "GUI_Controller.hpp"
#include "KVT_Ids.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "TPI_Sensor.hpp"

namespace KVT {

/// Stakes a point of the face or the profile on the rock as it is: it aims at the design point, measures without a
/// reflector, and while the spot lies further from the design point than the positioning limit, moves the design
/// point onto the measured surface and aims again. The face takes the measured chainage, the profile the measured
/// offset from it. It closes with EC_KEY_CONT once the point is reached; the values that it moved are put back, and
/// so are the instrument's settings.
class StakeIterationControllerC : public GUI::ControllerC, private QTF::MeasurementC {
public:
    StakeIterationControllerC();

protected:
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void OnMeasurementEvent(MeasEventT eEvent) override;

    void Aim();
    void Step();
    bool MayGoOn();
    /// At the face with the jumbo guided parallel to the axis.
    static void ShowJumboGuidance();
    /// Makes the last distance that of the measuring screen, and computes for it.
    static void HandOverMeasurement();

    int m_nRuns = 0;
    TPI::MeasConfigC m_oMeasConfigBackup;
    ChainageC m_oSavedChainage;
    ValueC m_oSavedProfileOffset;
    ValueC m_oSavedHorizOffset;
};

} // namespace KVT
