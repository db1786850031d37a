#pragma once

#include "GUI_Controller.hpp"
#include "KVT_Ids.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "TPI_Sensor.hpp"

namespace KVT {

/// The point is where the distance ends: measured without a reflector, or to a reflector held on the rock, it has no
/// reflector height, which would otherwise put it that much below the spot.
void MeasureToTheSpot(TPI::MeasConfigC& oConfig);

/// Stakes a point of the face or the profile on the rock as it is: it aims at the design point, measures without a
/// reflector, and while the spot lies further from the design point than the positioning limit, moves the design
/// point onto the measured surface and aims again. The face takes the measured chainage, the profile the measured
/// offset from it. It closes with EC_KEY_CONT once the point is reached; the offsets that it moved are put back, the
/// chainage of the face only if the point was missed, and so are the instrument's settings but its reflector height,
/// which stays 0 for the point found: the measuring screen puts the surveyor's back afterwards.
///
/// In the automatic face stakeout it asks nothing: a point still off after the turns that the settings allow closes
/// with EC_KEY_ESC, and the closes below tell the run what else happened. There back pauses the run at the point, as
/// Pause does, and quit asks, as Stop does: neither passes over the point.
class StakeIterationControllerC : public GUI::ControllerC, private QTF::MeasurementC {
public:
    enum : int {
        EC_AUTO_NOT_AIMED = 200, ///< the point gives no direction, or lies too steeply below
        EC_AUTO_FAILED,          ///< a measurement failed
        EC_AUTO_STOP,
        EC_AUTO_PAUSE,
        EC_AUTO_PREVIOUS,
        EC_AUTO_NEXT,
    };

    explicit StakeIterationControllerC(bool bAutomatic = false);
    ~StakeIterationControllerC() override;

    /// The instrument's settings as they were before the search, with the surveyor's reflector height.
    const TPI::MeasConfigC& GetSettingsBefore() const { return m_oMeasConfigBackup; }

protected:
    void OnEnter() override;
    bool CanClose(bool bAsked) override;
    void OnLeave(int nExitCode) override;

private:
    void OnMeasurementEvent(MeasEventT eEvent) override;

    void Aim();
    void Step();
    /// The face point stays at the chainage to stake, rather than moving to the face that was hit.
    static bool IsChainageKept();
    bool MayGoOn();
    /// At the face with the jumbo guided parallel to the axis.
    static void ShowJumboGuidance();
    /// Makes the last distance that of the measuring screen, and computes for it.
    static void HandOverMeasurement();

    bool m_bAutomatic;
    int m_nRuns = 0;
    TPI::MeasConfigC m_oMeasConfigBackup;
    ChainageC m_oSavedChainage;
    ValueC m_oSavedProfileOffset;
    ValueC m_oSavedHorizOffset;
};

} // namespace KVT
