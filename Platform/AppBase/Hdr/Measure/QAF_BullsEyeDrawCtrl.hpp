#pragma once

#include "GUI_Ctrl.hpp"
#include "Measure/QAF_Guidance.hpp"

namespace QAF {

/// Shows which way to walk and how far, with cut or fill. It stands at the right of its page.
///
/// It is drawn anew for every screen from what `GuidanceC` holds, so there is nothing to redraw. A subclass feeds it
/// when its data change, or in `UpdateGuidance`.
class BullsEyeDrawCtrlC : public GUI::DrawCtrlC, public GuidanceC {
public:
    static constexpr double WIDTH = 420.0;

    BullsEyeDrawCtrlC();

    void Describe(GUI::ScreenControlC& oCtrl) override;

protected:
    /// Runs before every drawing. It must not act or show messages.
    virtual void UpdateGuidance() {}

    void Draw(GUI::CanvasC& oCanvas) override;
    std::vector<GUI::ScreenValueC> DescribeValues() override;
};

} // namespace QAF

namespace QTF {

/// The bull's-eye of a total station, which can give the direction from angles alone.
class BullsEyeDrawCtrlC : public QAF::BullsEyeDrawCtrlC {
public:
    /// In either face.
    void SetMeasurement(const SDI::TPSMeasDataC& oMeas) { m_oMeasurement = oMeas; }
    /// In place of the station of the instrument's set-up.
    void SetStation(const SDI::PositionC& oStation) { m_oStation = oStation; }

protected:
    std::optional<SightC> GetSight() const override;

private:
    SDI::TPSMeasDataC m_oMeasurement;
    SDI::PositionC m_oStation;
};

} // namespace QTF

namespace QGF {

class BullsEyeDrawCtrlC : public QAF::BullsEyeDrawCtrlC {};

} // namespace QGF
